#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/storage/bytes.h"

namespace vorn {

enum class Base64 {
  Standard,  ///< "+" and "/", padded with "=".
  Url,       ///< "-" and "_", not padded.
};

std::string ToBase64(ByteSpan bytes, Base64 alphabet = Base64::Standard);
std::optional<Bytes> FromBase64(std::string_view text, Base64 alphabet = Base64::Standard);
/// Lower case.
std::string ToHex(ByteSpan bytes);

using Digest = std::array<uint8_t, 32>;
Digest Sha256(ByteSpan bytes);
Digest HmacSha256(ByteSpan key, ByteSpan message);

/// From the system's secure source, not the game's replaceable one.
Bytes SecureRandomBytes(size_t count);
/// 36 characters, lower case with hyphens.
std::string RandomGuid();
/// Takes the same time wherever the two differ.
bool ConstantTimeEquals(ByteSpan a, ByteSpan b);

/// Rijndael with a 256-bit block and key in CBC mode, without padding: `blocks` is a whole number of blocks.
struct Rijndael256 {
  static constexpr size_t kBlockSize = 32;
  using Block = std::array<uint8_t, kBlockSize>;

  static Bytes Encrypt(ByteSpan blocks, const Block& key, const Block& iv);
  static Bytes Decrypt(ByteSpan blocks, const Block& key, const Block& iv);
};

}  // namespace vorn
