#pragma once

#include <vector>

#include "platform/render/assets.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace vorn {

/// A demo terrain of blocks: G fills a cube of `chunkSize` cells a side with a block wherever a 3D noise reaches
/// `threshold` (only inside the ball of the cube, with `sphere`), merges the blocks into meshes of at most 65,536
/// vertices under "Meshys", logs how long that took, and moves this object next to the main player. A second G
/// replaces the terrain. The noise takes no seed, so the same settings give the same terrain.
///
/// A missing template, a template whose root has no mesh, a block of more than 65,536 vertices or a missing material
/// is logged and builds no terrain.
class GenerateTerrain : public Component {
 public:
  /// The block: the mesh of the copy's root object.
  Template blockPrefab;
  int chunkSize = 50;
  float noiseScale = 0.05f;
  /// 0 to 1, as the noise is.
  float threshold = 0.5f;
  MaterialPtr material;
  bool sphere = false;

  static float Perlin3D(float x, float y, float z);
  /// The meshes of the terrain that stands.
  const std::vector<MeshPtr>& Meshes() const { return meshes; }
  /// What G does.
  void Regenerate();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Generate();

  std::vector<MeshPtr> meshes;
};

}  // namespace vorn
