#pragma once

#include "platform/scene/object.h"
#include "platform/scene/signal.h"

namespace vorn {

/// The local player's avatar, for the code that lies below the players.
struct LocalAvatar {
  /// The tag of the object that carries its collider.
  static constexpr const char* kTag = "MainPlayer";

  /// Empty until it has spawned, and again once its scene is gone.
  static inline Ref<Object> object;
  /// Raised when `object` is the new one.
  static inline Signal<> onSpawned;

  static void Announce(Object& avatar) {
    object = avatar;
    onSpawned();
  }
};

}  // namespace vorn
