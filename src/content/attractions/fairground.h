#pragma once

#include "platform/math/math.h"
#include "platform/render/assets.h"

// The rides. What stands still is built from the ground up, and what moves round its pivot.
namespace vorn {

/// Its axle runs along z.
struct FerrisWheelModel {
  static constexpr int kCabins = 12;
  static constexpr float kRadius = 6;
  static constexpr Vec3 kAxle{0, 7.3f, 0};
  static constexpr Vec3 kDeck{3, 0.06f, 3.4f};
  /// From a cabin's pivot, facing -z.
  static constexpr Vec3 kSeat{0, -0.98f, 0.1f};

  static MeshPtr Stand();
  static MeshPtr Wheel();
  static MeshPtr Cabin(int index);
  /// Where a cabin hangs, from the axle.
  static Vec3 Pivot(int index);
};

/// A ship that swings about z.
struct SwingModel {
  static constexpr Vec3 kAxle{0, 4.3f, 0};
  static constexpr Vec3 kDeck{4.4f, 0.06f, 2.6f};
  /// From the axle. Each faces the ship's middle.
  static constexpr Vec3 kSeats[] = {{-0.95f, -3.78f, 0}, {-0.4f, -3.85f, 0}, {0.4f, -3.85f, 0}, {0.95f, -3.78f, 0}};

  static MeshPtr Stand();
  static MeshPtr Ship();
};

struct CarouselModel {
  static constexpr int kHorses = 6;
  static constexpr float kRadius = 2.1f, kEaves = 1.45f;
  /// Of the first horse, which faces +z; the others follow round the y axis.
  static constexpr Vec3 kSaddle{-1.45f, 0.46f, 0};

  static MeshPtr Floor();
  static MeshPtr Turntable();
};

}  // namespace vorn
