#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace vorn {

/// Random numbers that are the same for the same seed on every machine. Not for secrets.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : state(seed) {}

  uint64_t Next();
  /// In [0, 1).
  float Value();
  /// In [min, max).
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// `max` itself never comes, unless the range is empty and the result is `min`.
  int Range(int min, int max);
  bool Chance(float probability) { return Value() < probability; }
  Vec3 InsideUnitSphere();

 private:
  uint64_t state;
};

/// The game's own source, seeded anew at each start. A test replaces it: `Random() = RandomSource(7)`.
RandomSource& Random();

}  // namespace vorn
