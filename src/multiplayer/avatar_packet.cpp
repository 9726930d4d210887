/*
 * Turns an avatar's look into a packet and back, and registers both directions with the room
 * library.
 */
#include "multiplayer/avatar_packet.h"

#include "platform/rooms/value.h"

namespace vorn {

void AvatarPacketCodec::Register() { RoomType<UserAvatarPacket>::Register(kTypeCode, Serialize, Deserialize); }

Bytes AvatarPacketCodec::Serialize(const UserAvatarPacket& packet) {
  ByteWriter writer(std::endian::big);
  // Four bytes of body type and five pairs of eight make 44.
  writer.Reserve(kSize);
  writer.Write<int32_t>(packet.charType);
  for (const CustomizerConfiguration& pair : packet.customCfg) {
    writer.Write<int32_t>(pair.partIdx);
    writer.Write<int32_t>(pair.partDetails);
  }
  return writer.Take();
}

std::optional<UserAvatarPacket> AvatarPacketCodec::Deserialize(ByteSpan bytes) {
  ByteReader reader(bytes, std::endian::big);
  UserAvatarPacket packet{reader.Read<int32_t>()};
  for (CustomizerConfiguration& pair : packet.customCfg) {
    // Braces fix the order of evaluation from left to right, so the slot is read before its
    // details, as Serialize wrote them.
    pair = {reader.Read<int32_t>(), reader.Read<int32_t>()};
    if (pair.partIdx < 0 || pair.partIdx >= kPartCount) pair = {0, -1};
  }
  if (!reader.Ok() || packet.charType < 0 || packet.charType >= kCharacterTypeCount) return std::nullopt;
  return packet;
}

}  // namespace vorn
