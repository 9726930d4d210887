/*
 * Plays small controllers on a figure with a single arm, lets simulated time pass, and reads back
 * the state name and the arm's height. The arm rests at height 10 and a clip's offset is added to
 * that rest, so an expected height is 10 plus the offset, scaled by any fade in progress. The
 * tests change parameters, triggers or states first and then step, because the pose is read only
 * after time has moved.
 */
#include "platform/animation/animator.h"

#include "support/scene_test.h"

namespace vorn {
namespace {

using Kind = AnimatorController::Parameter::Kind;
using Check = AnimatorController::Condition::Test;

// The clip lasts one second, with its event at the half-way mark. Equal ends give a constant
// offset, so Lift(4, 4, false) holds the arm 4 units above rest.
AnimationClipPtr Lift(float from, float to, bool loop) {
  return std::make_shared<AnimationClip>(AnimationClip{
      .loop = loop, .tracks = {{"Arm", {{0, {kUp * from}}, {1, {kUp * to}}}}}, .events = {{0.5f, "Half"}}});
}

class AnimatorTest : public SceneTest {
 protected:
  Object& root = Object::Create("Figure");
  Object& arm = root.AddChild("Arm", {0, 10, 0});
  // The transition to Wave names no source state, so it can start from Idle as well as from Walk.
  // Walk's last field ties its playback rate to Speed.
  Animator& animator = root.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
      .parameters = {{"Speed"}, {"Wave", Kind::Trigger}},
      .states = {{"Idle"}, {"Walk", Lift(0, 1, true), 1, "Speed"}, {"Wave", Lift(4, 4, false)}},
      .transitions = {
          {.to = "Wave", .conditions = {{"Wave"}}, .fadeSeconds = 0.4f},
          {.from = "Wave", .to = "Idle", .exitTime = 1},
          {.from = "Idle", .to = "Walk", .conditions = {{"Speed", Check::Greater, 0.1f}}, .fadeSeconds = 0}}}));
};

TEST_F(AnimatorTest, ATriggerFadesInOnceAndTheClipReturnsToRest) {
  animator.SetTrigger("Wave");
  Pass(0.2f);
  EXPECT_EQ(animator.StateName(), "Wave");
  // 0.2 of the 0.4 fade seconds is half way, so the arm has half of the 4 units: 10 + 2.
  EXPECT_NEAR(arm.LocalPosition().y, 12, 0.01f);
  Pass(2);
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_EQ(arm.LocalPosition().y, 10);
}

TEST_F(AnimatorTest, ALoopKeepsPaceWithItsParameterAndRaisesEachEvent) {
  int events = 0;
  animator.onEvent.Connect(*this, [&] { ++events; });
  animator.SetFloat("Speed", 2);
  Pass(2.1f);
  // At speed 2, 2.1 seconds cover 4.2 rounds of the clip. The event mark is crossed at 0.5, 1.5,
  // 2.5 and 3.5, and the remaining 0.2 of a round gives the height 10.2.
  EXPECT_EQ(events, 4);
  EXPECT_NEAR(arm.LocalPosition().y, 10.2f, 0.01f);
}

TEST_F(AnimatorTest, ACopyMadeInMidMotionHasTheSameRestPose) {
  animator.Play("Wave");
  Step();
  // The copy is made while the wave displaces the source arm. Had it taken the lifted height as
  // its rest, its own wave would end at 18 instead of 14.
  Object& copy = root.CopyModel();
  EXPECT_EQ(copy.Child(0).LocalPosition().y, 10);
  copy.Get<Animator>()->Play("Wave");
  Step();
  EXPECT_EQ(copy.Child(0).LocalPosition().y, 14);
  animator.SetController({});
  EXPECT_EQ(arm.LocalPosition().y, 10);
}

TEST_F(AnimatorTest, BodiesInStepTakeOnePoseAndTheOthersKeepTheirOwn) {
  const auto figure = [&](float speed) -> Object& {
    Object& made = Object::Create("Figure");
    made.AddChild("Arm", {0, 10, 0});
    made.Add<Animator>(animator.Controller()).SetFloat("Speed", speed);
    return made;
  };
  animator.SetFloat("Speed", 1);
  const Object& inStep = figure(1).Child(0);
  const Object& slower = figure(0.5f).Child(0);
  Object& waving = figure(1);
  Pass(0.3f);
  waving.Get<Animator>()->SetTrigger("Wave");
  Pass(0.2f);
  // Half a second at speed 1 lifts the arm by about 0.5, and the figure at speed 0.5 by about half
  // of that.
  const float risen = arm.LocalPosition().y - 10;
  EXPECT_GT(risen, 0.3f);
  EXPECT_EQ(inStep.LocalPosition().y, arm.LocalPosition().y);
  EXPECT_NEAR(slower.LocalPosition().y - 10, risen / 2, 0.02f);
  // Halfway through its fade from the walk towards the wave's 4 units.
  EXPECT_GT(waving.Child(0).LocalPosition().y, 11.5f);
  EXPECT_LT(waving.Child(0).LocalPosition().y, 13.5f);
}

TEST_F(AnimatorTest, AConditionOnAParameterTheControllerLacksReadsZero) {
  Object& figure = Object::Create("Figure");
  figure.AddChild("Arm", {0, 10, 0});
  // Run is listed first and its Speed condition holds, so only the unmet condition on Missing
  // keeps it from being chosen.
  auto& other = figure.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
      .parameters = {{"Speed"}},
      .states = {{"Idle"}, {"Walk", Lift(0, 1, true)}, {"Run", Lift(0, 1, true)}},
      .transitions = {{.to = "Run", .conditions = {{"Speed"}, {"Missing"}}, .fadeSeconds = 0},
                      {.from = "Idle", .to = "Walk", .conditions = {{"Missing", Check::IsClear}}, .fadeSeconds = 0}}}));
  other.SetFloat("Speed", 1);
  Step();
  EXPECT_EQ(other.StateName(), "Walk");
}

}  // namespace
}  // namespace vorn
