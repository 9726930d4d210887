#pragma once

#include "platform/scene/routine.h"

namespace vorn {

class HttpRequest;

/// The waits that the game's routines share.
struct Yielder {
  /// The same object for exactly the same number of game seconds.
  static const Wait& Get(float seconds);
  static const Wait& EndOfFrame();
  static const Wait& FixedStep();

  /// Sends the request unless it was sent before, and gives the wait for its end. The request itself remembers that it
  /// was sent, so nothing is left behind when it is released.
  static Wait GetRequestAsyncOperation(HttpRequest& webRequest);
};

}  // namespace vorn
