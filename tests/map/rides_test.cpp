/*
 * Runs the rides and moving props on game time and compares where things end up with positions
 * worked out by hand. Each test makes its objects through Make, whose callback sets the fields,
 * then lets time pass and reads the transforms. The shared wheel also needs a room service and a
 * guest, because who turns it depends on who is the room's master. Near compares points by
 * distance and prints the actual one on failure.
 */
#include "map/rides/rides.h"

#include "core/local_avatar.h"
#include "map/props/red_skin_efx.h"
#include "map/rides/chair_object.h"
#include "map/rides/moving_props.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/rooms/view.h"
#include "server/rooms/room_server.h"
#include "support/room_guest.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  return testing::AssertionResult(glm::distance(actual, expected) < tolerance)
         << actual.x << ", " << actual.y << ", " << actual.z;
}

// Stands in for an avatar on a seat; a test clears sit to make it stand up.
struct Passenger final : Component, Sitter {
  bool IsSitting() const override { return sit; }
  bool sit = true;
};

class RidesTest : public SceneTest {
 protected:
  static FerrisWheelObject& Wheel(bool shared) {
    return Make<FerrisWheelObject>([&](FerrisWheelObject& wheel) {
      if (shared) wheel.object.Add<RoomView>("wheel");
      wheel.rotateAxis = wheel.rotateAxisCabin = kForward;
      // The cabin turns back as fast as the wheel turns forward, so the two cancel out and the
      // cabin stays upright.
      wheel.rotateSpeedCabin = -wheel.rotateSpeed;
      wheel.cabin = {wheel.object.AddChild("Cabin", kUp * -5.0f)};
    });
  }
};

TEST_F(RidesTest, SeatPointsFollowTheChairsAxesAndAPropsSize) {
  auto& chair = Make<ChairObject>([](auto& it) { it.pos = {1, 0.5f, 0}, it.rot = {0, 180, 0}; });
  chair.object.SetEulerAngles({0, 90, 30});
  EXPECT_TRUE(Near(chair.GetRidePos(), {1, 0.5f, 0}));
  // The angles add up axis by axis: 90 + 180 gives 270, and the chair's own 30 is kept.
  EXPECT_TRUE(Near(chair.GetRideRot(), {0, 270, 30}));

  const auto prop = [](float scale) -> Ref<ChairObjectProp> {
    return Make<ChairObjectProp>([&](auto& it) {
      it.maxPos = {2, 4, 6};
      it.object.SetLocalScale(Vec3(scale));
    });
  };
  const auto small = prop(0.4f), middling = prop(0.75f), large = prop(1.1f);
  Step();
  // After one step the props scaled 0.4 and 1.1 have lost their seats and the one at 0.75 keeps
  // it. Its seat point is half of maxPos, {1, 2, 3} from {2, 4, 6}, with the scale left out.
  EXPECT_FALSE(small || large);
  EXPECT_TRUE(Near(middling->GetRidePos(), {1, 2, 3}));
}

TEST_F(RidesTest, ACabinCarriesItsPassengerUprightUntilTheyStand) {
  auto& seat = Wheel(false).cabin[0]->Add<DynamicChairObject>();
  auto& passenger = Make<Passenger>();
  LocalAvatar::Announce(passenger.object);
  passenger.object.SetPosition(seat.GetRidePos());
  Pass(9);
  // The cabin starts 5 below the axle, at {0, -5, 0}. Nine seconds bring a quarter turn, which
  // puts it at {5, 0, 0}.
  EXPECT_TRUE(Near(passenger.object.Position(), {5, 0, 0}, 0.1f));
  EXPECT_TRUE(Near(passenger.object.Up(), kUp));

  passenger.sit = false;
  // The wheel goes on turning for another second, so an exactly equal position proves that the
  // seat has let go.
  const Vec3 left = passenger.object.Position();
  Pass(1);
  EXPECT_EQ(passenger.object.Position(), left);
}

TEST_F(RidesTest, OnlyTheRoomsMasterTurnsASharedWheel) {
  auto& wheel = Wheel(true);
  Pass(2);
  EXPECT_EQ(wheel.object.LocalRotation(), Quat()) << "There is no room yet";

  RoomServer service(*NetHost::Listen(*NetHost::Resolve("127.0.0.1"), 0, 16), RoomServer::AdmitAnyone);
  // This guest is in the service before the game connects, which makes it the master of the room.
  // It is optional so that it can be replaced later.
  std::optional<RoomGuest> master(std::in_place, RoomGuest::Ticket{service.Port(), "master"});
  // Each check polls the guest first and then asks done, so both ends of the connection move on
  // while waiting.
  const auto await = [&](auto done) { return StepUntil([&] { return master ? master->Poll() : void(), done(); }); };
  ASSERT_TRUE(await([&] { return master->actor != 0; }));
  Rooms::onConnected.Connect(*this, [] { Rooms::JoinOrCreate("room", {}); });
  Rooms::Connect({"127.0.0.1", service.Port(), "0.11", "me", "me"});
  ASSERT_TRUE(await(Rooms::InRoom));
  // A player who is not the master takes the cabin angle from the master's call, here 40, but
  // leaves its own wheel unturned.
  master->Send(wire::Call{.view = wheel.pv->Id(), .name = FerrisWheelObject::kRotateCabin, .arguments = {40.0f}});
  ASSERT_TRUE(await([&] { return std::abs(wheel.cabin[0]->LocalEuler().z - 40) < 0.01f; }));
  Pass(2);
  EXPECT_EQ(wheel.object.LocalRotation(), Quat());

  // Replacing the guest drops the old master, so the role passes to this player. The wheel now
  // turns here, and the newcomer is told the cabin angle.
  master.emplace(RoomGuest::Ticket{service.Port(), "latecomer"});
  std::optional<wire::Call> told;
  ASSERT_TRUE(await([&] { return (told = master->Take<wire::Call>()).has_value(); }));
  EXPECT_EQ(told->name, FerrisWheelObject::kRotateCabin);
  EXPECT_GT(wheel.object.LocalEuler().z, 0);
}

TEST_F(RidesTest, TheSwingTurnsJustShortOfEachAngleAndSurvivesHavingNone) {
  // A swing with no angles and one with tiny angles stay in the scene and run through the sixty
  // frames below.
  for (const std::vector<float>& idle : {std::vector<float>{}, {0, 1.5f}}) {
    Make<VikingObject>([&](auto& swing) { swing.values = idle; });
  }
  auto& swing = Make<VikingObject>([](auto& it) { it.values = {30}; });
  float lowest = 0, highest = 0;
  for (int frame = 0; frame < 60; ++frame, Step()) {
    // DeltaAngle makes the angle signed, so that 331 counts as -29 and the lowest value can be
    // found.
    lowest = std::min(lowest, DeltaAngle(0, swing.object.LocalEuler().x));
    highest = std::max(highest, DeltaAngle(0, swing.object.LocalEuler().x));
  }
  EXPECT_NEAR(lowest, -29, 1);
  EXPECT_NEAR(highest, 29, 1);
}

TEST_F(RidesTest, TheCarLoopsAndTheFlyerDrifts) {
  auto& car = Make<ManualVehicleObject>();
  auto& flyer = Make<FlightObject>();
  Pass(10);
  EXPECT_TRUE(Near(car.object.Position(), {85, 0, 45}, 0.2f));
  EXPECT_TRUE(Near(car.object.Forward(), kRight));
  EXPECT_NEAR(glm::length(flyer.object.Position()), 9 * 0.3f, 0.05f);
  Pass(60);
  EXPECT_TRUE(Near(car.object.Position(), {45, 0, 65}, 0.2f));
  Pass(120);
  // The car is back at its ten-second place 180 seconds later, so that time holds a whole number
  // of laps.
  EXPECT_TRUE(Near(car.object.Position(), {85, 0, 45}, 0.3f));
}

TEST_F(RidesTest, SkinReddensInsideTheTriggerAndPalesOutside) {
  const MaterialPtr skin = Material::Make({});
  Make<RedSkinEfx>([&](auto& heat) { heat.skinMaterial = {skin}; }).object.Add<SphereCollider>().SetTrigger(true);
  Object& bather = Make<SphereCollider>().object;
  // The calls build on one another, since the skin keeps its colour between them: x = 5 is outside
  // the trigger and x = 0 is at its centre.
  const auto greenAfter = [&](float x, float seconds) {
    bather.SetPosition(kRight * x);
    Pass(seconds);
    return skin->color.g;
  };
  EXPECT_EQ(greenAfter(5, 1), 1);
  EXPECT_NEAR(greenAfter(0, 2), 0.83f, 0.04f);
  // Two seconds took green down by about 0.17. A steady fall at that rate would pass 0.4 after
  // seven, so 0.6 is the floor.
  EXPECT_FLOAT_EQ(greenAfter(0, 5), 0.6f);
  EXPECT_EQ(greenAfter(5, 1), 1);
}

}  // namespace
}  // namespace vorn
