/*
 * Checks the scene side of a voxel layer, its leaf objects, colliders, height clipping and flash,
 * mostly by dropping a ray onto one pillar 40 voxels high.
 */
#include "voxel/voxel.h"

#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

class VoxelLayerTest : public SceneTest {
 protected:
  VoxelLayerTest() {
    layer.object.SetLocalScale(Vec3(0.5f));
    layer.SetSize(64, 64, 64);
    layer.DrawBox({0, 0, 0, 4, 40, 4}, 1);
    layer.FlushMesh(true);
  }

  /// In voxels, as a ray from above finds it; 0 when it finds nothing.
  static int PillarHeight() {
    // At scale 0.5 this ray passes through voxel column (1, 1), inside the pillar, and doubling
    // the hit's y gives voxels.
    const auto hit = Physics::Raycast({{0.7f, 50, 0.6f}, -kUp});
    return hit ? std::lround(hit->point.y * 2) : 0;
  }
  size_t ShownLeaves() { return layer.object.GetAllInChildren<MeshRenderer>().size(); }

  Voxel& layer = Make<Voxel>();
};

TEST_F(VoxelLayerTest, ShowsOnlyLeavesWithFacesAndReusesTheirObjects) {
  // The upper leaf starts at chunk 4, voxel 32, so a pillar of 40 needs two leaves and one of 30
  // only the lower.
  EXPECT_EQ(ShownLeaves(), 2u);
  EXPECT_TRUE(layer.object.FindChild("mesh:0,4,0")->IsActive());
  layer.DrawBox({0, 30, 0, 4, 10, 4}, 0);
  layer.FlushMesh(true);
  EXPECT_EQ(ShownLeaves(), 1u);
  EXPECT_EQ(PillarHeight(), 30);

  layer.SetSize(8, 8, 8);
  // The eight leaf objects are kept for reuse, though none is shown.
  EXPECT_EQ(layer.object.ChildCount(), 8);
  EXPECT_EQ(ShownLeaves(), 0u);
}

TEST_F(VoxelLayerTest, RaysMeetTheOldShapeWhileFrozen) {
  layer.SetColliderFreeMode(true);
  layer.DrawBox({0, 0, 0, 4, 50, 4}, 1);
  layer.FlushMesh(true);
  EXPECT_EQ(PillarHeight(), 40);
  layer.SetColliderFreeMode(false);
  EXPECT_EQ(PillarHeight(), 50);
  EXPECT_EQ(layer.RaycastBounds({{10, 50, 5}, -kUp})->position, Vec3(20, 0, 10));
}

TEST_F(VoxelLayerTest, ClipsAtAnyHeightAndComesBack) {
  // Covers cuts inside either leaf, on their border at 32, and a return from 0, where nothing is
  // left to hit.
  for (const int height : {10, 32, 35, 0, 33}) {
    layer.HeightClippingEnable(height);
    EXPECT_EQ(PillarHeight(), height);
  }
  layer.HeightClippingDisable();
  EXPECT_EQ(PillarHeight(), 40);
}

TEST_F(VoxelLayerTest, FlashesForHalfASecond) {
  layer.WhiteIn();
  Pass(0.25f);
  EXPECT_NEAR(layer.m_Material->overrideColor.a, 0.5f, 0.1f);
  Pass(0.3f);
  // At 0.55 seconds the fade is over and must rest at exactly 0.
  EXPECT_EQ(layer.m_Material->overrideColor.a, 0);
}

}  // namespace
}  // namespace vorn
