#pragma once

#include "platform/render/assets.h"

namespace vorn {

/// The cars of the city's traffic, facing +z with their wheels apart. Each style has a shape and colours of its own.
struct CarModel {
  static constexpr int kStyles = 4;
  /// Where the four wheels' axles meet their middles, from the car's origin on the ground.
  static constexpr float kWheelRadius = 0.2f;
  static constexpr float kWheelX = 0.42f;
  static constexpr float kWheelZ[2] = {-0.62f, 0.62f};

  static MeshPtr Body(int style);
  /// Turns about x as it rolls.
  static MeshPtr Wheel();
};

}  // namespace vorn
