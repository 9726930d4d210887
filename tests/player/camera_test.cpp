/*
 * Checks the follow camera through real input: turning, pitch limits, zoom, first person and
 * pinching, and also pointing at buildings, movement relative to the camera and throwing a prop.
 * CameraTest spawns the player before each test and reads yaw, pitch and distance from the
 * camera's transform. CityCameraTest adds the pool and the marker template that the building
 * pointer needs.
 */
#include "core/object_pooling_manager.h"
#include "platform/device/screen.h"
#include "platform/physics/rigid_body.h"
#include "player/cameras/real_cam_controller.h"
#include "player/control/movement.h"
#include "player/control/throw_object.h"
#include "player_test.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

// A screen point away from the controls, where a touch turns the camera.
constexpr Vec2 kSky{700, 500};

class CameraTest : public PlayerTest {
 protected:
  explicit CameraTest(const std::string& scene = "Field") : PlayerTest(scene) { Spawn(); }

  // Moves a finger that is already down by the same amount in every frame, the first included.
  static void Swipe(int finger, Vec2 from, Vec2 perFrame, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
      InputFeed::FingerMove(finger, from + perFrame * static_cast<float>(frame));
      Step();
    }
  }
  // The step after the touch lets the camera see the finger before it moves, and the time at the
  // end lets the turn come to rest before angles are read.
  static void Drag(Vec2 perFrame, int frames) {
    InputFeed::FingerDown(0, kSky);
    Step();
    Swipe(0, kSky, perFrame, frames);
    InputFeed::FingerUp(0);
    Pass(1);
  }
  // Gives a signed angle, so a turn to 350 degrees reads as -10.
  float Yaw() const { return DeltaAngle(0, camera->object.EulerAngles().y); }
  float Pitch() const { return DeltaAngle(0, camera->object.EulerAngles().x); }
  // The camera sits behind its parent on the local z axis, so the sign is turned round.
  float Distance() const { return -camera->object.LocalPosition().z; }
};

TEST_F(CameraTest, TheAvatarKeepsItsPlaceOnTheScreenAtUnevenFrames) {
  const Vec3 place = camera->GetCamera()->WorldToScreenPoint(Position());
  InputFeed::KeyPress(Key::D, true);
  hud->onJumpPressed();
  for (int frame = 0; frame < 60; ++frame) {
    // Frames of 50 and 7 milliseconds would make the avatar shake on the screen if it and the
    // camera moved by different clocks.
    Runtime::Step(frame % 3 == 0 ? 0.05f : 0.007f);
    ASSERT_LT(glm::distance(camera->GetCamera()->WorldToScreenPoint(Position()), place), 0.01f);
  }
  // Proves that the avatar really ran; standing still would pass the loop as well.
  EXPECT_GT(Position().x, 2);
}

TEST_F(CameraTest, ADragTurnsAboveItsThresholdAndWithinThePitchLimits) {
  // The threshold applies to each frame: 48 pixels in all turn nothing at 2.4 a frame.
  Drag({2.4f, 0}, 20);
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
  Drag({30, 0}, 1);
  // A pixel turns by 10 * kFrame degrees, so 30 pixels make 5 degrees at sixty frames a second.
  EXPECT_NEAR(Yaw(), 30 * kFrame * 10, 0.05f);
  Drag({0, -6}, 10);
  EXPECT_NEAR(Pitch(), 25, 0.01f);
  // Far more than the range, so the pitch stops at its upper limit of 50; the drag the other way
  // stops at 0.
  Drag({0, -30}, 10);
  EXPECT_NEAR(Pitch(), 50, 0.01f);
  Drag({0, 20}, 20);
  EXPECT_NEAR(Pitch(), 0, 0.01f);
  hud->currentState = FunctionalState::eShop;
  // With the shop open the same drag must leave the camera alone.
  Drag({0, -30}, 10);
  EXPECT_NEAR(Pitch(), 0, 0.01f);
}

TEST_F(CameraTest, TheTurnFollowsItsFingerWhenTheOneOnTheStickLifts) {
  InputFeed::FingerDown(4, Object::FindOfType<Joystick>()->ScreenPointFor({}));
  Step();
  InputFeed::FingerDown(7, kSky);
  Step();
  // The turning finger must be followed by its number, not by its place among the touches, which
  // changes here.
  InputFeed::FingerUp(4);
  Step(2);
  Swipe(7, kSky, {20, 0}, 5);
  EXPECT_GT(Yaw(), 5);
  // Two fingers were down at once, but one held the stick, so this was no pinch.
  EXPECT_NEAR(Distance(), 2, 1e-4f);
}

TEST_F(CameraTest, TheWheelZoomsIntoFirstPersonAndOutAgain) {
  const auto seesAvatar = [&] {
    // First person hides the avatar by taking its layer out of the camera's mask.
    return (camera->GetCamera()->cullingMask & Layers::Bit(Player().object.Layer())) != 0;
  };
  InputFeed::MouseMove(kSky);
  // A notch is half a unit between 2 and 1, and 2 is the farthest. From 1 the next notch goes
  // straight to 0, first person, and one notch back from there lands at 1.5.
  const std::pair<float, float> notchesAndDistances[] = {{-1, 2}, {1, 1.5f}, {-1, 2}, {2, 1}, {1, 0}, {-1, 1.5f}};
  for (const auto& [notches, distance] : notchesAndDistances) {
    InputFeed::Wheel(notches);
    Pass(3);
    EXPECT_NEAR(Distance(), distance, 0.001f);
    EXPECT_EQ(seesAvatar(), distance > 0);
  }
}

TEST_F(CameraTest, ASecondFingerEndsTheTurnAndPinches) {
  InputFeed::FingerDown(0, kSky);
  Step();
  InputFeed::FingerDown(1, kSky + Vec2(100, 0));
  Step();
  // Widens the gap from 100 to 110 pixels, which must change the scale and not the yaw.
  Swipe(0, kSky, {-10, 0}, 1);
  EXPECT_EQ(camera->targetScale, 1);
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
}

struct Marker : BuildingMarker {
  // Counts the call instead of animating, so a test can tell that the marker was started once.
  void StartScaleUpAnimation(Callback<>) override { ++grown; }
  int grown = 0;
};

class CityCameraTest : public CameraTest {
 protected:
  CityCameraTest() : CameraTest("rswScene") {
    Make<ObjectPoolingManager>();
    Templates::Register(BuildingMarker::kTemplate, [](Object& marker) { marker.Add<Marker>(); });
  }
  Object& Building(Vec3 position, float scale) {
    Object& building = Block(position, Vec3(1));
    building.SetLocalScale(Vec3(scale));
    building.SetLayer(Layers::Number("VoxelObject"));
    building.Add<VornVoxelObject>();
    return building;
  }
  void PointAt(const Object& target) {
    // Aims slightly above the building's origin, then allows a few frames for the pointer to
    // notice it.
    InputFeed::MouseMove(Vec2(camera->GetCamera()->WorldToScreenPoint(target.Position() + kUp * 0.2f)));
    Step(3);
  }
};

TEST_F(CityCameraTest, OneMailboxStandsAtTheCornerOfTheBuildingUnderThePointer) {
  Object& left = Building({-3, 0, 6}, 3);
  Object& right = Building({2, 0, 5}, 1);
  PointAt(left);
  const Ref first = camera->pointer.mailBox;
  EXPECT_LT(glm::distance(first->object.Position(), left.Position() + Vec3(7.2f, 0, 7.2f)), 1e-4f);
  EXPECT_EQ(first->object.Get<Marker>()->grown, 1);

  PointAt(right);
  EXPECT_EQ(camera->pointer.mailBox, first) << "back from the pool";
  EXPECT_LT(glm::distance(first->object.Position(), right.Position() - Vec3(2.2f, 0, 2.2f)), 1e-4f);
  const Object* opened = nullptr;
  BuildingMarker::onOpen.Connect(*this, [&](VornVoxelObject& building) { opened = &building.object; });
  first->clickEvent();
  // The reused mailbox must open the building it stands at now, not the one it was first shown
  // for.
  EXPECT_EQ(opened, &right);
}

TEST_F(CameraTest, MovementGoesAlongOneOfTheCamerasAxesInsideItsBorder) {
  Object& root = Object::Create("Root");
  Movement::Inst()->UpdateMove(root, camera->object, 1, 1);
  // Both inputs are given, yet the root moves along forward only. The camera's tilt of 15 degrees
  // shortens the step by its cosine.
  EXPECT_LT(glm::distance(root.Position(), kForward * 5.0f * kFrame * std::cos(15 * kDegToRad)), 1e-5f);
  root.SetPosition({30, 0, 0});
  Movement::Inst()->UpdateMove(root, camera->object, -1, 0);
  // At the border the sideways step is refused as a whole.
  EXPECT_EQ(root.Position().x, 30);
}

TEST_F(CameraTest, AHeldPropIsCarriedAndThrownAwayFromTheCamera) {
  throwObject& prop = Make<throwObject>([&](throwObject& made) {
    made.object.SetPosition({0, 0.9f, 0});
    made.object.Add<SphereCollider>(0.1f);
    made.rb = made.object.Add<RigidBody>();
    made.pickup = made.object;
    made.tempParents = Player().object;
  });
  prop.Grap();
  Step();
  Hold(Key::D, 1);
  // After a second of running the prop has gone the player's two units and kept its height.
  EXPECT_LT(glm::distance(prop.object.Position(), Vec3(2, 0.9f, 0)), 0.05f);
  prop.throwing = true;
  Step(4);
  EXPECT_FALSE(prop.object.Parent());
  // The speed that a force of 2000 gives a unit mass in one fixed step; pushing in a second step
  // would double it.
  EXPECT_NEAR(prop.rb->velocity.z, 2000 * Time::kFixedDelta, 1);
}

}  // namespace
}  // namespace vorn
