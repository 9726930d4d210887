#include "platform/animation/animator.h"
#include "platform/render/light.h"
#include "platform/render/picture_fixture.h"

namespace vorn {
namespace {

/// A body whose arm lifts by a unit a second while it walks, with a cube on the arm and another held beside it.
struct Figure {
  explicit Figure(Vec3 at) { root.SetPosition(at); }

  static AnimatorControllerPtr Walking() {
    static const auto controller = std::make_shared<AnimatorController>(
        AnimatorController{.states = {{"Walk", std::make_shared<AnimationClip>(AnimationClip{
                                                   .length = 2,
                                                   .loop = true,
                                                   .tracks = {{"Arm", {{0, {kUp * 0.0f}}, {2, {kUp * 2.0f}}}}},
                                                   .events = {{0.5f, "Step"}}})}}});
    return controller;
  }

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
    const float lift = 2 * std::fmod(away.animator.NormalizedTime(), 1.0f);
    EXPECT_NEAR(away.arm.LocalPosition().y, 1 + lift, 1e-4f) << "posed for the present moment";
    EXPECT_LT(glm::distance(away.held.Position(), away.arm.Position() + Vec3(0.5f, 0, 0)), 1e-4f);
    EXPECT_TRUE(Near(At(away.held.Position() + Vec3(0.4f, 0, 0)), kRed)) << "the held cube is drawn where the arm is";
    cut.object.DestroyNow();
    seen.root.DestroyNow();
    away.root.DestroyNow();
  }
}

TEST_F(AnimatorSightTest, ABodyWhoseShadowFallsInViewIsPosed) {
  Screen::Open(true);
  auto& sun = Object::Create("Sun").Add<Light>();
  sun.kind = Light::Kind::Sun;
  sun.object.SetEulerAngles(Light::kDaylightEuler);
  Figure beside({20, 0, 0});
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
  away.animator.MeasureReach(true);
  const float before = away.arm.LocalPosition().y;
  Pass(0.5f);
  EXPECT_GT(away.arm.LocalPosition().y, before) << "nothing of it is drawn, so something else may read its bones";
}

}  // namespace
}  // namespace vorn
