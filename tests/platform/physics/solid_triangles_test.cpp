#include <gmock/gmock.h>

#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

class SolidTrianglesTest : public SceneTest {
 protected:
  static Bounds Around(std::span<const Vec3> corners) {
    Bounds bounds;
    for (const Vec3& corner : corners) bounds.Include(corner);
    return bounds;
  }
  /// Whether each triangle's normal points away from `center`, as the front faces of a solid's outside do.
  static bool WoundOutward(std::span<const Vec3> corners, Vec3 center) {
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
      if (glm::dot(normal, corners[i] + corners[i + 1] + corners[i + 2] - 3.0f * center) <= 0) return false;
    }
    return true;
  }
  static Object& Place(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3(1)) {
    Object& object = Object::Create("Solid");
    object.SetLocalPose(position, Euler(euler), scale);
    return object;
  }
};

TEST_F(SolidTrianglesTest, ABoxGivesItsTwelveFacesAtItsPose) {
  BoxCollider& box = Place({50, 2, 50}, {0, 90, 0}, {2, 1, 1}).Add<BoxCollider>(Vec3(1, 2, 3), Vec3(0, 1, 0));
  const std::vector<Vec3> corners = Physics::SolidTriangles(Bounds::FromCenter({50, 2, 50}, Vec3(10)));
  ASSERT_EQ(corners.size(), 36u);
  // Turned a quarter about y, the box of 2 x 2 x 3 lies 3 across x and 2 across z.
  const Bounds bounds = Around(corners);
  EXPECT_LT(glm::distance(bounds.min, Vec3(48.5f, 2, 49)), 1e-3f);
  EXPECT_LT(glm::distance(bounds.max, Vec3(51.5f, 4, 51)), 1e-3f);
  for (const Vec3& corner : corners) {
    const Vec3 local = glm::abs(corner - bounds.Center());
    EXPECT_LT(glm::distance(local, Vec3(1.5f, 1, 1)), 1e-3f);  // Every corner is a corner of the box.
  }
  EXPECT_EQ(box.WorldBounds().Size(), bounds.Size());
  EXPECT_TRUE(WoundOutward(corners, bounds.Center()));
}

TEST_F(SolidTrianglesTest, RoundShapesGiveAHullAsTallAndWideAsThey) {
  Place({0, 5, 0}, {}, Vec3(2)).Add<SphereCollider>(0.5f);
  Place({10, 5, 0}).Add<CapsuleCollider>(0.5f, 3);
  for (const auto& [x, height] : {std::pair{0.0f, 2.0f}, std::pair{10.0f, 3.0f}}) {
    const std::vector<Vec3> corners = Physics::SolidTriangles(Bounds::FromCenter({x, 5, 0}, Vec3(4)));
    ASSERT_FALSE(corners.empty()) << x;
    ASSERT_EQ(corners.size() % 3, 0u);
    const Bounds bounds = Around(corners);
    EXPECT_NEAR(bounds.Size().y, height, 1e-3f) << x;
    EXPECT_NEAR(bounds.Size().x, x == 0 ? 2 : 1, 1e-3f) << x;
    EXPECT_LT(glm::distance(bounds.Center(), Vec3(x, 5, 0)), 1e-3f) << x;
    EXPECT_TRUE(WoundOutward(corners, bounds.Center())) << x;
  }
}

TEST_F(SolidTrianglesTest, AMeshGivesOnlyTheTrianglesThatReachIntoTheBox) {
  // A grid of 20 x 20 quads one unit wide, scaled to two.
  MeshData grid;
  for (int z = 0; z <= 20; ++z) {
    for (int x = 0; x <= 20; ++x) grid.positions.emplace_back(x, 0, z);
  }
  for (uint32_t z = 0; z < 20; ++z) {
    for (uint32_t x = 0; x < 20; ++x) {
      const uint32_t a = z * 21 + x;
      grid.indices.insert(grid.indices.end(), {a, a + 21, a + 1, a + 1, a + 21, a + 22});
    }
  }
  const MeshPtr mesh = Mesh::Make(std::move(grid));
  Place({-100, 0, -100}, {}, Vec3(2)).Add<MeshCollider>(mesh);
  const Bounds box = Bounds::FromCenter({-80, 0, -80}, {5, 1, 5});
  const std::vector<Vec3> corners = Physics::SolidTriangles(box);
  // Its faces look up, and still do when a mirroring scale has turned them round.
  Place({100, 0, 0}, {}, {-1, 1, 1}).Add<MeshCollider>(mesh);
  const std::vector<Vec3> mirrored = Physics::SolidTriangles(Bounds::FromCenter({90, 0, 10}, Vec3(4)));
  ASSERT_FALSE(mirrored.empty());
  EXPECT_TRUE(WoundOutward(corners, {-80, -1, -80}));
  EXPECT_TRUE(WoundOutward(mirrored, {90, -1, 10}));
  // The box spans x and z from -82.5 to -77.5: cells 8 to 11 of the grid, 4 x 4 quads.
  EXPECT_EQ(corners.size(), 4u * 4 * 2 * 3);
  for (const Vec3& corner : corners) {
    EXPECT_NEAR(std::fmod(corner.x + 100, 2.0f), 0, 1e-4f);
    EXPECT_EQ(corner.y, 0);
  }
  const Bounds bounds = Around(corners);
  EXPECT_EQ(bounds.min, Vec3(-84, 0, -84));
  EXPECT_EQ(bounds.max, Vec3(-76, 0, -76));
}

TEST_F(SolidTrianglesTest, TriggersOtherLayersAndSwitchedOffCollidersGiveNothing) {
  Place({0, 0, 0}).Add<BoxCollider>().SetTrigger(true);
  Place({0, 0, 0}).Add<BoxCollider>().SetEnabled(false);
  Object& water = Place({0, 0, 0});
  water.SetLayer(Layers::Number("Water"));
  water.Add<BoxCollider>();
  Object& hidden = Place({0, 0, 0});
  hidden.Add<BoxCollider>();
  hidden.SetActive(false);
  Place({5, 0, 0}).Add<BoxCollider>();  // Beyond the box.
  const Bounds box = Bounds::FromCenter({}, Vec3(2));
  EXPECT_THAT(Physics::SolidTriangles(box, ~Layers::Mask("Water")), testing::IsEmpty());
  EXPECT_EQ(Physics::SolidTriangles(box).size(), 36u);
}

}  // namespace
}  // namespace vorn
