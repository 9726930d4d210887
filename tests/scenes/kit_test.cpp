/*
 * Works the widget gallery as a user would, with taps, typed text, keys and drags, and checks what
 * the screen shows and which values the controls hold. Each test starts from a freshly assembled
 * gallery on its own canvas and adds to it what else it needs.
 */
#include "scenes/kit/kit.h"

#include "core/on_set_language.h"
#include "scenes/sandbox/widget_gallery.h"
#include "support/scene_test.h"
#include "support/ui_driver.h"

namespace vorn {
namespace {

class KitTest : public SceneTest {
 protected:
  KitTest() {
    Assemble([&] { BuildWidgetGallery(canvas); });
  }

  Object& canvas = CityCanvas("Canvas");
};

TEST_F(KitTest, TextsFollowTheLanguageAlsoOnPagesThatWereHidden) {
  auto& sets = canvas.Add<OnSetLanguageActive>();
  sets.objectKor = {canvas.AddChild("Korean")};
  sets.objectEng = {canvas.AddChild("English only")};
  Tap("한국어");
  EXPECT_TRUE(Shows("위젯"));
  EXPECT_TRUE(sets.objectKor[0]->IsActive());
  EXPECT_FALSE(sets.objectEng[0]->IsActive());
  // This page was hidden when the language changed, so its labels must come up in Korean without
  // another switch.
  Tap("값");
  EXPECT_TRUE(Shows("배경 음악"));
  EXPECT_FALSE(Shows("시작"));
}

TEST_F(KitTest, TabAndEnterLeadThroughAForm) {
  Tap("Form");
  TypeInto("Password", "secret");
  // Shift and Tab go back from the password to the name. The first Enter then moves on to the
  // password, and the second sends the form.
  Press(Key::Tab, Key::LeftShift);
  Type("Mina");
  Press(Key::Enter);
  EXPECT_EQ(Widgets::Selected()->name, "Password");
  Press(Key::Enter);
  EXPECT_TRUE(Shows("Hello, Mina!"));
}

TEST_F(KitTest, TheBackKeyClosesOnlyTheTopmostDialog) {
  Tap("Dialog");
  Object& forced = Dialog(canvas, "Forced", Verbatim("Choose"), {400, 400}, Closing::None).root;
  Object& top = Dialog(canvas, "Top", Verbatim("Top")).root;
  Step();
  Press(Key::Escape);
  EXPECT_FALSE(top.IsActive());
  // Forced is now topmost and refuses the key, which must not fall through to the gallery's dialog
  // beneath it.
  Press(Key::Escape);
  EXPECT_TRUE(Shows("Leave the city?"));
  forced.SetActive(false);
  // One key press and one frame, so the state read below belongs to the frame in which the dialog
  // closed.
  InputFeed::KeyPress(Key::Escape, true);
  Step();
  EXPECT_FALSE(Shows("Leave the city?"));
  EXPECT_FALSE(Input::Pressed(Key::Escape)) << "The game would take it for a second press";
}

TEST_F(KitTest, ALongDropDownOpensAtItsChoice) {
  Tap("Form");
  auto& address = *Object::FindOfType<DropDown>();
  address.SetValue(242);
  Tap("Address");
  // Values count from 0 and labels from 1, so No. 241 is value 240. It can be tapped without
  // scrolling only if the list opens near the choice, 242.
  Tap("No. 241 · 241번지");
  EXPECT_EQ(address.Value(), 240);
  EXPECT_FALSE(address.IsOpen());
  EXPECT_EQ(FindWidget("Address")->text, "No. 241 · 241번지");
}

TEST_F(KitTest, ControlsChangeTheirValuesAndReportTaps) {
  int clicks = 0;
  Control::onAnyOperated.Connect(*this, [&] { ++clicks; });
  Tap("Values");
  Tap("Values");
  Tap("Shadows");
  EXPECT_TRUE(FindWidget("Shadows")->object->Get<Toggle>()->IsOn());
  // The second tap on the page already open counts too: two for Values and one for Shadows.
  EXPECT_EQ(clicks, 3);
  const Vec2 middle = FindWidget("Volume")->screenRect.Center();
  // Ends at the screen's left edge, past the slider's own end, so the value must stop at 0.
  Drag(middle, {0, middle.y});
  EXPECT_EQ(Object::FindOfType<Slider>()->Value(), 0);
}

TEST_F(KitTest, AnUnknownIconIsAnError) {
  Icon(canvas, "no_such_icon");
  Step(2);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace vorn
