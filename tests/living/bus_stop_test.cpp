/*
 * Checks how a stop, a bus and the player work together by moving objects between frames, with
 * nothing driving them. The fixture builds one stop around the avatar and parks the bus out of
 * reach; a test brings the bus into the stop's volume or takes it away, then reads the notice
 * board, the bus's state and the player's lock on movement. The last test leaves the bus aside and
 * checks how a car carries an avatar standing in its volume.
 */
#include <gmock/gmock.h>

#include "core/game_events.h"
#include "core/language.h"
#include "living/traffic/looped_cars.h"
#include "living/traffic/vorn_traffic.h"
#include "platform/widgets/graphic.h"
#include "player/player_test.h"

namespace vorn {
namespace {

/// The avatar at the origin beside a stop whose volume reaches 3 units each way, and a bus 20 units off.
class BusStopTest : public PlayerTest {
 protected:
  BusStopTest() {
    Spawn();
    hud->Electronicdiplay = Object::Create("Board").Add<Label>();
    Object& shelter = Object::Create("Stop");
    shelter.SetPosition({0, 0, 1});
    auto& stop = shelter.Add<BusStop>();
    stop.BusStopName = "시청";
    stop.BusStopNameEng = "City Hall";
    shelter.Add<BoxCollider>(Vec3(6, 3, 6), Vec3(0, 1.5f, 0)).SetTrigger(true);
    bus.object.tag = "Ridable";
    bus.object.SetPosition({20, 0, 1});
    bus.object.Add<BoxCollider>(Vec3(1.3f, 1.5f, 4), Vec3(0, 0.75f, 0)).SetTrigger(true);
    bus.PlayerSitdownPosition = {0, 0.45f, 1};
    // Type and number are joined into one word, so type C with number 1 is kept as "C1"; the third
    // argument is dropped.
    GameEvents::OnQuestUpdate.Connect(*this, [this](const std::string& type, int number, const std::string&) {
      deeds.push_back(fmt::format("{}{}", type, number));
    });
    Step(2);
  }
  // Whether the bus is at the stop follows from overlapping trigger volumes, so two frames pass
  // before the caller looks.
  void MoveBus(Vec3 to) {
    bus.object.SetPosition(to);
    Step(2);
  }
  std::string Board() const { return hud->Electronicdiplay->text; }

  // Member initialisers run before the constructor's body, so the bus already exists when the body
  // sets it up.
  VornTraffic& bus = Object::Create("Bus").Add<VornTraffic>();
  std::vector<std::string> deeds;
};

TEST_F(BusStopTest, ABusAtTheStopIsBoardedFromNearbyAndLeftOnlyAtAStop) {
  EXPECT_TRUE(Player().RideTraffic);  // The avatar stands in the stop's volume.
  EXPECT_FALSE(bus.IsRidable());
  MoveBus({2.5f, 0, 0});
  EXPECT_TRUE(bus.IsRidable());
  EXPECT_EQ(Board(), "The bus has arrived at City Hall bus stop.");
  EXPECT_EQ(Player().traffic.Get(), &bus.object);

  // 3.5 units is too far; 2.5 is near enough.
  MoveBus({3.5f, 0, 0});
  // The bus's box begins at x 2.85, still inside the stop's reach of 3, so only the distance to
  // the avatar refuses the ride.
  Player().rideOn();
  EXPECT_FALSE(Player().lockMove);
  MoveBus({2.5f, 0, 0});
  bus.object.SetRotation(Euler(0, 90, 0));
  // Half a turn from the bus's 90, so the check below fails unless boarding turns the camera.
  camera->SetCameraValue(-90);
  Player().rideOn();
  Step();
  EXPECT_TRUE(Player().lockMove);
  const Vec3 looking = camera->object.Forward(), driving = bus.object.Forward();
  EXPECT_GT(glm::dot(glm::normalize(Vec2(looking.x, looking.z)), Vec2(driving.x, driving.z)), 0.95f)
      << "the camera turns to look the way the bus drives";
  EXPECT_EQ(bus.GetOwner(), Player().object.name);
  EXPECT_THAT(deeds, testing::ElementsAre("C1"));

  // Between stops the rider stays on; at the next stop it gets off.
  MoveBus({30, 0, 0});
  EXPECT_FALSE(bus.IsRidable());
  EXPECT_EQ(Board(), "The bus has left City Hall bus stop.");
  // Leaving the stop clears this even with the rider aboard, and the rideOff below then changes
  // nothing.
  EXPECT_EQ(Player().traffic.Get(), nullptr);
  Player().rideOff();
  EXPECT_TRUE(Player().lockMove);
  // The same stop serves as the next one.
  MoveBus({1, 0, 0});
  Player().rideOff();
  Step();
  EXPECT_FALSE(Player().lockMove);
  EXPECT_FALSE(bus.GetRideState());
  // Neither the refused rideOff nor the real one adds a deed.
  EXPECT_THAT(deeds, testing::ElementsAre("C1"));
}

TEST_F(BusStopTest, TheNoticesAreInTheGamesLanguage) {
  Language::code = Language::kKorean;
  MoveBus({2.5f, 0, 0});
  EXPECT_EQ(Board(), "시청 정류장에 버스가 도착했습니다.");
  MoveBus({30, 0, 0});
  EXPECT_EQ(Board(), "시청 정류장에서 버스가 떠납니다.");
}

TEST_F(BusStopTest, APlayerStandingInAMovingCarsVolumeMovesWithItUntilItStepsOut) {
  Object& car = Object::Create("Car");
  car.SetPosition({-10, 0, -6});
  car.Add<BoxCollider>(Vec3(4, 3, 4), Vec3(0, 1.5f, 0)).SetTrigger(true);
  car.Add<CarRideSystem>();
  car.SetPosition({0, 0, -1});  // Around the avatar, which stands on the origin.
  Step(2);
  for (int frame = 0; frame < 5; ++frame) {
    // Taken afresh each frame, so every single step must carry the avatar, not just the sum of
    // 1.25 units.
    const Vec3 before = Position();
    car.SetPosition(car.Position() + Vec3(0.25f, 0, 0));
    Step();
    EXPECT_NEAR(Position().x - before.x, 0.25f, 1e-3f) << frame;
  }

  // Out of the volume, the avatar stays behind.
  Player().object.SetPosition({-6, 0, 0});
  Step(2);
  // The car's volume now spans x -0.75 to 3.25, well clear of the avatar at -6.
  const float left = Position().x;
  car.SetPosition(car.Position() + Vec3(1, 0, 0));
  Step(2);
  EXPECT_NEAR(Position().x, left, 1e-3f);
}

}  // namespace
}  // namespace vorn
