/*
 * Loads two real cities through the map loader, fed by a local server, and checks that a player
 * could use them. Enter has the server fill the build settings before it asks for the map, then
 * steps the game until the map is loaded, so both tests start in a finished city. One walks a
 * character across Seoul while sections stream in; the other goes through Busan's chairs and its
 * video screen.
 */
#include "city_test.h"
#include "map/map_utility.h"
#include "map/props/video_props.h"
#include "map/rides/chair_object.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/video/video_player.h"
#include "support/local_server.h"

namespace vorn {
namespace {

/// The game's own cities, from the real server.
class RealCitiesTest : public CityTest {
 protected:
  void Enter(const std::string& zoneId) {
    server.FillBuildSettings();
    loader->LoadMap(zoneId);
    ASSERT_TRUE(StepUntil([&] { return loader->IsMapLoaded(); }, 120));
  }

  LocalServer server;
};

TEST_F(RealCitiesTest, AWalkerCrossesSeoulOnGroundThatStreamsInAndIsStoppedByTheWall) {
  constexpr float kRadius = 0.15f, kEastEdge = 177.5f;
  Enter("zone-seoul");
  auto& walker = Object::Create("Walker").Add<CharacterController>(kRadius, 0.6f, kUp * 0.3f);
  walker.blockedBy = ~Layers::Mask("StaticObject");
  walker.object.SetPosition({15, 0.1f, 105});
  // 400 steps of 0.5 would take the walker from x = 15 to 215, far beyond the edge at 177.5, so it
  // is the wall and not the step count that ends the walk at about 177.35.
  for (int step = 0; step < 400; ++step) {
    const Vec3 position = walker.object.Position();
    const Vec2i ahead = MapUtility::GetSectionIndexByPosition(position + kRight * 10.0f, *loader->ZoneData());
    loader->UpdateSections(position);
    // The section ten units ahead must be there before the next move, or the walker could run out
    // of ground to stand on.
    ASSERT_TRUE(StepUntil([&] { return loader->downloadedSectionList.contains(ahead); })) << position.x;
    walker.Move({0.5f, -0.2f, 0});
  }
  EXPECT_NEAR(walker.object.Position().x, kEastEdge - kRadius, 0.1f);
  EXPECT_TRUE(walker.IsGrounded());
  EXPECT_FALSE(loader->downloadedSectionList.contains({3, 0})) << "The far row was never in the window";
}

TEST_F(RealCitiesTest, BusanHasSeatsWithinReachAndAScreenThatPlays) {
  Enter("zone-busan");
  // Leaves out chairs whose prop is waiting in the pool and chairs at a height of 0.6 or more,
  // which the reach check below is not meant for.
  const auto isOnTheMap = [](const Ref<ChairObject>& chair) {
    const auto prop = chair->object.Get<VornStaticObject>();
    return !(prop && prop->IsInPool()) && chair->object.Position().y < 0.6f;
  };
  int benches = 0, rideSeats = 0;
  for (const Ref<ChairObject>& chair : Object::FindAllOfType<ChairObject>()) {
    if (!isOnTheMap(chair)) continue;
    // The chair's height is multiplied away, so the box lies around the ground point below it: the
    // chair's collider has to reach down to where a player stands.
    const auto near = Physics::OverlapBox(chair->object.Position() * Vec3(1, 0, 1), Vec3(0.5f));
    EXPECT_TRUE(std::ranges::any_of(near, [&](const auto& it) { return &it->object == &chair->object; }))
        << chair->object.name;
    ++(chair->object.Get<DynamicChairObject>() ? rideSeats : benches);
  }
  EXPECT_GT(benches, 0);
  EXPECT_GT(rideSeats, 0);
  const Ref<VideoPlayer> screen = Object::FindOfType<VideoObject>()->videoplayer;
  EXPECT_TRUE(StepUntil([&] { return screen->FramesShown() > 3; }));
}

}  // namespace
}  // namespace vorn
