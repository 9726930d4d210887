#pragma once

#include "platform/math/math.h"
#include "platform/render/assets.h"

// What turns, flies, drives or shows something in the streets. Unless it says otherwise, each faces -z.
namespace vorn {

struct WindmillModel {
  static constexpr Vec3 kHub{0, 3.3f, -0.95f};

  static MeshPtr Tower();
  /// Round the hub, to turn about z.
  static MeshPtr Sails();
};

struct VideoScreenModel {
  static constexpr Vec3 kPictureCenter{0, 2.2f, -0.125f};
  static constexpr Vec2 kPictureSize{3.52f, 1.98f};

  static MeshPtr Frame();
};

MeshPtr NewsStandMesh();
/// A sightseeing car.
MeshPtr LoopCarMesh();
MeshPtr BalloonMesh(int colorScheme);
/// Its nose points along +z.
MeshPtr AirshipMesh();

}  // namespace vorn
