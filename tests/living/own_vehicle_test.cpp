/*
 * Summons vehicles through VehicleManager::MakeVehicle and checks how they appear, come down,
 * carry the avatar and move. The riding tests keep one order: summon, step until the vehicle is on
 * the ground, put the avatar 1.5 behind it, call rideOn with a frame on either side, and drive
 * once GetRideState holds. LoginUsersVehicle on the manager is the shared state: Summon returns it
 * and Speed measures it, so a later summon changes what Speed measures. The last tests leave
 * driving aside and check the synced animation and the lists kept for each user.
 */
#include <gmock/gmock.h>

#include "economy/items.h"
#include "living/vehicles/vehicle_manager.h"
#include "living/vehicles/vorn_vehicle.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "platform/rooms/view.h"
#include "player/player_test.h"
#include "scenes/city/traffic.h"

namespace vorn {
namespace {

/// The avatar on a floor, and a manager that summons the city's own vehicles, made locally outside the city.
class OwnVehicleTest : public PlayerTest {
 protected:
  OwnVehicleTest() {
    RegisterTrafficTemplates();
    Spawn();
    manager = Object::Create("VehicleManager").Add<VehicleManager>();
    // Order matters, because the first entry contained in the requested name wins.
    // "VornBoardSpecial" contains both "BoardSpecial" and "VornBoard", so the longer match has to
    // stand first.
    manager->Customs = {"VornCar", "BoardSpecial", "VornBoard", "Zeppelin02"};
    manager->SpawnEffect = "Effects/VehicleSpawn";
  }
  VornVehicle& Summon(const std::string& name) {
    // EXPECT_TRUE records a failure but carries on to the dereference, so Summon is for names that
    // Customs can match. The test of an unknown name calls MakeVehicle itself.
    EXPECT_TRUE(manager->MakeVehicle(name, {}));
    return *manager->LoginUsersVehicle;
  }
  void Land(VornVehicle& vehicle) {
    // Gives up after 200 frames without failing, which leaves it to the caller's next check to
    // reveal a vehicle still in the air.
    for (int i = 0; i < 200 && !vehicle.IsOnGround(); ++i) Step();
  }
  /// Ground speed over a second with W held, after `warmUp` seconds of it.
  float Speed(float warmUp = 0) {
    InputFeed::KeyPress(Key::W, true);
    Pass(warmUp);
    const Vec3 start = manager->LoginUsersVehicle->object.Position();
    Pass(1);
    InputFeed::KeyPress(Key::W, false);
    const Vec3 end = manager->LoginUsersVehicle->object.Position();
    // The distance covered in exactly one second is the speed: from z = 2 to z = 5 gives 3. Height
    // is left out, so rising or sinking does not count.
    return glm::length(Vec3(end.x - start.x, 0, end.z - start.z));
  }

  Ref<VehicleManager> manager;
};

TEST_F(OwnVehicleTest, AVehicleAppearsAboveTheAvatarComesDownAndCruisesAndBoosts) {
  VornVehicle& car = Summon("VornCar");
  // Checked before a frame has passed, while the vehicle has not yet begun to come down.
  EXPECT_LT(glm::distance(car.object.Position(), Position() + VehicleManager::kSpawnOffset), 0.1f);
  EXPECT_EQ(OwnVehicle::summoned.Get(), &car.object);
  EXPECT_TRUE(manager->VehicleKeyinfo == nullptr || manager->VehicleKeyinfo->ActiveSelf());
  // The puff where it appears lasts a second.
  const auto puffs = [] {
    return std::ranges::count_if(Object::FindAllOfType<ParticleSystem>(), [](const Ref<ParticleSystem>& it) {
      return it->object.name.starts_with("VehicleSpawn");
    });
  };
  EXPECT_EQ(puffs(), 1);
  Land(car);
  EXPECT_NEAR(car.object.Position().y, 0, 0.05f);

  Player().object.SetPosition(car.object.Position() - Vec3(0, 0, 1.5f));
  Step();
  Player().rideOn();
  Step();
  ASSERT_TRUE(car.GetRideState());
  EXPECT_NEAR(Speed(3), 3, 0.15f);  // Cruising.
  // Three seconds of warm-up and one of measuring have passed, well over the puff's single second.
  EXPECT_EQ(puffs(), 0);
  ASSERT_TRUE(car.accelEffect);
  EXPECT_FALSE(car.accelEffect->IsPlaying());
  car.SetBoost(true);
  // Pressed here rather than through Speed, so that Boost can be read after one frame. The key
  // stays down until Speed releases it.
  InputFeed::KeyPress(Key::W, true);
  Step();
  EXPECT_NEAR(car.Boost, 3, 0.01f);  // Three times at once, then easing towards two.
  EXPECT_TRUE(car.accelEffect->IsPlaying());
  Pass(4);
  EXPECT_LT(car.Boost, 2.2f);
  // Boost may still be easing during the measured second, hence the wide tolerance: a factor of
  // 2.2 means 6.6, and 2 means 6.
  EXPECT_NEAR(Speed(), 3 * car.Boost, 0.5f);
  car.SetBoost(false);
  EXPECT_NEAR(Speed(0.1f), 3, 0.2f);
  EXPECT_EQ(car.Boost, 1);
  EXPECT_FALSE(car.accelEffect->IsPlaying());  // Its last streaks have faded within the second.
}

TEST_F(OwnVehicleTest, TheFirstNameContainedInTheRequestIsSummonedAndAnUnknownOneNothing) {
  VornVehicle& board = Summon("VornBoardSpecial");
  EXPECT_EQ(board.GetKind(), OwnVehicle::Kind::Board);
  EXPECT_THAT(board.object.name, testing::HasSubstr("BoardSpecial"));
  EXPECT_EQ(Summon("VornBoard").object.name.find("Special"), std::string::npos);

  // The vehicle that was out is gone all the same, as before.
  Step();
  EXPECT_FALSE(manager->MakeVehicle("Rocket", {}));
  Step();
  EXPECT_FALSE(manager->LoginUsersVehicle);
  EXPECT_FALSE(OwnVehicle::summoned);
  EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Rocket")));
}

TEST_F(OwnVehicleTest, AFlyerClimbsToFifteenWhileHeldAndSinksWhenLetGo) {
  // The cast to a reference throws if the summoned vehicle is of another class, so the test fails
  // here rather than further on.
  auto& flyer = dynamic_cast<FlightVehicle&>(Summon("Zeppelin02"));
  Land(flyer);
  Player().object.SetPosition(flyer.object.Position() - Vec3(0, 0, 1.5f));
  Step();
  Player().rideOn();
  Step();
  ASSERT_TRUE(flyer.GetRideState());
  flyer.SetBoost(true);
  // The net climb is 1 a second, so 15 is reached after about 15 seconds. The two seconds left
  // over show that the height holds there instead of going on to 17.
  Pass(17);  // Climbing at 2.5 a second against the sinking of 1.5.
  EXPECT_NEAR(flyer.object.Position().y, 15, 0.1f);
  EXPECT_FALSE(flyer.IsOnGround());
  Player().rideOff();  // Not in the air.
  EXPECT_TRUE(flyer.GetRideState());
  flyer.SetBoost(false);
  const float high = flyer.object.Position().y;
  Pass(2);
  EXPECT_NEAR(high - flyer.object.Position().y, 3, 0.2f);  // 1.5 a second.
}

TEST_F(OwnVehicleTest, ABoardHopsAgainAndAgainWhileTheButtonIsHeld) {
  auto& board = dynamic_cast<BoardVehicle&>(Summon("VornBoard"));
  Land(board);
  Player().object.SetPosition(board.object.Position() - Vec3(0, 0, 1.5f));
  Step();
  Player().rideOn();
  Step();
  ASSERT_TRUE(board.GetRideState());
  ASSERT_TRUE(board.anim && board.anim->Enabled());
  int hops = 0;
  board.anim->onTrigger.Connect(board, [&](NameHash trigger) { hops += trigger == NameHash("Jump"); });
  board.SetBoost(true);
  float highest = 0;
  int takeOffs = 0;
  // Three seconds of frames. At about 0.75 s a hop, take-offs fall near 0, 0.75, 1.5 and 2.25 s,
  // so asking for three leaves some slack.
  for (int frame = 0; frame < 3 / kFrame; ++frame) {
    const float rising = board.velocity.y;
    Step();
    highest = std::max(highest, board.object.Position().y);
    // A take-off is a gain of more than 1 in upward velocity within one frame. Landing and hopping
    // again must share a frame to count once, since a fall stopped at zero could pass the
    // threshold by itself.
    if (board.velocity.y > rising + 1) ++takeOffs;
  }
  // About 1.2 high, landing after about 0.75 s and hopping again at once.
  EXPECT_GE(takeOffs, 3);
  EXPECT_EQ(hops, takeOffs);  // The deck tips up at each.
  EXPECT_NEAR(highest, 1.2f, 0.4f);
}

TEST_F(OwnVehicleTest, TheOwnersAnimationTravelsWithTheVehiclesViewWhileAsked) {
  VornVehicle& vehicle = Summon("VornCar");  // Summoned, it is the avatar's.
  RoomView& view = vehicle.object.GetOrAdd<RoomView>();
  vehicle.SetAnimaitorView(true);
  ASSERT_NE(view.SyncedAnimator(), nullptr);
  EXPECT_EQ(view.SyncedAnimator(), Player().object.GetInChildren<Animator>());
  vehicle.SetAnimaitorView(false);
  EXPECT_EQ(view.SyncedAnimator(), nullptr);

  // A vehicle with no owner has no animation to send.
  auto& ownerless = Object::Create("Vehicle").Add<VornVehicle>();
  // This vehicle does have a view, so the null below comes from the missing owner.
  RoomView& itsView = ownerless.object.Add<RoomView>();
  ownerless.SetAnimaitorView(true);
  EXPECT_EQ(itsView.SyncedAnimator(), nullptr);
}

TEST_F(OwnVehicleTest, EachUsersVehiclesAreListedOnceInOrder) {
  const auto make = [](const std::string& owner) -> Ref<VornVehicle> {
    auto& vehicle = Object::Create("Vehicle").Add<VornVehicle>();
    vehicle.OwnerName = owner;
    return vehicle;
  };
  const Ref<VornVehicle> first = make("Mina"), other = make("Jun"), second = make("Mina");
  manager->AllUsersVehicle = {first, other, second};
  EXPECT_TRUE(manager->RegisterVehicle("Mina"));
  EXPECT_THAT(manager->VehicleListbyUser.at("Mina"), testing::ElementsAre(first, second));
  // With the source list emptied, rebuilding Mina's list would leave it empty. Its size of 2 shows
  // that the second call left the entry alone.
  manager->AllUsersVehicle.clear();
  EXPECT_FALSE(manager->RegisterVehicle("Mina"));
  EXPECT_TRUE(Logged("listed already"));
  EXPECT_EQ(manager->VehicleListbyUser.at("Mina").size(), 2u);
  EXPECT_TRUE(manager->RegisterVehicle("Hana"));
  // A user without vehicles still gets an entry; at() would throw if there were none.
  EXPECT_TRUE(manager->VehicleListbyUser.at("Hana").empty());
}

}  // namespace
}  // namespace vorn
