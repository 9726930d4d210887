/*
 * Checks single tiles and props as they leave and re-enter their pools, how their pose is turned
 * into records, and whether the zone plans keep certain places free. Tiles and props come from the
 * same pool manager under the keys that the map uses, and the ground is probed with a ray, so the
 * colliders are tested and not just the data.
 */
#include "map/map_objects.h"

#include "content/city/props.h"
#include "content/zones/zone_plan.h"
#include "core/object_pooling_manager.h"
#include "map/map_utility.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "scenes/city/map_templates.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

class MapObjects : public SceneTest {
 protected:
  // The pool manager is a member and exists before this body runs; the templates must be
  // registered before the first object is taken from it.
  MapObjects() { RegisterMapTemplates(); }

  VornTile& Tile(TileKind kind) {
    // The number is both the key of the pool and the index into the table of paths.
    const auto number = static_cast<uint8_t>(kind);
    return *pools.LoadObjectByByte<VornTile>(number, TileResourceUtility::tileKind[number]);
  }
  VornStaticObject& Prop(const std::string& key) {
    return *pools.LoadObjectByString<VornStaticObject>(key, VornStaticObject::GetResourcePath(key));
  }
  static std::optional<float> GroundHeight(Vec3 at = {}) {
    // The ray starts one unit above the place and reaches 4 below it, which also finds a water
    // bed. It sees tiles only, so props and walls cannot answer for the ground.
    const auto hit = Physics::Raycast({at + kUp, -kUp}, 5, Layers::Mask("VornTile"));
    return hit ? std::optional(hit->point.y) : std::nullopt;
  }

  ObjectPoolingManager& pools = Make<ObjectPoolingManager>();
};

TEST_F(MapObjects, EveryTileCarriesAWalkerOnlyWhileItIsOutOfItsPool) {
  for (uint8_t number = 0; number < kTileKindCount; ++number) {
    const TileKind kind{number};
    const bool wet = (kind >= TileKind::Water && kind <= TileKind::QuayOuterCorner) || kind == TileKind::OpenWater;
    VornTile& tile = Tile(kind);
    EXPECT_NEAR(GroundHeight().value(), wet ? kWaterBed : 0, 1e-3f) << +number;
    pools.ReturnObjectByByte(number, tile);
    EXPECT_FALSE(GroundHeight() || tile.renderers.at(0)->Enabled()) << +number;

    const auto twin = pools.LoadObjectByByte<MinimapTile>(number, TileResourceUtility::minimapTileKind[number]);
    EXPECT_EQ(twin->GetResourceKind(), number);
    // The twin goes at once instead of lingering into the next round.
    twin->object.DestroyNow();
  }
}

TEST_F(MapObjects, APoseIsWrittenBackIntoTheRecord) {
  VornBlockData record;
  VornTile& tile = Tile(TileKind::Buildable);
  tile.SetVornBlockData(record);
  tile.object.SetEulerAngles({0, 90, 0});
  // The tile refers to the record it was given, so this call writes into the local variable, which
  // has to outlive its use by the tile.
  tile.GetVornBlockData();
  EXPECT_LT(Angle(record.rotation, Euler(0, 90, 0)), 0.1f);

  VornStaticObject& bench = Prop("bench");
  bench.object.SetPosition({23, 1, 20});
  // The position is stored relative to the given centre: 23 - 20 = 3 and 20 - 20 = 0, with the
  // height unchanged.
  EXPECT_EQ(bench.GetStaticData({20, 0, 20}).position, Vec3(3, 1, 0));
}

TEST_F(MapObjects, AnUnseenPropGetsItsColliderAfterThreeSeconds) {
  Make<Camera>().object.tag = Camera::kMainTag;
  VornStaticObject& box = Prop("post-box");
  // First in front of the camera, then behind it.
  for (const float z : {5.0f, -5.0f}) {
    box.object.SetPosition({0, 0, z});
    // Switched off by hand, so that only the check can switch it on again.
    box.meshColliders[0]->SetEnabled(false);
    box.Start(box.FrustumCheck());
    Pass(2.5f);
    // A prop in view has its collider by now; an unseen one gets it between 2.5 and 3.5 seconds.
    EXPECT_EQ(box.meshColliders[0]->Enabled(), z > 0);
    Pass(1);
    EXPECT_TRUE(box.meshColliders[0]->Enabled());
  }
}

TEST_F(MapObjects, NothingStandsWhereNewcomersLandOrOnTheRingRoad) {
  // The boxes reach from 0.1 to 1.9 in height, so the ground itself does not count. The first
  // three are landing places; the other four are strips at z 45 and 85 and x 45 and 95, which
  // close into a ring.
  const struct {
    const char* zone;
    Vec3 center, halfSize;
  } clear[] = {
      {"seoul", {15, 1, 115}, {2.7f, 0.9f, 2.7f}},     {"busan", {70, 1, 26}, {2.7f, 0.9f, 2.7f}},
      {"myeongdong", {70, 1, 26}, {2.7f, 0.9f, 4.2f}}, {"seoul", {70, 1, 45}, {26, 0.9f, 1.4f}},
      {"seoul", {70, 1, 85}, {26, 0.9f, 1.4f}},        {"seoul", {45, 1, 65}, {1.4f, 0.9f, 21}},
      {"seoul", {95, 1, 65}, {1.4f, 0.9f, 21}},
  };
  for (const auto& [zone, center, halfSize] : clear) {
    const ZoneLayout& layout = *ZoneLayout::Find(zone);
    EXPECT_FALSE(HasLetter(letters::kWaters, layout.At(MapUtility::GetTileIndexByPosition(center))));
    for (const Place& prop : PropsOf(layout)) {
      const Mat4 pose = Compose(prop.position, prop.Rotation(), Vec3(prop.scale));
      // Obstacles are given in the space of the model, so the prop's position, rotation and scale
      // are applied before comparing.
      for (const Bounds& obstacle : StaticPropModel(prop.kind).obstacles) {
        EXPECT_FALSE(obstacle.Transformed(pose).Intersects({center - halfSize, center + halfSize}))
            << zone << " " << prop.kind;
      }
    }
  }
}

}  // namespace
}  // namespace vorn
