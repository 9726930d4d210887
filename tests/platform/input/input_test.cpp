/*
 * Feeds raw mouse, finger and key events into InputFeed, advances frames with Step, and reads the
 * outcome back through Input. Events fed between two steps are queued, and a Step shows the next
 * state they lead to, so a press and its release never fall into the same frame. Several tests
 * therefore step more than once after feeding.
 */
#include "platform/input/input.h"

#include "platform/input/text_entry.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using InputTest = SceneTest;

TEST_F(InputTest, AClickWithinOneFrameShowsEachPhaseInAFrameOfItsOwn) {
  InputFeed::MouseMove({10, 20});
  InputFeed::MousePress(MouseButton::Left, true);
  InputFeed::MouseMove({15, 20});
  InputFeed::MouseMove({18, 24});
  InputFeed::MousePress(MouseButton::Left, false);
  // The two moves merge into one frame: from (10, 20) to (18, 24) gives a delta of (8, 4). The end
  // comes a frame later with no delta of its own.
  const Touch expected[] = {
      {0, TouchPhase::Began, {10, 20}}, {0, TouchPhase::Moved, {18, 24}, {8, 4}}, {0, TouchPhase::Ended, {18, 24}}};
  for (const Touch& touch : expected) {
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, touch.phase);
    EXPECT_EQ(Input::Touches()[0].position, touch.position);
    EXPECT_EQ(Input::Touches()[0].delta, touch.delta);
    EXPECT_EQ(Input::Pressed(MouseButton::Left), touch.phase == TouchPhase::Began);
    EXPECT_EQ(Input::Released(MouseButton::Left), touch.phase == TouchPhase::Ended);
  }
  Step();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ALockedPointerTurnsTheMouseAxesAndStaysWhereItWas) {
  InputFeed::MouseMove({100, 100});
  Step();
  Input::SetCursorLocked(true);
  EXPECT_TRUE(Input::CursorLocked());
  // While locked, relative motion feeds the axes only; the position must still read (100, 100)
  // afterwards.
  InputFeed::MouseMotion({-300, 20});
  InputFeed::MouseMotion({-300, 20});
  Step();
  EXPECT_LT(Input::Axis("Mouse X"), 0);
  EXPECT_GT(Input::Axis("Mouse Y"), 0);
  EXPECT_EQ(Input::MousePosition(), Vec2(100, 100));
  Step();
  // An axis holds the motion of one frame, so a frame without motion reads zero.
  EXPECT_EQ(Input::Axis("Mouse X"), 0);
  Input::SetCursorLocked(false);
  EXPECT_FALSE(Input::CursorLocked());
}

TEST_F(InputTest, LosingTheWindowLetsGoOfEverything) {
  InputFeed::FingerDown(3, {1, 1});
  InputFeed::KeyPress(Key::W, true);
  InputFeed::ReleaseAll();
  Step();
  // The press was fed before the release, so this frame still shows W held; the release and the
  // cancelled touch follow in the next.
  EXPECT_EQ(Input::Axis("Vertical"), 1);
  Step();
  EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST_F(InputTest, KeysBelongToTextEntryWhileItLasts) {
  InputFeed::KeyPress(Key::D, true);
  Step();
  TextEntry::Begin();
  InputFeed::KeyPress(Key::Space, true);
  Step();
  // D is still down from before, yet counts for nothing during text entry. It is no keystroke
  // either, as it was pressed before Begin.
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
  EXPECT_FALSE(Input::ButtonPressed("Jump"));
  EXPECT_EQ(TextEntry::Keystrokes().size(), 1u);

  TextEntry::End();
  InputFeed::KeyPress(Key::Space, true);  // Still held, and repeating.
  Step();
  // A repeat of a key first pressed during text entry must not turn into a jump once entry ends.
  EXPECT_FALSE(Input::ButtonHeld("Jump"));
}

TEST_F(InputTest, KeysHaveNames) {
  EXPECT_EQ(InputFeed::KeyNamed("7"), Key::Digit7);
  // Names match whatever their case; an unknown name gives nullopt, not a default key.
  EXPECT_EQ(InputFeed::KeyNamed("enter"), Key::Enter);
  EXPECT_EQ(InputFeed::KeyNamed("RightAlt"), Key::RightAlt);
  EXPECT_EQ(InputFeed::KeyNamed("F13"), std::nullopt);
}

}  // namespace
}  // namespace vorn
