#pragma once

#include <string>

#include "platform/scene/signal.h"
#include "platform/storage/files.h"

namespace vorn {

/// Links that open the game. A game that is started with one while its profile is being played hands it over and ends.
struct Links {
  /// The link on the command line, or the last one since; empty if none.
  static inline std::string latest;
  /// A link arrived while the game was running.
  static inline Signal<const std::string&> onLink;

  static void Deliver(const std::string& link);
  /// Leaves a link for the game that runs on that profile folder.
  [[nodiscard]] static bool HandOver(const Path& profileFolder, const std::string& link);
  /// Delivers what was handed over to this profile.
  static void Collect();
};

}  // namespace vorn
