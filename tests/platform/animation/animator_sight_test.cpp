/*
 * Checks that an animator skips the posing of a body the camera cannot see, and that the skipping
 * never shows. Each test puts a Figure far to the side, lets time pass, and compares its arm, left
 * at height 1, with the height its clock calls for once a picture needs it. That need may come
 * from a moved camera, even one moved late in the frame, from a picture taken on demand or from a
 * shadow. Where a body has to look as if it had been posed all along, a second Figure in view
 * gives the measure.
 */
#include "platform/animation/animator.h"
#include "platform/render/light.h"
#include "platform/render/picture_fixture.h"

namespace vorn {
namespace {

/// A body whose arm lifts by a unit a second while it walks, with a cube on the arm and another held beside it.
struct Figure {
  explicit Figure(Vec3 at) { root.SetPosition(at); }

  // The arm rises from 0 to 2 units over a loop of 2 seconds, on top of its resting height of 1,
  // so after 1.5 seconds it is at about 2.5. The controller is made once and shared by the
  // figures, so a test that adds a state has to copy it.
  static AnimatorControllerPtr Walking() {
    static const auto controller = std::make_shared<AnimatorController>(
        AnimatorController{.states = {{"Walk", std::make_shared<AnimationClip>(AnimationClip{
                                                   .length = 2,
                                                   .loop = true,
                                                   .tracks = {{"Arm", {{0, {kUp * 0.0f}}, {2, {kUp * 2.0f}}}}},
                                                   .events = {{0.5f, "Step"}}})}}});
    return controller;
  }

  // The order matters: each object is made from the one before it. They belong to the scene and
  // outlive the Figure, so a test that makes new ones destroys the old itself.
  Object& root = Object::Create("Figure");
  Object& arm = root.AddChild("Arm", {0, 1, 0});
  Object& held = arm.AddChild("Held", {0.5f, 0, 0});
  MeshRenderer& armCube = arm.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()));
  MeshRenderer& heldCube = held.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()));
  Animator& animator = root.Add<Animator>(Walking());
  int steps = 0;
};

/// Puts the camera somewhere else in the late hooks of one frame, after the bodies were posed or passed over.
class LateCut : public Component {
 public:
  Ref<Camera> camera;
  std::optional<Vec3> to;

 private:
  void OnLateFrame() override {
    // The exchange empties the target, so the camera is moved in one frame only.
    if (to) camera->object.SetPosition(*std::exchange(to, std::nullopt));
  }
};

using AnimatorSightTest = PictureFixture;

TEST_F(AnimatorSightTest, ABodyOutOfViewKeepsItsClockAndIsPosedTheFrameItComesIntoView) {
  Screen::Open(true);
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "the camera cut in a late hook" : "the camera moved before the frame");
    camera.object.SetPosition({0, 0, -10});
    Figure seen({0, 0, 0});
    Figure away({100, 0, 0});
    away.heldCube.SetMaterial(Unlit(kRed));
    for (Figure* figure : {&seen, &away}) figure->animator.onEvent.Connect(*this, [figure] { ++figure->steps; });
    Pass(1.5f);
    EXPECT_GT(seen.arm.LocalPosition().y, 2.4f);
    EXPECT_EQ(away.arm.LocalPosition().y, 1) << "a body out of view is not posed";
    EXPECT_EQ(away.steps, seen.steps) << "but its clock and its events go on";
    EXPECT_EQ(away.animator.NormalizedTime(), seen.animator.NormalizedTime());

    const Vec3 there{100, 0, -10};
    auto& cut = Make<LateCut>([&](LateCut& it) { it.camera = camera; });
    if (late) {
      cut.to = there;
    } else {
      camera.object.SetPosition(there);
    }
    Step();
    // The fraction of the loop times its 2 units: a normalized time of 1.75 gives 2 * 0.75 = 1.5.
    // Whole loops drop out.
    const float lift = 2 * std::fmod(away.animator.NormalizedTime(), 1.0f);
    EXPECT_NEAR(away.arm.LocalPosition().y, 1 + lift, 1e-4f) << "posed for the present moment";
    EXPECT_LT(glm::distance(away.held.Position(), away.arm.Position() + Vec3(0.5f, 0, 0)), 1e-4f);
    // The point lies 0.5 + 0.4 = 0.9 beside the arm, still on the red cube but past the arm's own.
    EXPECT_TRUE(Near(At(away.held.Position() + Vec3(0.4f, 0, 0)), kRed)) << "the held cube is drawn where the arm is";
    // The next round puts its figures in the same places, so this one's have to go first.
    cut.object.DestroyNow();
    seen.root.DestroyNow();
    away.root.DestroyNow();
  }
}

TEST_F(AnimatorSightTest, ABodyStoppedOutOfViewStandsAsItDidWhenItStopped) {
  Screen::Open(true);
  camera.object.SetPosition({0, 0, -10});
  Figure away({100, 0, 0});
  Pass(1.5f);
  EXPECT_EQ(away.arm.LocalPosition().y, 1);
  // At this moment the arm still has the height it started with, since no pose was made out of
  // view. The pose it missed has to be made up later, although the animator is off by then.
  away.animator.SetEnabled(false);
  const float lift = 2 * std::fmod(away.animator.NormalizedTime(), 1.0f);
  camera.object.SetPosition({100, 0, -10});
  Pass(0.5f);
  EXPECT_NEAR(away.arm.LocalPosition().y, 1 + lift, 1e-4f);
}

TEST_F(AnimatorSightTest, APictureOnDemandFromAnIdleCameraShowsTheBodyPosed) {
  Screen::Open(true);
  Figure away({100, 0, 0});
  away.heldCube.SetMaterial(Unlit(kRed));
  Pass(1.5f);
  // Makes sure that the body is still unposed, otherwise the picture below would prove nothing.
  ASSERT_EQ(away.arm.LocalPosition().y, 1);

  auto& still = Object::Create("Still camera").Add<Camera>();
  // A disabled camera draws nothing by itself, so only the RenderToImage call can bring about the
  // pose.
  still.SetEnabled(false);
  still.object.SetPosition({100, 0, -10});
  still.orthographic = true;
  still.orthographicSize = 4;
  still.background = Camera::Background::Color;
  const Image picture = still.RenderToImage(Screen::Size());
  const float lift = 2 * std::fmod(away.animator.NormalizedTime(), 1.0f);
  EXPECT_NEAR(away.arm.LocalPosition().y, 1 + lift, 1e-4f);
  const Vec3 pixel = still.WorldToScreenPoint(away.held.Position() + Vec3(0.4f, 0, 0));
  EXPECT_TRUE(Near(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor(), kRed));
}

TEST_F(AnimatorSightTest, ABodyThatChangesStateOutOfViewFadesFromWhereItWouldHaveStood) {
  Screen::Open(true);
  Figure seen({0, 0, 0});
  Figure away({100, 0, 0});
  // Its single key adds nothing to the arm, so in this state the arm comes back to height 1.
  const auto resting = std::make_shared<AnimationClip>(AnimationClip{.tracks = {{"Arm", {{0, {}}}}}});
  for (Figure* figure : {&seen, &away}) {
    // A copy, because adding the state to the shared controller would change it for the other
    // figures too.
    auto controller = std::make_shared<AnimatorController>(*Figure::Walking());
    controller->states.push_back({"Rest", resting});
    figure->animator.SetController(std::move(controller));
  }
  Pass(1.5f);
  ASSERT_EQ(away.arm.LocalPosition().y, 1);
  for (Figure* figure : {&seen, &away}) figure->animator.Play("Rest", 0, 1);
  // A quarter of the way through the one-second fade, where the starting pose still counts for
  // most of the height.
  Pass(0.25f);
  ASSERT_TRUE(away.animator.IsFading());

  // One picture that shows both.
  camera.orthographicSize = 60;
  // Halfway between the figures, 50 units from each.
  camera.object.SetPosition({50, 0, -10});
  Step();
  EXPECT_GT(seen.arm.LocalPosition().y, 2) << "still near the walk's lifted arm";
  // A fade from the arm's unposed height of 1 would leave it clearly lower than the figure that
  // was in view throughout.
  EXPECT_NEAR(away.arm.LocalPosition().y, seen.arm.LocalPosition().y, 1e-4f) << "not from its pose of long ago";
}

TEST_F(AnimatorSightTest, ABodyWhoseShadowFallsInViewIsPosed) {
  Screen::Open(true);
  auto& sun = Object::Create("Sun").Add<Light>();
  sun.kind = Light::Kind::Sun;
  sun.object.SetEulerAngles(Light::kDaylightEuler);
  Figure beside({20, 0, 0});
  // The body stays out of view in both rounds, and only the sun's shadows change. Without them it
  // is not posed, with them it is, because its shadow reaches into the picture.
  for (const auto [shadows, posed] : {std::pair{Shadows::None, false}, {Shadows::Soft, true}}) {
    sun.shadows = shadows;
    const float before = beside.arm.LocalPosition().y;
    Pass(0.5f);
    EXPECT_EQ(beside.arm.LocalPosition().y != before, posed) << static_cast<int>(shadows);
  }
}

TEST_F(AnimatorSightTest, WithNothingDrawnOrNothingBelowToDrawEveryBodyIsPosed) {
  Figure away({100, 0, 0});
  Pass(0.5f);
  EXPECT_GT(away.arm.LocalPosition().y, 1.4f) << "no screen is open";

  Screen::Open(true);
  away.armCube.SetEnabled(false);
  away.heldCube.SetEnabled(false);
  // The renderers were switched off after the reach was first taken, so it is measured again
  // before the next frames.
  away.animator.MeasureReach(true);
  const float before = away.arm.LocalPosition().y;
  Pass(0.5f);
  EXPECT_GT(away.arm.LocalPosition().y, before) << "nothing of it is drawn, so something else may read its bones";
}

}  // namespace
}  // namespace vorn
