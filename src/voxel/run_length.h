#pragma once

#include <cstdint>
#include <optional>

#include "platform/storage/bytes.h"

// The byte-wise run-length code of voxel documents and part presets. Each record starts with a control byte c:
// 0 to 253 is a literal record of the next c bytes; 254 is a run of n copies of v, written 254 n v; 255 is a longer
// run, written 255 n-low n-high v. The encoder makes runs of 5 to 65,535 equal bytes and literal records of 1 to 253.
namespace vorn {

inline constexpr int kRleMaxLiteral = 253;
inline constexpr int kRleMinRun = 5;
inline constexpr int kRleMaxRun = 65535;

Bytes EncodeRLE(ByteSpan bytes);
/// Decodes the records that start within `datalen` bytes from `offset`. `size` is only the room reserved for the
/// result. A record cut short by the end of `bytes` ends the result there: nothing is read past `bytes`.
Bytes DecodeRLE(ByteSpan bytes, size_t size, size_t offset, size_t datalen);
/// How many bytes `code` decodes to, counted without building them; nothing when its last record is cut short.
std::optional<uint64_t> DecodedLength(ByteSpan code);

}  // namespace vorn
