#pragma once

#include <optional>

#include "backend/records/avatar.h"

namespace vorn {

/// A look on its way through the room: the body type and five pairs, as big-endian 32-bit numbers. Once registered,
/// RoomType<UserAvatarPacket> packs and unpacks it.
struct AvatarPacketCodec {
  static constexpr uint8_t kTypeCode = 'R';
  static constexpr size_t kSize = 44;

  static void Register();
  static Bytes Serialize(const UserAvatarPacket& packet);
  /// Nothing for a short packet or an unknown body type. A pair that names no slot comes out as "leave it as it is";
  /// whether a body has that many pieces is for the Customizer to check.
  static std::optional<UserAvatarPacket> Deserialize(ByteSpan bytes);
};

}  // namespace vorn
