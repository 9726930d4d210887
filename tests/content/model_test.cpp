/*
 * Builds solids through Mirrored, which leaves two copies of each, and compares the mesh's signed
 * volume with twice the known one, so that a hole or an inward face shows as a wrong sum.
 */
#include "content/modelling/model.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

/// Exact only for a closed mesh whose triangles all face outward.
float Volume(const MeshData& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The shift cancels out in a closed mesh but not in an open one. Without it, a missing face
    // whose plane passes through the origin would go unnoticed.
    const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]] + Vec3(3, 5, 7); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
  const std::pair<std::function<void(Model&)>, float> cases[] = {
      {[](Model& m) { m.Box({1, 0, 0}, {1, 2, 3}, kWhite); }, 6},
      {[](Model& m) { m.SoftBox({}, Vec3(2), 0.1f, kWhite); }, 7.885f},
      {[](Model& m) { m.SoftBox({}, Vec3(2), 1, kWhite); }, 4.0f / 3},
      {[](Model& m) { m.Taper({}, {2, 3, 2}, {0, 2}, kWhite); }, 6},
      {[](Model& m) { m.Cone({}, 1, 0, 3, kWhite, 4); }, 2},
      {[](Model& m) { m.Ball({}, Vec3(1), kWhite, 64); }, 4.18f},
      {[](Model& m) { m.Beam({}, {3, 4, 0}, 1, kWhite); }, 5},
  };
  for (const auto& [build, volume] : cases) {
    Model model;
    model.Mirrored([&] { build(model); });
    EXPECT_NEAR(Volume(model.Data()), 2 * volume, 0.03f);
  }
}

}  // namespace
}  // namespace vorn
