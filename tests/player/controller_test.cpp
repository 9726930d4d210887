/*
 * Drives a spawned avatar through simulated frames and checks how far it walks, how high it leaps,
 * how long its potions last and what it sits on or rides. Input goes in as key presses, the HUD's
 * jump event or direct calls on the player; then frames run, and position, animator parameters and
 * quest reports are read back. The clock is shared state: measuring a speed or a leap also
 * advances game time, which later waits in the same test have to allow for.
 */
#include <gmock/gmock.h>

#include "core/game_events.h"
#include "map/rides/chair_object.h"
#include "map/rides/rides.h"
#include "player/avatars/pedestrian_spawner.h"
#include "player/control/mobile_vorn_player.h"
#include "player/control/planes.h"
#include "player/control/rideable.h"
#include "player_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class ControllerTest : public PlayerTest {
 protected:
  ControllerTest() {
    Spawn();
    GameEvents::OnQuestUpdate.Connect(*this, [this](const std::string& type, int number, const std::string& target) {
      // Joined without separators: type C, number 3 and an empty target give "C3", and boarding a
      // plane gives "C2flightVehicle".
      deeds.push_back(fmt::format("{}{}{}", type, number, target));
    });
  }

  /// In units a second.
  float WalkingSpeed() {
    // The distance covered in one second is the speed. The measurement uses up that second, so
    // tests of a duration must count it.
    const Vec3 start = Position();
    Hold(Key::W, 1);
    return glm::distance(start, Position());
  }
  /// How much higher the avatar gets from a press now. Frames are short, so that their length hardly counts.
  float Leap() {
    const float start = Position().y;
    hud->onJumpPressed();
    // One frame runs before the first check. A press that lifts nothing therefore ends the loop
    // after that frame, with a rise of about zero or less.
    do {
      Runtime::Step(0.002f);
    } while (Player().velocity.y > 0);
    return Position().y - start;
  }
  float Scale() const { return Player().object.WorldScale().y; }
  bool ShowsBuff() const { return hud->portrait->buff.buffImage->object.ActiveSelf(); }

  std::vector<std::string> deeds;
};

TEST_F(ControllerTest, WalksAtTwoUnitsASecondAsTheCameraSeesIt) {
  // At yaw 90 the camera's forward is the world's right, so W must lead along kRight, and D, the
  // camera's right, along -kForward.
  const std::tuple<float, Key, Vec3> cases[] = {
      {0, Key::W, kForward}, {0, Key::Left, -kRight}, {90, Key::W, kRight}, {90, Key::D, -kForward}};
  for (const auto& [yaw, key, way] : cases) {
    camera->SetCameraValue(yaw);
    // Taken anew in each round, because the avatar walks on from where the previous case left it.
    const Vec3 start = Position();
    Hold(key, 1);
    EXPECT_LT(glm::distance(Position(), start + way * 2.0f), 0.01f);
    EXPECT_LT(Angle(Player().object.Forward(), way), 0.1f);
    EXPECT_EQ(Parameter("MoveSpeed"), 0);
  }
}

TEST_F(ControllerTest, TheSecondJumpComesHalfASecondAfterTheFirstAndThereIsNoThird) {
  EXPECT_NEAR(Leap(), 0.65f, 0.01f);  // At the top after 0.36 s.
  EXPECT_TRUE(Parameter("jumping"));
  // Only about 0.36 s have passed since the first press, so this one is refused and the avatar
  // keeps falling.
  PressJump();
  EXPECT_LT(Player().velocity.y, 0);
  // 0.36 + 0.14 makes the half second after which the second jump is granted.
  Pass(0.14f);
  EXPECT_NEAR(Leap(), 0.65f, 0.01f);
  Pass(0.2f);
  PressJump();
  EXPECT_LT(Player().velocity.y, 0);
  // Four presses, two reports: a refused press is not counted.
  EXPECT_THAT(deeds, ElementsAre("C3", "C3"));
  Pass(1);
  EXPECT_NEAR(Position().y, 0, 0.01f);
  EXPECT_FALSE(Parameter("jumping"));
}

TEST_F(ControllerTest, AMenuStopsTheWalkAndTheJump) {
  InputFeed::KeyPress(Key::W, true);
  Step(2);
  PressJump();
  // W stays down from here on, so it is the menu state alone that stops the walk.
  hud->currentState = FunctionalState::eChat;
  const Vec3 stop = Position();
  Step();
  EXPECT_LT(Position().y, stop.y);
  Pass(2);
  // Taking the height out of the stopping point gives the spot right below it: the avatar drops
  // straight down without drifting on.
  EXPECT_LT(glm::distance(Position(), stop * Vec3(1, 0, 1)), 0.01f);
  EXPECT_EQ(Parameter("MoveSpeed"), 0);
  EXPECT_FALSE(Parameter("jumping"));
}

TEST_F(ControllerTest, AForcedMoveLocksOutTheNextButNotTheWalk) {
  registry->SetPlayerPosition(2);
  EXPECT_FALSE(Player().lockMove);
  registry->SetPlayerPosition(1);
  // Comes while the move to place 1 still holds the lock, so it has no effect and the avatar stays
  // at that place.
  Player().MovePlayerForce({1, 0, 1});
  Step(5);
  EXPECT_EQ(Position(), Vec3(29.4f, 0, 115));
  Player().MovePlayerForce({}, Euler(0, 90, 0));
  Step(6);
  Player().LockMove();
  EXPECT_NEAR(WalkingSpeed(), 2, 0.01f);
}

TEST_F(ControllerTest, TheSpeedPotionLastsThreeMinutesBesideAnotherOrForEver) {
  Player().SetMovementSpeed(2.5f, 180);
  EXPECT_FALSE(ShowsBuff());
  Player().SetGiantValue(1, 10);
  // 178 s and the second spent measuring make 179, still within the 180. Another 1.1 s leads to
  // 180.1, and the speed is back at 2.
  Pass(178);
  EXPECT_NEAR(WalkingSpeed(), 2.5f, 0.01f);
  Pass(1.1f);
  EXPECT_NEAR(WalkingSpeed(), 2, 0.01f);
  Player().SetMovementSpeed(3, 1);
  // A negative duration means no end. The potion before it had one second to run, and that old
  // timer must not take the new speed away.
  Player().SetMovementSpeed(4, -1);
  Pass(2);
  EXPECT_NEAR(WalkingSpeed(), 4, 0.01f);
}

TEST_F(ControllerTest, TheJumpPotionHalvesGravityAndLastsThreeMinutes) {
  int effects = 0;
  RPCManager::Inst()->onPlayParticleEfx.Connect(*this, [&](int index, Vec3) { effects += index == 1; });
  // Noted before the potion is taken, because the leaps below use up time of their own and the
  // buff is checked at fixed moments after the start.
  const double start = Time::Now();
  Player().SetJumpValue(2.5f, 180);
  EXPECT_NEAR(Leap(), 0.65f * 2.5f * 2.5f * 2, 0.02f);
  // The second leap gains one factor of 2.5 instead of two: 0.65 × 2.5 × 2 = 3.25 units, against
  // 8.125 for the first.
  EXPECT_NEAR(Leap(), 0.65f * 2.5f * 2, 0.02f);
  Pass(1);
  PressJump();  // Long after the delay, but still in the air.
  EXPECT_EQ(effects, 2);

  Pass(static_cast<float>(start + 90.1 - Time::Now()));
  // A smooth countdown would stand at 89.9 / 180, about 0.4994, by now. Exactly 0.5 means that the
  // picture moves in steps.
  EXPECT_FLOAT_EQ(hud->portrait->buff.buffImageMask->fillAmount, 0.5f);
  Pass(89.8f);
  EXPECT_TRUE(ShowsBuff());
  Pass(0.2f);
  EXPECT_FALSE(ShowsBuff());
  EXPECT_NEAR(Leap(), 0.65f, 0.01f);
}

TEST_F(ControllerTest, TheFlyPotionSinksATenthOfAUnitASecond) {
  Player().SetFlyValue(2.5f, 180);
  // The rise has normal gravity, so 0.65 × 6.25 gives about 4.06 units, half of what the jump
  // potion reaches.
  EXPECT_NEAR(Leap(), 0.65f * 2.5f * 2.5f, 0.02f);
  const float top = Position().y;
  Pass(10);
  EXPECT_NEAR(top - Position().y, 1, 0.01f);
}

TEST_F(ControllerTest, SizePotionsEndOrAreReplacedAndTakeTheWideZoomWithThem) {
  Player().SetGiantValue(1, 180);
  camera->UpdateZoom(-1);
  Pass(179.9f);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(camera->targetScale, 5);
  Pass(0.2f);
  EXPECT_FLOAT_EQ(Scale(), 0.33f);
  EXPECT_EQ(camera->targetScale, 2);

  Player().SetGiantValue(1, -1);
  // Replaces a size that had no end of its own, and the zoom limit goes back to 2 with it.
  Player().SetGiantValue(0.1f, 5);
  EXPECT_FLOAT_EQ(Scale(), 0.1f);
  EXPECT_EQ(camera->kUpperBoundScaleFactor(), 2);
  Player().SetJumpValue(2.5f, 180);
  EXPECT_FLOAT_EQ(Scale(), 0.33f);
  // Outlasts the five seconds of the shrinking potion, whose timer must not end the high jump that
  // replaced it.
  Pass(6);
  EXPECT_EQ(Player().moveState, MainVornPlayer::MoveState::HighJump);
}

TEST_F(ControllerTest, ANewBodyTakesOverTheCameraAndEndsTheOldOnesPotion) {
  Player().SetFlyValue(2.5f, 180);
  Player().object.DestroyNow();
  EXPECT_FALSE(ShowsBuff());
  EXPECT_EQ(registry->GetUserName(), "empty");
  // There is no avatar to jump at this point; the press must pass without effect.
  PressJump();

  registry->MakeSinglePlayAvatar(UserAvatarData{5, {{0, 2}}}, {3, 0, 0}, {});
  Step();
  EXPECT_EQ(registry->playerList.size(), 1);
  EXPECT_EQ(registry->GetUserName(), "Mina");
  EXPECT_EQ(registry->GetUserAvatar().charType, 5);
  EXPECT_EQ(registry->GetUserAvatar().customCfg[0].partDetails, 2);
  EXPECT_NEAR(camera->object.Position().x, 3, 1e-4f);
}

TEST_F(ControllerTest, EveryTypeHasItsTemplates) {
  // The numbers sit at the edges: 8 to 23 have templates of their own, while -1, 7 and 24 fall
  // back to "Human".
  const std::pair<int, const char*> cases[] = {{-1, "Human"},
                                               {7, "Human"},
                                               {8, "OriginAvatar/VornMan"},
                                               {13, "OriginAvatar/VornVacationWoman"},
                                               {16, "OriginAvatar/VornWinterMan"},
                                               {23, "OriginAvatar/VornKingWoman"},
                                               {24, "Human"}};
  for (const auto& [type, path] : cases) {
    EXPECT_EQ(AvatarPath(CharacterTypes(type)), path);
    EXPECT_TRUE(Templates::Find(path) && Templates::Find(std::string("MyWorld/") + path)) << path;
  }
}

TEST_F(ControllerTest, JumpTakesTheNearerChairAndOnlyTheStickLeavesIt) {
  // The nearest seat, 0.3 away, is made second, so picking simply the first or the last one would
  // fail.
  for (const float x : {0.45f, -0.3f, 0.9f}) {
    Object& seat = Block({x, 0.1f, 0}, Vec3(0.1f));
    seat.Get<Collider>()->SetTrigger(true);
    seat.Add<ChairObject>().rot = {10, 90, 0};
  }
  InputFeed::KeyPress(Key::W, true);
  PressJump();
  InputFeed::KeyPress(Key::W, false);
  Pass(1);
  // A press while seated must not make the sitter stand up.
  PressJump();
  EXPECT_TRUE(Player().SIT());
  EXPECT_EQ(Position(), Vec3(-0.3f, 0.1f, 0));
  EXPECT_LT(Angle(Player().object.Rotation(), Euler(10, 90, 0)), 0.1f);
  EXPECT_TRUE(deeds.empty());

  Player().SetEmotionValue(1);
  Pass(4);
  EXPECT_EQ(Player().animator->StateName(), "Sit");

  Hold(Key::W, kFrame);
  EXPECT_FALSE(Player().SIT());
  EXPECT_EQ(Player().animator->StateName(), "Idle");
  // Standing up drops the seat's tilt of 10 degrees but keeps the turn of 90.
  EXPECT_LT(Angle(Player().object.Rotation(), Euler(0, 90, 0)), 0.1f);
}

TEST_F(ControllerTest, AMovingSeatCarriesTheSitterUntilTheStickLiftsThem) {
  Object& cabin = Block({0.2f, 0.1f, 0}, Vec3(0.1f));
  cabin.Get<Collider>()->SetTrigger(true);
  cabin.Add<DynamicChairObject>();
  auto& turn = cabin.Add<RotateObject>();
  turn.rotateAxis = kUp;
  PressJump();
  ASSERT_TRUE(Player().SIT());
  const Vec3 seated = Position();
  cabin.SetPosition({1, 0.1f, 0});
  Step(2);
  EXPECT_NEAR(Position().x - seated.x, 0.8f, 0.01f) << "the seat left its sitter behind";

  Pass(1);
  Hold(Key::W, kFrame);
  // The avatar got up near x = 1. If it were still tied to the seat, it would be carried past 1.5.
  cabin.SetPosition({2, 0.1f, 0});
  Step(2);
  EXPECT_LT(Position().x, 1.5f);
}

// A flying vehicle that is in the air until a test sets landed, which decides whether its rider
// may get off.
struct Plane : Component, OwnVehicle {
  Vec3 GetRidePos() const override { return kUp; }
  void rideOn() override {}
  void rideOff() override {}
  Kind GetKind() const override { return Kind::Flight; }
  bool IsOnGround() const override { return landed; }
  bool landed = false;
};

// Keeps the name it is given as owner, so that a test can see who boarded. Clearing atStop makes
// it refuse riders.
struct Bus : Component, PublicTransport {
  Vec3 GetRidePos() const override { return kUp; }
  void rideOn() override {}
  void rideOff() override {}
  bool IsRidable() const override { return atStop; }
  void SetOwner(const std::string& name, Object&) override { rider = name; }
  bool atStop = true;
  std::string rider;
};

TEST_F(ControllerTest, TheOwnVehicleIsBoardedWithinTwoUnitsAndLeftOnlyOnTheGround) {
  Plane& plane = Make<Plane>();
  OwnVehicle::summoned = plane.object;
  // 2.01 and then 1.99 lie on either side of the boarding range of two units.
  plane.object.SetPosition({2.01f, 0, 0});
  Player().rideOn();
  EXPECT_FALSE(Player().RideState);
  plane.object.SetPosition({1.99f, 0, 0});
  PressJump();
  Step();
  EXPECT_THAT(deeds, ElementsAre("C2flightVehicle"));
  // The plane has not landed, so this press leaves the rider in the seat, at the plane's position
  // plus GetRidePos().
  PressJump();
  Step();
  EXPECT_EQ(Position(), Vec3(1.99f, 1, 0));
  EXPECT_TRUE(Parameter("Sitdown"));

  plane.landed = true;
  PressJump();
  Step();
  EXPECT_FALSE(OwnVehicle::summoned || Player().lockMove || Parameter("Sitdown"));
  // The rider is set down one unit beside the plane, 1.99 + 1, and on the ground.
  EXPECT_LT(glm::distance(Position(), Vec3(2.99f, 0, 0)), 0.01f);
  EXPECT_EQ(deeds.size(), 1);
}

TEST_F(ControllerTest, LeavingTheBusLeavesTheOwnVehicleAlone) {
  OwnVehicle::summoned = Make<Plane>().object;
  // Far outside the two units, so that rideOn() cannot choose the plane instead of the bus.
  OwnVehicle::summoned->SetPosition({20, 0, 0});
  Bus& bus = Make<Bus>();
  Player().traffic = bus.object;
  Player().rideOn();
  EXPECT_FALSE(Player().isOnBus) << "outside the stop";
  Player().RideTraffic = true;
  Player().rideOn();
  EXPECT_EQ(bus.rider, "Mina");

  bus.atStop = false;
  // Between stops the bus is not ridable, and getting off is refused as well.
  Player().rideOff();
  EXPECT_TRUE(Player().isOnBus);
  bus.atStop = true;
  Player().rideOff();
  Step();
  EXPECT_FALSE(Player().isOnBus || Player().RideState || Player().object.Parent());
  EXPECT_TRUE(OwnVehicle::summoned);
}

TEST_F(ControllerTest, WhoFallsOffTheMapComesDownOnTheRespawnPoint) {
  Object& net = Block({}, {500, 4, 500});
  net.Get<Collider>()->SetTrigger(true);
  net.Add<RespawnTrigger>().height = -8;
  registry->SetSpawnPosition({5, 0, 5});
  // Puts the avatar where it falls; the four seconds cover the drop and the landing at the respawn
  // point.
  Player().MovePlayerForce({70, 0, 0});
  Pass(4);
  EXPECT_LT(glm::distance(Position(), Vec3(5, 0, 5)), 0.01f);
}

// Builds on PlayerTest directly, since ControllerTest would spawn the full player beside this
// avatar.
TEST_F(PlayerTest, TheSimplerControllerJumpsOnceForEachFlagAndOnlyFromTheGround) {
  Object& avatar = *Instantiate("MyWorld/OriginAvatar/VornMan");
  avatar.Add<MobileVornPlayer>();
  Hold(Key::W, 1);
  EXPECT_NEAR(avatar.Position().z, 2, 0.01f);
  hud->IsJump = true;
  Pass(0.55f);
  EXPECT_NEAR(avatar.Position().y, 1.5f, 0.1f);
  // Raised in mid-air, the flag has to wait: 0.3 s later it is still set and the avatar is coming
  // down.
  hud->IsJump = true;
  Pass(0.3f);
  EXPECT_TRUE(hud->IsJump);
  EXPECT_LT(avatar.Position().y, 1.1f);
}

}  // namespace
}  // namespace vorn
