/*
 * Holds the hashing, Base64, GUID and comparison helpers to known results and to inputs they have
 * to refuse.
 */
#include "platform/crypto/crypto.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(Crypto, AgreesWithThePublishedVectors) {
  EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, Base64KeepsItsTwoAlphabetsApart) {
  // These bytes split into the six-bit values 62, 63 and 60. The first two are the ones the
  // alphabets write differently.
  const Bytes bytes = {0xFB, 0xFF};
  EXPECT_EQ(ToBase64(bytes), "+/8=");
  EXPECT_EQ(ToBase64(bytes, Base64::Url), "-_8");
  EXPECT_EQ(FromBase64("-_8", Base64::Url), bytes);
  // The default alphabet refuses the URL characters, missing padding and text after the padding.
  for (const char* broken : {"-_8=", "+/8", "+/8=x"}) EXPECT_FALSE(FromBase64(broken)) << broken;
}

TEST(Crypto, GuidsAreWellFormedAndNew) {
  // The fixed 4 is the version of a random GUID, and 8, 9, a or b its variant.
  EXPECT_THAT(RandomGuid(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(RandomGuid(), RandomGuid());
}

TEST(Crypto, APrefixOfASecretIsNotTheSecret) {
  EXPECT_TRUE(ConstantTimeEquals(AsBytes("key"), AsBytes("key")));
  for (const char* guess : {"", "ke", "kez", "keys"}) EXPECT_FALSE(ConstantTimeEquals(AsBytes(guess), AsBytes("key")));
}

}  // namespace
}  // namespace vorn
