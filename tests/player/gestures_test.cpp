/*
 * Taps through the gesture wheel and its fan of quick buttons and checks what the avatar, the
 * mission reports and the music do in answer. A tap reaches the menu, the menu sets off a motion
 * on the current main avatar, and the tests read the animator's state name a few frames later.
 * Which dances are on offer depends on the products that a listener of onAskOwnedDances fills in.
 * The fixture builds the menu without an avatar, so a test that needs one calls Spawn() or
 * Become() first.
 */
#include <gmock/gmock.h>

#include "core/game_events.h"
#include "player/gestures/gesture_button.h"
#include "player_test.h"
#include "scenes/hud/gesture_menu.h"
#include "scenes/sound/sound.h"
#include "support/ui_driver.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class GesturesTest : public PlayerTest {
 protected:
  GesturesTest() {
    Assemble([this] {
      // Comes before the menu, as dances started from the menu play a tune through the sound
      // manager.
      BuildSoundManager();
      menu = BuildGestureMenu(hud->object, *hud);
    });
    GameEvents::OnQuestUpdate.Connect(*this, [this](const std::string& type, int number, const std::string& target) {
      reports.push_back(fmt::format("{} {} {}", type, number, target));
    });
    Step(2);
  }

  void Become(CharacterTypes type) {
    // Removed at once rather than at the end of a frame, so that the new body does not share the
    // scene with the old one.
    if (const Ref old = registry->GetMainPlayer()) old->DestroyNow();
    registry->MakeSinglePlayAvatar(type, {}, {});
    Step(3);
  }
  std::string_view Choose(std::string_view tile) {
    Tap("Gestures");
    Tap(tile);
    // The trigger set by the tap needs frames to run before the animator reports the new state.
    Step(2);
    return Player().animator->StateName();
  }
  // Positions of the dance tiles visible now. A shut wheel gives an empty list, whatever is
  // unlocked.
  std::vector<int> DancesShown() const {
    std::vector<int> shown;
    for (int i = 0; i < std::ssize(menu->danceButton); ++i) {
      if (menu->danceButton[i]->object.IsActive()) shown.push_back(i);
    }
    return shown;
  }

  Ref<EmpathyController> menu;
  std::vector<std::string> reports;
};

TEST_F(GesturesTest, EveryTilePlaysItsOwnMotionOnTheAvatarOfTheMoment) {
  Tap("Gestures");
  // No avatar has been made yet, so there is nobody to play the motion; the wheel must shut all
  // the same.
  Tap("QuickHeart");
  EXPECT_FALSE(FindWidget("Hello"));

  Become(CharacterTypes::eManB);
  for (const char* gesture : EmpathyController::kGestureTriggers) EXPECT_EQ(Choose(gesture), gesture);

  Become(CharacterTypes::eOneBodyJ);
  // Hands out the whole range of product codes, so that the tiles of locked dances can be tapped
  // too.
  EmpathyController::onAskOwnedDances.Connect(*this, [](std::vector<int32_t>& owned) {
    for (int code = 200001; code <= 200011; ++code) owned.push_back(code);
  });
  for (const auto& dance : EmpathyController::kDances) EXPECT_EQ(Choose(dance.trigger), dance.trigger);
  for (const char* act : {"Cheer", "Cry", "Stomp", "Bow", "Hero", "Flex", "Ballet", "FingerHeart"})
    EXPECT_EQ(Choose(act), act);
  // The last act comes with an object of its own, which is there after one second and gone three
  // seconds later, when the motion has ended.
  Pass(1);
  EXPECT_TRUE(Player().gestureObject);
  Pass(3);
  EXPECT_FALSE(Player().gestureObject);
  EXPECT_EQ(Player().animator->StateName(), "Idle");
}

TEST_F(GesturesTest, OwnedProductsUnlockTheirDances) {
  Spawn();
  std::vector<int32_t> products = {200004, 200005, 200009, 200012, 0};
  // Holds products by reference: changing the list below changes the answer at the next opening,
  // because the menu asks again each time.
  EmpathyController::onAskOwnedDances.Connect(*this, [&](std::vector<int32_t>& owned) { owned = products; });
  Tap("Gestures");
  // None of these codes unlocks a dance, so just the four free ones show. Codes 200001 and 200011
  // add tiles 4 and 7 further down.
  EXPECT_THAT(DancesShown(), ElementsAre(0, 1, 2, 3));
  EXPECT_TRUE(menu->dummyButton[7]);
  Tap("Gestures");
  EXPECT_THAT(DancesShown(), ElementsAre());
  Tap("Gestures");
  Press(Key::Escape);
  EXPECT_THAT(DancesShown(), ElementsAre());

  products = {200001, 200011};
  Tap("Gestures");
  EXPECT_THAT(DancesShown(), ElementsAre(0, 1, 2, 3, 4, 7));
  // The placeholder gives way once the dance in its place is owned.
  EXPECT_FALSE(menu->dummyButton[7]);
  EXPECT_EQ(EmpathyController::GetDanceHashByProductCode(200001), NameHash("danceChick").value);
  EXPECT_EQ(EmpathyController::GetDanceHashByProductCode(200004), -1);
}

TEST_F(GesturesTest, ADanceCountsForMissionsAndItsTuneEndsWithIt) {
  Become(CharacterTypes::eOneBodyKingJ);
  menu->PlayDance(11);
  // The report counts dances from one, so index 11 is sent as 12.
  EXPECT_THAT(reports, ElementsAre("B 2 12", "B 4 royal"));
  Pass(10);
  // After this call a dance no longer counts for missions, so the list stays at two.
  menu->InitMyWorld();
  menu->PlayDance(0);
  EXPECT_EQ(reports.size(), 2u);
  Pass(1);
  EXPECT_TRUE(SoundManager::Inst()->isBGMPlaying);
  // Walking breaks off the dance, and the tune has to stop along with it.
  Hold(Key::W, 0.3f);
  EXPECT_FALSE(SoundManager::Inst()->isBGMPlaying);
}

TEST_F(GesturesTest, TheWheelSpinsOpenAndShutsAtOnce) {
  Become(CharacterTypes::eWomanA);
  menu->OpenEmpathy();
  Step(5);
  // Five frames in, the wheel is still on its way to zero. The wide margin leaves room for the
  // exact course of the spin.
  EXPECT_NEAR(menu->empathyPannel->LocalEuler().z, 60, 11);
  Pass(0.6f);
  EXPECT_EQ(menu->empathyPannel->LocalEuler().z, 0);
  EXPECT_TRUE(Shows("도발"));
  // No frame runs between this call and the checks, so shutting may not wait for an animation.
  menu->OpenEmpathy();
  EXPECT_FALSE(menu->open);
  EXPECT_FALSE(menu->empathyPannel->IsActive());
}

TEST_F(GesturesTest, TheFanTurnsUnderAFingerWithinItsBounds) {
  GestureButtonController& fan = *Object::FindOfType<GestureButtonController>();
  const float before = fan.startDegree;
  fan.object.Get<GestureButton>()->onDrag({.delta = {30, 10}});
  EXPECT_FLOAT_EQ(fan.startDegree, before - 4);

  const Vec2 button = FindWidget("QuickCheer")->screenRect.Center();
  // Far more than the fan can turn, so the angle has to stop exactly at its upper bound. Dragging
  // left raises it, dragging right lowers it.
  Drag(button, button - Vec2(600, 0));
  EXPECT_EQ(fan.startDegree, fan.maxDegree);
  EXPECT_TRUE(FindWidget("QuickCheer")->reachable);

  fan.SetHide(true);
  // A hidden fan stays hidden even when the HUD asks for it to be shown.
  hud->onShowGestureFan(true);
  EXPECT_FALSE(fan.object.IsActive());
}

}  // namespace
}  // namespace vorn
