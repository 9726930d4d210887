/*
 * Enciphers text to Base64 and back under the settings' pass phrase, which is read anew on each
 * call. Text enciphered before a change of phrase needs the old one.
 */
#include "core/cypher_generator.h"

#include "core/build_settings.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

constexpr size_t kBlockSize = Rijndael256::kBlockSize;

/// The pass phrase, cut or filled up with zeros. It is the initialisation vector too.
Rijndael256::Block Key() {
  Rijndael256::Block key{};
  std::ranges::copy(std::string_view(buildSettings.passPhrase).substr(0, key.size()), key.begin());
  return key;
}

}  // namespace

std::string CypherGenerator::Encrypt256(std::string_view textToEncrypt) {
  Bytes plain = ToBytes(textToEncrypt);
  // There is always some padding, so that Decrypt256 can read its length from the last byte. With
  // blocks of 32 bytes, 30 bytes of text gain two of value 2, and 32 gain a whole block.
  const size_t padding = kBlockSize - plain.size() % kBlockSize;
  plain.insert(plain.end(), padding, static_cast<uint8_t>(padding));
  return ToBase64(Rijndael256::Encrypt(plain, Key(), Key()));
}

std::string CypherGenerator::Decrypt256(std::string_view text) {
  const auto blocks = FromBase64(text);
  if (!blocks) throw CypherError("The enciphered text is not Base64");
  if (blocks->empty() || blocks->size() % kBlockSize != 0) throw CypherError("The enciphered text has a wrong length");

  const Bytes plain = Rijndael256::Decrypt(*blocks, Key(), Key());
  const uint8_t padding = plain.back();
  // The range is tested first, since a larger count could step back past the start of a single
  // block.
  if (padding == 0 || padding > kBlockSize || std::count(plain.end() - padding, plain.end(), padding) != padding) {
    throw CypherError("The enciphered text is damaged, or was made under another pass phrase");
  }
  return Utf8::Repair(AsText(ByteSpan(plain).first(plain.size() - padding)));
}

}  // namespace vorn
