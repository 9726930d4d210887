/*
 * Scrambles a 64-bit counter into random bits, from which the floats, ranges and points are drawn.
 */
#include "platform/math/random.h"

#include <random>

namespace vorn {

uint64_t RandomSource::Next() {
  // SplitMix64: the standard library's distributions differ between implementations.
  uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24, never 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

Vec3 RandomSource::InsideUnitSphere() {
  while (true) {
    // Braces draw x, y and z in that order, so a seed repeats its points.
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomSource& Random() {
  static RandomSource source(std::random_device{}());
  return source;
}

}  // namespace vorn
