/*
 * Checks the text cipher against a known result, its padding, and its refusal of damaged input.
 * The pass phrase lives in the global buildSettings, which the fixture sets before each test and
 * resets afterwards so that no other test sees it.
 */
#include "core/cypher_generator.h"

#include <gtest/gtest.h>

#include "core/build_settings.h"
#include "platform/crypto/crypto.h"

namespace vorn {
namespace {

constexpr std::string_view kHello = "GA4T3hfo8Gvk4+OZc3VSd5DGL/NoMjSu55cZPiV7PpI=";

class Cypher : public testing::Test {
 protected:
  Cypher() { buildSettings.passPhrase = "test"; }
  ~Cypher() override { buildSettings = {}; }
};

TEST_F(Cypher, MatchesTheKnownVectorAndPadsToWholeBlocks) {
  EXPECT_EQ(CypherGenerator::Encrypt256("hello"), kHello);
  // Blocks are 32 bytes and padding takes at least one. So 31 bytes fit one block, 44 characters
  // in Base64, while 32 bytes need a second, and 64 bytes make 88 characters.
  const std::pair<std::string, size_t> cases[] = {
      {"", 44}, {"서울 ☀", 44}, {std::string(31, 'x'), 44}, {std::string(32, 'x'), 88}};
  for (const auto& [text, length] : cases) {
    const std::string enciphered = CypherGenerator::Encrypt256(text);
    EXPECT_EQ(enciphered.size(), length);
    EXPECT_EQ(CypherGenerator::Decrypt256(enciphered), text);
  }
  // The byte FF is not valid UTF-8, so it comes back as the replacement character and not as
  // itself.
  EXPECT_EQ(CypherGenerator::Decrypt256(CypherGenerator::Encrypt256("a\xFF")), "a\uFFFD");
}

TEST_F(Cypher, RefusesDamagedTextsAndAnotherPassPhrase) {
  // 33 bytes also make 44 characters of Base64, the length of a proper one-block text, but they
  // are not a whole number of blocks.
  for (const std::string& text : {std::string(), std::string("not Base64!"), ToBase64(Bytes(33))}) {
    EXPECT_THROW(CypherGenerator::Decrypt256(text), CypherError) << text;
  }
  buildSettings.passPhrase = "other";
  EXPECT_THROW(CypherGenerator::Decrypt256(kHello), CypherError);
}

TEST_F(Cypher, OnlyTheFirst32BytesOfThePassPhraseCount) {
  buildSettings.passPhrase = std::string(32, 'p') + "one";
  const std::string enciphered = CypherGenerator::Encrypt256("hello");
  buildSettings.passPhrase = std::string(32, 'p') + "two";
  EXPECT_EQ(CypherGenerator::Decrypt256(enciphered), "hello");
}

}  // namespace
}  // namespace vorn
