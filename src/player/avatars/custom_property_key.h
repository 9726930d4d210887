#pragma once

#include <map>
#include <string>

#include "platform/rooms/value.h"

namespace vorn {

class VornPlayer;

/// What each player publishes to the room, and what that does to the player's avatar.
struct CustomPropertyKey {
  static constexpr const char* avatar = "Avatar";
  static constexpr const char* userName = "UserName";
  static constexpr const char* userId = "UserId";

  /// False for a value of the wrong type. Anybody can publish any name and id, so the avatar gets those that the room
  /// has proven instead.
  using Action = bool (*)(const RoomValue& value, VornPlayer& player);
  static inline std::map<std::string, Action> parsePacketActions;

  static void Init();
  /// In order, skipping unknown keys. A refused value ends it.
  static void Apply(const RoomProperties& properties, VornPlayer& player);
};

}  // namespace vorn
