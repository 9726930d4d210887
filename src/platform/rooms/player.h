#pragma once

#include "platform/rooms/value.h"

namespace vorn {

struct RoomPlayer {
  /// Counts from 1 in the order of joining, and is never used again in that room. 0 outside a room.
  int32_t actor = 0;
  /// For a proven user id, the account's own name, whatever the client claimed.
  std::string nickname;
  /// Empty for others, unless the room publishes user ids.
  std::string userId;
  RoomProperties properties;
};

struct RoomOptions {
  int32_t maxPlayers = 0;  ///< 0 is no limit.
  bool publishUserIds = false;
};

/// Why a room was not joined or made.
enum class JoinError : int32_t {
  BadName = -2,
  AlreadyJoined = 32746,  ///< This user id is in the room.
  DoesNotExist = 32758,
  Closed = 32764,
  Full = 32765,
  AlreadyExists = 32766,
};

}  // namespace vorn
