#pragma once

#include <array>

#include "platform/math/math.h"
#include "platform/render/assets.h"

namespace vorn {

/// The city bus, facing +z: eight seats along its sides, and a shelter for its stops.
struct BusModel {
  static constexpr Vec3 kSize{1.3f, 1.5f, 4.2f};
  /// Seats, in the bus's own space, where a rider's hips go.
  static constexpr std::array<Vec3, 8> kSeats = {{{-0.38f, 0.45f, 1.2f},
                                                  {0.38f, 0.45f, 1.2f},
                                                  {-0.38f, 0.45f, 0.4f},
                                                  {0.38f, 0.45f, 0.4f},
                                                  {-0.38f, 0.45f, -0.4f},
                                                  {0.38f, 0.45f, -0.4f},
                                                  {-0.38f, 0.45f, -1.2f},
                                                  {0.38f, 0.45f, -1.2f}}};
  /// The play camera's first-person place while riding, behind the driver's head.
  static constexpr Vec3 kCamera{0, 1.3f, 0.6f};

  /// `style` 0 is the green city bus, 1 the blue.
  static MeshPtr Body(int style);
  /// A roof on two posts with a bench, 2.4 wide, its open front to -z.
  static MeshPtr Shelter();
};

}  // namespace vorn
