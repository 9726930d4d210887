#pragma once

#include <vector>

namespace vorn {

/// A value over time, through keys joined by cubic pieces. It holds its end values outside the keys.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;  ///< Value per unit of time; 0 eases.
    float outSlope = 0;
  };

  std::vector<Key> keys;  ///< In order of time.

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 for a curve with no keys.
  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace vorn
