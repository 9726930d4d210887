/*
 * Checks two camera tools against worked numbers. The SimpleCam tests feed keys, wheel and mouse,
 * then read the object, which trails its goal over several frames, or m_TargetCameraState, which
 * shows the goal at once. The CameraRecord tests fill way points, angles and times by hand or
 * through asfd, call Play and sample the camera between steps. Input and Time::scale are shared by
 * the tests, so changes to them are put back.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "support/scene_test.h"
#include "tools/cameras/camera_record.h"
#include "tools/cameras/simple_cam.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kSixty = 1.0f / 60;

class SimpleCamTest : public SceneTest {
 protected:
  // Lets go of keys that a test leaves held, such as W in the wheel test, so they don't reach the
  // next one.
  ~SimpleCamTest() override { InputFeed::ReleaseAll(); }

  static void Frames(int count, float seconds = kSixty) {
    for (int i = 0; i < count; ++i) Runtime::Step(seconds);
  }
  static void Hold(std::initializer_list<Key> keys, bool down) {
    for (const Key key : keys) InputFeed::KeyPress(key, down);
  }

  SimpleCam& cam =
      Make<SimpleCam>([](SimpleCam& made) { made.object.SetLocalPose({1, 2, 3}, Euler(0, 90, 0), Vec3(1)); });
};

TEST_F(SimpleCamTest, KeysFlyAlongTheViewAtTwoToTheBoostUnitsASecond) {
  Frames(1);
  EXPECT_LT(glm::distance(cam.object.Position(), Vec3(1, 2, 3)), 1e-4f) << "switching on does not jump";
  Hold({Key::W}, true);
  Frames(60);
  Hold({Key::W}, false);
  // These frames let the object catch up with its goal after the release. The boost of 3.5 gives
  // 2^3.5 = 11.3 units a second, held for one second.
  Frames(60);
  // Facing +x after a quarter turn about y: W flies along x.
  EXPECT_NEAR(cam.object.Position().x - 1, std::pow(2.0f, 3.5f), 0.25f);
  EXPECT_NEAR(cam.object.Position().z, 3, 1e-3f);

  struct Case {
    std::vector<Key> keys;
    float speed;
  };
  // Directions are summed without normalising, so the speed is the length of the sum: W and D give
  // sqrt(2), opposite keys cancel, and Shift multiplies by 10.
  const Case cases[] = {{{Key::W, Key::S}, 0},
                        {{Key::W, Key::D}, std::sqrt(2.0f)},
                        {{Key::A, Key::Q, Key::S}, std::sqrt(3.0f)},
                        {{Key::E, Key::LeftShift}, 10}};
  for (const Case& c : cases) {
    const SimpleCam::CameraState before = cam.m_TargetCameraState;
    for (const Key key : c.keys) InputFeed::KeyPress(key, true);
    Frames(1);
    const SimpleCam::CameraState after = cam.m_TargetCameraState;
    for (const Key key : c.keys) InputFeed::KeyPress(key, false);
    Frames(1);
    const float moved = glm::distance(Vec3(after.x, after.y, after.z), Vec3(before.x, before.y, before.z));
    EXPECT_NEAR(moved, c.speed * std::pow(2.0f, 3.5f) * kSixty, 1e-3f) << c.keys.size() << " keys";
  }
}

TEST_F(SimpleCamTest, TheWheelScalesTheSpeedAndTheBoostHasNoBounds) {
  // Each notch adds 0.2: 3.5 + 0.2 = 3.7, then 3.7 - 20 = -16.3. The speed 2^-16.3 is about
  // 0.000012 units a second, tiny but above zero.
  InputFeed::Wheel(1);
  Frames(2);
  EXPECT_FLOAT_EQ(cam.boost, 3.7f);
  InputFeed::Wheel(-100);
  Frames(2);
  EXPECT_NEAR(cam.boost, -16.3f, 1e-4f);
  const SimpleCam::CameraState before = cam.m_TargetCameraState;
  Hold({Key::W}, true);
  Frames(2);
  EXPECT_GT(cam.m_TargetCameraState.x, before.x) << "slow, but still forwards";
}

TEST_F(SimpleCamTest, TheRightButtonLocksTheCursorAndTurnsByTheCurve) {
  EXPECT_FLOAT_EQ(cam.mouseSensitivityCurve.Evaluate(0.5f), 2.125f);
  EXPECT_FLOAT_EQ(cam.mouseSensitivityCurve.Evaluate(0), 0.5f);
  InputFeed::MousePress(MouseButton::Right, true);
  Frames(1);
  EXPECT_TRUE(Input::CursorLocked());
  const SimpleCam::CameraState rest = cam.m_TargetCameraState;
  Frames(3);
  EXPECT_EQ(cam.m_TargetCameraState.yaw, rest.yaw) << "a mouse at rest turns nothing";
  InputFeed::MouseMotion({3, 4});  // 0.3 and 0.4 on the axes: a movement of 0.5
  Frames(1);
  // The curve is read at the length of the whole movement, 0.5, and its value scales both axes:
  // 0.3 * 2.125 = 0.6375 of yaw.
  EXPECT_NEAR(cam.m_TargetCameraState.yaw - rest.yaw, 0.3f * 2.125f, 1e-4f);
  EXPECT_NEAR(cam.m_TargetCameraState.pitch - rest.pitch, -0.4f * 2.125f, 1e-4f);
  cam.invertY = true;
  InputFeed::MouseMotion({0, 4});
  Frames(1);
  // Both moves count from the same rest state: the first took pitch down by 0.85, and the inverted
  // one adds 0.4 times the curve at 0.4.
  EXPECT_NEAR(cam.m_TargetCameraState.pitch - rest.pitch,
              -0.4f * 2.125f + 0.4f * cam.mouseSensitivityCurve.Evaluate(0.4f), 1e-4f);
  InputFeed::MousePress(MouseButton::Right, false);
  Frames(1);
  EXPECT_FALSE(Input::CursorLocked());
}

TEST_F(SimpleCamTest, StoppedTimeHoldsTheViewAndAnOutsideMoveIsTakenWhenSwitchedOnAgain) {
  Frames(1);
  Time::scale = 0;
  Hold({Key::D}, true);
  Frames(5);
  EXPECT_LT(glm::distance(cam.object.Position(), Vec3(1, 2, 3)), 1e-4f);
  Hold({Key::D}, false);
  Time::scale = 1;
  Frames(1);
  cam.object.SetPosition({50, 0, 0});
  // Switching on again reads the object's pose anew; that is how the outside move gets into the
  // camera's state.
  cam.SetEnabled(false);
  cam.SetEnabled(true);
  Frames(1);
  EXPECT_LT(glm::distance(cam.object.Position(), Vec3(50, 0, 0)), 1e-4f);
}

class CameraRecordTest : public SceneTest {
 protected:
  CameraRecordTest() {
    Object& points = Object::Create("Points");
    for (int i = 0; i < 5; ++i) points.AddChild(fmt::format("P{}", i), {10.0f * i, 0, 0});
    record.root = points;
    record.cam = Object::Create("Camera");
  }

  CameraRecord& record = Make<CameraRecord>();
};

TEST_F(CameraRecordTest, PlaybackMovesFromEachEvenWayPointToTheNextOddOne) {
  record.asfd();
  ASSERT_EQ(record.pos.size(), 5);
  EXPECT_EQ(record.pos[3], Vec3(30, 0, 0));
  // The moves use the entries at even indices. Taking a 9 would make the second move far slower
  // than the four steps expected.
  record.times = {1, 9, 1, 9, 1};
  std::vector<float> xs;
  // Play moves the camera at once by the last frame's length, which this step sets: the first
  // sample is already 2.5.
  Runtime::Step(0.25f);
  record.Play();
  for (int frame = 0; frame < 40; ++frame) {
    xs.push_back(record.cam->Position().x);
    Runtime::Step(0.25f);
  }
  // Four steps of a quarter second take 0 to 1, a pause, a cut to 2, four steps to 3, a pause, the end.
  EXPECT_THAT(std::vector(xs.begin(), xs.begin() + 11),
              ElementsAre(2.5f, 5, 7.5f, 10, 10, 22.5f, 25, 27.5f, 30, 30, 30));
  EXPECT_TRUE(Logged("2\n4\n"));
  EXPECT_EQ(xs.back(), 30) << "way point 4 is never visited";
}

TEST_F(CameraRecordTest, AMoveOvershootsByItsLastStepAndAnglesTurnTheLongWay) {
  record.pos = {{0, 0, 0}, {10, 0, 0}};
  record.rot = {{0, 350, 0}, {0, 10, 0}};
  record.times = {1};
  Runtime::Step(0.3f);
  record.Play();
  for (int frame = 0; frame < 6; ++frame) Runtime::Step(0.3f);
  // After three steps 0.9 is still short of 1, so a fourth takes the fraction to 1.2 and x to 10 *
  // 1.2 = 12.
  EXPECT_NEAR(record.cam->Position().x, 12, 1e-4f) << "four steps of 0.3 s";
  // 350 - 340 * 1.2 = -58, which the object reports as 302.
  EXPECT_NEAR(record.cam->EulerAngles().y, 302, 0.01f);
}

TEST_F(CameraRecordTest, ShortInputsEndEarly) {
  record.pos = {{5, 0, 0}};
  record.Play();
  Runtime::Step(0.1f);
  EXPECT_EQ(record.cam->Position(), Vec3()) << "one way point: nothing to play";

  record.pos = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  record.rot = {{}, {}, {}, {}};
  // The first move reads times[0]. The second needs times[2], so playback ends with the range
  // error that is taken below.
  record.times = {0};
  record.Play();
  EXPECT_EQ(record.cam->Position(), Vec3(1, 0, 0)) << "a move of no time shows its start";
  Runtime::Step(0.1f);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("range")));

  record.root = {};
  EXPECT_THROW(record.asfd(), std::logic_error);
  EXPECT_EQ(record.pos.size(), 4) << "nothing replaced";
}

}  // namespace
}  // namespace vorn
