#pragma once

#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace vorn {

/// A stand-in of a city's size and make-up, for measuring the drawing alone: 36 x 36 tiles of 32 kinds, some 3,000
/// props of 40 kinds, 30 buildings with meshes of their own and 20 skinned walkers, each its own object.
class ToyCity {
 public:
  static constexpr int kSections = 16;

  /// The camera, the sun and the walkers; the ground comes by AddSection.
  ToyCity();
  void AddSection(int section);
  void AddAllSections();
  /// Moves every walker and its limbs.
  void Walk();
  void MakeNight();

  Ref<Camera> camera;
  Ref<Light> sun;

 private:
  std::vector<MeshPtr> tiles, props;
  MaterialPtr palette, water;
  std::vector<Ref<Object>> walkers;
};

}  // namespace vorn
