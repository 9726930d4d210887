#include "platform/crypto/crypto.h"

#include <fmt/format.h>
#include <mcrypt.h>
#include <sodium.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace vorn {
namespace {

void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("The crypto library could not start");
}

int Variant(Base64 alphabet) {
  return alphabet == Base64::Standard ? sodium_base64_VARIANT_ORIGINAL : sodium_base64_VARIANT_URLSAFE_NO_PADDING;
}

Bytes RunRijndael(int (*transform)(MCRYPT, void*, int), ByteSpan blocks, Rijndael256::Block key,
                  Rijndael256::Block iv) {
  if (blocks.size() % Rijndael256::kBlockSize != 0) throw std::invalid_argument("Not a whole number of cipher blocks");
  if (blocks.empty()) return {};

  // The library fills its tables on first use, with no lock of its own.
  static std::mutex libraryLock;
  const std::scoped_lock guard(libraryLock);

  char algorithm[] = MCRYPT_RIJNDAEL_256;
  char mode[] = MCRYPT_CBC;
  const std::unique_ptr<CRYPT_STREAM, decltype(&mcrypt_module_close)> cipher(
      mcrypt_module_open(algorithm, nullptr, mode, nullptr), mcrypt_module_close);
  if (!cipher || mcrypt_generic_init(cipher.get(), key.data(), key.size(), iv.data()) < 0) {
    throw std::runtime_error("The cipher could not start");
  }
  Bytes result(blocks.begin(), blocks.end());
  const int status = transform(cipher.get(), result.data(), static_cast<int>(result.size()));
  mcrypt_generic_deinit(cipher.get());
  if (status != 0) throw std::runtime_error("The cipher failed");
  return result;
}

}  // namespace

std::string ToBase64(ByteSpan bytes, Base64 alphabet) {
  if (bytes.empty()) return {};
  std::string text(sodium_base64_encoded_len(bytes.size(), Variant(alphabet)), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), Variant(alphabet));
  text.pop_back();
  return text;
}

std::optional<Bytes> FromBase64(std::string_view text, Base64 alphabet) {
  if (text.empty()) return Bytes();
  Bytes bytes(text.size());
  size_t size = 0;
  const int status = sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr,
                                       Variant(alphabet));
  if (status != 0) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

std::string ToHex(ByteSpan bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Digest Sha256(ByteSpan bytes) {
  Digest digest;
  crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());
  return digest;
}

Digest HmacSha256(ByteSpan key, ByteSpan message) {
  // The library wants an address even for an empty key.
  const uint8_t nothing = 0;
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, key.empty() ? &nothing : key.data(), key.size());
  crypto_auth_hmacsha256_update(&state, message.data(), message.size());
  Digest digest;
  crypto_auth_hmacsha256_final(&state, digest.data());
  return digest;
}

Bytes SecureRandomBytes(size_t count) {
  StartSodium();
  Bytes bytes(count);
  if (count > 0) randombytes_buf(bytes.data(), count);
  return bytes;
}

std::string RandomGuid() {
  Bytes bytes = SecureRandomBytes(16);
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4: random.
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The standard variant.
  std::string guid = ToHex(bytes);
  for (const size_t hyphen : {8, 13, 18, 23}) guid.insert(hyphen, "-");
  return guid;
}

bool ConstantTimeEquals(ByteSpan a, ByteSpan b) {
  return a.size() == b.size() && (a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0);
}

Bytes Rijndael256::Encrypt(ByteSpan blocks, const Block& key, const Block& iv) {
  return RunRijndael(mcrypt_generic, blocks, key, iv);
}

Bytes Rijndael256::Decrypt(ByteSpan blocks, const Block& key, const Block& iv) {
  return RunRijndael(mdecrypt_generic, blocks, key, iv);
}

}  // namespace vorn
