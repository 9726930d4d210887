/*
 * Runs small interface and motion components frame by frame and compares them with values worked
 * out by hand. Each test makes only the component it needs, steps or passes time, then reads the
 * transform, colour or event text that results. A few tests set static state shared by the whole
 * program, and they put it back before they end.
 */
#include <gmock/gmock.h>

#include "core/permissions.h"
#include "platform/device/system_prompts.h"
#include "scenes/kit/kit.h"
#include "support/scene_test.h"
#include "support/ui_driver.h"
#include "ui/effects/motion_effects.h"
#include "ui/effects/pop_up_effect.h"
#include "ui/effects/ui_animation_efx.h"
#include "ui/minimap/minimap.h"
#include "ui/widgets/billboards.h"
#include "ui/widgets/inputs.h"

namespace vorn {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using EffectsTest = SceneTest;

// SizeUp climbs by 0.1 to 1.2 and settles by 0.04 a frame. Fold climbs by 0.25 to 1.25 and falls
// by 0.05, and Rotate climbs by 7 degrees to 35 and falls by 5. Most cases are hidden before they
// have finished, so the last check shows that hiding restores the resting value.
TEST_F(EffectsTest, APopUpTakesItsStepsAndIsPutRightWhenHidden) {
  const struct {
    int effect;
    float (*read)(Object&);
    std::vector<float> steps;
  } cases[] = {{PopUpEffect::SizeUp,
                [](Object& it) { return it.LocalScale().y; },
                {0.8f, 0.9f, 1, 1.1f, 1.2f, 1.16f, 1.12f, 1.08f, 1.04f, 1}},
               {PopUpEffect::Fold, [](Object& it) { return it.LocalScale().x; }, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.2f}},
               {PopUpEffect::AlphaFade, [](Object& it) { return it.Get<Picture>()->color.a; }, {0.1f, 0.2f, 0.3f}},
               {PopUpEffect::Rotate, [](Object& it) { return it.EulerAngles().z; }, {7, 14, 21, 28, 35, 30}}};
  for (const auto& [effect, read, steps] : cases) {
    Object& element = Make<Picture>().object;
    // Has to be read before the effect is added, since the effect changes this very value.
    const float atRest = read(element);
    element.Add<PopUpEffect>(effect);
    std::vector<float> seen;
    while (seen.size() < steps.size()) Step(), seen.push_back(read(element));
    EXPECT_THAT(seen, Pointwise(FloatNear(1e-3f), steps));
    element.SetActive(false);
    EXPECT_EQ(read(element), atRest);
  }
}

TEST_F(EffectsTest, ALoopingTweenRestsForItsDelay) {
  Object& element = Make<UIAnimationEfx>([](UIAnimationEfx& it) {
                      it.efx = UIAnimationEfx::Position;
                      it.position = {Curve::Linear(0, 0, 2, 1), {}, kRight, true, 2, 2};
                    }).object;
  // The samples fall at 0.5, 1.1, 2.9 and 3.5 seconds. The move takes about one second and then
  // rests for two, so the last sample is halfway through the second pass.
  for (const auto& [seconds, x] : {std::pair{0.5f, 0.5f}, {0.6f, 1}, {1.8f, 1}, {0.6f, 0.5f}}) {
    Pass(seconds);
    EXPECT_NEAR(element.LocalPosition().x, x, 0.08f);
  }
}

TEST_F(EffectsTest, ASlideEndsAtItsEndOrGoesBack) {
  for (const bool repeated : {false, true}) {
    const Object& element = Make<KeyFrameUI>([&](KeyFrameUI& it) {
                              it.object.Add<UiRect>();
                              it.end = {100, 0};
                              it.repeated = repeated;
                            }).object;
    // The first step of 10 has already been taken here. Twelve more make thirteen: the plain slide
    // stops at 100 on the tenth, while the repeated one spends the last three going back to 70.
    EXPECT_FLOAT_EQ(element.LocalPosition().x, 10);
    Step(12);
    EXPECT_NEAR(element.LocalPosition().x, repeated ? 70 : 100, 1e-3f);
  }
}

TEST_F(EffectsTest, APopUpSnapsToTheCamerasQuarterTurns) {
  Object& eye = Make<Camera>([](Camera& camera) { camera.object.tag = Camera::kMainTag; }).object;
  Object& popUp = Make<PopUpLookRotation>().object;
  // Each angle goes to the nearest multiple of 90, and an exact half goes down: 45 gives 0 and 135
  // gives 90. One degree more tips each upward, and 316 wraps round to 0 rather than 360.
  for (const auto& [camera, snapped] :
       {std::pair{Vec3(45, 135, 315), Vec3(0, 90, 270)}, {{46, 136, 316}, {90, 180, 0}}}) {
    eye.SetEulerAngles(camera);
    Step(2);
    EXPECT_EQ(popUp.EulerAngles(), snapped);
  }
}

TEST_F(EffectsTest, TurnersFaceOrCopyTheirTargetsAndRestWithoutOne) {
  Object& eye = Make<Camera>([](Camera& camera) { camera.object.tag = Camera::kMainTag; }).object;
  Object& lead = Object::Create("Lead");
  lead.SetPosition({0, 0, 10});
  lead.SetEulerAngles({0, 30, 0});
  eye.SetPosition({-10, 0, 0});
  // A static target that outlives this test's scene, which is why it is cleared at the end.
  BillboardFor3DUI::purchaseExplorer = lead;
  // The component shares its name with the maths function.
  auto& looking = Make<class LookRotation>([&](class LookRotation& it) { it.target = lead; });
  auto& copying = Make<TargetRotation>([&](TargetRotation& it) { it.target = lead; });
  const Object& facing = Make<LookRotationMain>().object;
  const Object& board = Make<BillboardFor3DUI>().object;
  const Object& copied = copying.object;
  Step(2);
  EXPECT_NEAR(glm::distance(looking.object.Forward(), kForward), 0, 1e-4f);
  // The camera is at x -10 and this object at the origin, so facing it means looking along minus
  // x.
  EXPECT_NEAR(glm::distance(facing.Forward(), -kRight), 0, 1e-4f);
  for (const Object* follower : {&copied, &board}) {
    EXPECT_NEAR(glm::distance(follower->EulerAngles(), Vec3(0, 30, 0)), 0, 1e-3f);
  }

  // Followers may outlive their target. One frame after it goes, both have switched themselves
  // off.
  lead.DestroyNow();
  Step();
  EXPECT_FALSE(looking.Enabled());
  EXPECT_FALSE(copying.Enabled());
  BillboardFor3DUI::purchaseExplorer = nullptr;
}

TEST_F(EffectsTest, AWebFieldLetsGoAfterATapAndTheEditGuardCounts) {
  Object& canvas = CityCanvas("Canvas");
  int done = 0;
  Button& ok = Tappable(Place(Box(canvas, "Done", kWhite), Anchor::TopLeft, {}, Vec2(88)).object);
  ok.onClick.Connect(*this, [&] { ++done; });
  Picture& box = Place(Box(canvas, "Web field", kWhite), Anchor::Centre, {}, {400, 88});
  box.blocksRays = true;
  Object& frame = box.object;
  auto& field = frame.Add<WebGLNativeInputField>();
  field.label = Stretch(Body(frame, Verbatim("Hello")));
  field.m_DialogDone = ok;
  Tap("Web field");
  // The field gives up the selection a frame after the tap and fires its done button by itself, as
  // nothing here taps that button.
  Step();
  EXPECT_FALSE(Widgets::Selected());
  EXPECT_EQ(done, 1);

  // The count is static and may not start at zero, so the checks compare it with this value.
  const int before = DisableOnEditView::OnEdit;
  Object& view = Make<DisableOnEditView>().object;
  EXPECT_EQ(DisableOnEditView::OnEdit, before + 1);
  view.SetActive(false);
  EXPECT_EQ(DisableOnEditView::OnEdit, before);
}

TEST_F(EffectsTest, ALatchAlternatesUnlessInputIsOff) {
  std::string heard;
  auto& latch = Tappable<IButton>(Box(CityCanvas("Canvas"), "Latch", kWhite).object);
  latch.onDown.Connect(*this, [&] { heard += "."; });
  latch.onToggleDown.Connect(*this, [&] { heard += "v"; });
  latch.onToggleUp.Connect(*this, [&] { heard += "^"; });
  Tap("Latch");
  const Vec2 place = FindWidget("Latch")->screenRect.Center();
  auto& module = Make<VornInputModule>();
  TapAt(place);
  module.ProcessToggle();
  TapAt(place);
  // A heard tap gives a dot and then v or ^ in turn. Three taps give only two such pairs, so one
  // was dropped, and it did not flip the latch, or the second mark would be v again.
  EXPECT_EQ(heard, ".v.^");
}

TEST_F(EffectsTest, TheFollowerKnowsWhereItIsOnTheGlobe) {
  auto& follower = Make<MinimapCameraController>();
  follower.SetGeographicCoordinatesBase(37, 127);
  follower.SetMainTarget(Object::Create("Root").AddChild("Walker", {500, 9, 250}));
  Step();
  // A thousand units make one degree: x 500 adds 0.5 to the latitude and z 250 adds 0.25 to the
  // longitude. The walker's height of 9 is not passed on to the follower.
  EXPECT_EQ(follower.GetGeographicCoordinates(), Vec2(37.5f, 127.25f));
  EXPECT_EQ(follower.object.Position().y, 0);
}

TEST_F(EffectsTest, PermissionAnswersGoToTheLastCallbackNamed) {
  DevicePermissions::refused = {"camera"};
  std::string heard;
  Permissions::Instance().CheckPermission("storage", {*this, [&] { heard += "first"; }});
  Permissions::Instance().CheckPermission(
      "camera", {*this, [&](const std::string& name, bool granted) { heard += name + (granted ? "+" : "-"); }});
  Permissions::Instance().RequestPermission(
      "camera", 1, {*this, [&](const std::vector<PermissionData>& all) { heard += all.at(0).granted ? "yes" : "no"; }});
  Step();
  // The storage answer arrives only at the step, after the second check has replaced the first
  // callback, so "first" is never heard. The request's list callback is separate from the one for
  // single answers and receives its own result.
  EXPECT_EQ(heard, "storage+camera-no");
  DevicePermissions::refused.clear();
}

}  // namespace
}  // namespace vorn
