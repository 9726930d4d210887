#pragma once

#include <cstdint>
#include <cstring>

namespace vorn {

/// Sixteen bytes handled at once: on a processor with vector registers each operation below is one or two
/// instructions, and elsewhere the compiler spells it out byte by byte. Lane i is the byte at offset i.
using ByteLanes = uint8_t __attribute__((vector_size(16)));

inline ByteLanes LoadLanes(const uint8_t* at) {
  ByteLanes lanes;
  std::memcpy(&lanes, at, sizeof lanes);
  return lanes;
}

/// Bit i is set where lane i of `a` equals lane i of `b`.
inline uint32_t EqualLanes(ByteLanes a, ByteLanes b) {
  using Flags = bool __attribute__((ext_vector_type(16)));
  const Flags equal = __builtin_convertvector(a == b, Flags);
  uint16_t bits;
  static_assert(sizeof equal == sizeof bits);
  std::memcpy(&bits, &equal, sizeof bits);
  return bits;
}

/// The sixteen bytes that run up to the first lane of `lanes`: the last lane of `before`, then all of `lanes` but its
/// last.
inline ByteLanes ShiftedIn(ByteLanes before, ByteLanes lanes) {
  return __builtin_shufflevector(before, lanes, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30);
}

}  // namespace vorn
