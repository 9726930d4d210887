/*
 * Checks the byte layout of a serialized avatar packet, and which bad values cost a part or the
 * whole packet on reading.
 */
#include "multiplayer/avatar_packet.h"

#include <gtest/gtest.h>

#include "platform/crypto/crypto.h"

namespace vorn {
namespace {

TEST(AvatarPacket, TravelsBigEndianAndIsCheckedOnArrival) {
  UserAvatarPacket packet{8, {{{0, 2}, {1, -1}, {2, 1}, {3, 0}, {4, 3}}}};
  const Bytes bytes = AvatarPacketCodec::Serialize(packet);
  // A four-byte type and five pairs of four-byte numbers make 4 + 5 * 8 = 44 bytes. The first 20
  // hold the 8 and the pairs (0, 2) and (1, -1).
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(ToHex(ByteSpan(bytes).first(20)), "00000008000000000000000200000001ffffffff");
  EXPECT_EQ(AvatarPacketCodec::Deserialize(bytes), packet);
  EXPECT_FALSE(AvatarPacketCodec::Deserialize(ByteSpan(bytes).first(43)));

  // An index of 5 costs that part its details, where a type of -1 or 24 fails the packet.
  packet.customCfg[2].partIdx = 5;
  EXPECT_EQ(AvatarPacketCodec::Deserialize(AvatarPacketCodec::Serialize(packet))->customCfg[2].partDetails, -1);
  for (const int type : {-1, 24}) EXPECT_FALSE(AvatarPacketCodec::Deserialize(AvatarPacketCodec::Serialize({type})));
}

}  // namespace
}  // namespace vorn
