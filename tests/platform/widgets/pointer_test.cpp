/*
 * Sends taps, drags, wheel turns, fingers and keys through the input feed and checks which widget
 * or collider answers. CountingButton adds every click to one shared counter, so a test can also
 * show that a click did not happen. Later panels lie over earlier ones, which the tests use to
 * cover a widget.
 */
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/widgets/controls.h"
#include "widget_test.h"

namespace vorn {
namespace {

class PointerTest : public WidgetTest {
 protected:
  Button& CountingButton(Object& object) {
    auto& button = object.Add<Button>();
    button.onClick.Connect(*this, [this] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(PointerTest, OnlyAnUncoveredUsableButtonIsClicked) {
  auto& group = Panel("Group", {0, 0, 300, 300}).Add<UiGroup>();
  Button& button = CountingButton(Panel("Button", {0, 0, 100, 100}, &group.object));
  Tap("Button");
  EXPECT_EQ(clicks, 1);

  // Pressed on the button but released beyond its right edge at 100, which is no click.
  Drag({50, 50}, {200, 50});
  // Each switch is turned off alone and restored, so each must stop the click by itself.
  for (bool* allows : {&button.interactable, &group.interactable, &group.blocksRays}) {
    *allows = false;
    TapAt({50, 50});
    *allows = true;
  }
  // A picture that cannot be seen still takes the pointer.
  Panel("Cover", {0, 0, 100, 100}).Get<Picture>()->color = kClear;
  TapAt({50, 50});
  EXPECT_FALSE(FindWidget("Button")->reachable);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonMayDestroyItsWholeCanvas) {
  // The counter is connected first, and the second handler then destroys the button while its own
  // click is being delivered.
  CountingButton(Panel("Button", {0, 0, 100, 100})).onClick.Connect(canvas.object, &Object::DestroyNow);
  Tap("Button");
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(SurveyWidgets().empty());
}

TEST_F(PointerTest, AListTakesADragFromItsButtonCoastsAndStopsAtItsEnd) {
  auto& list = Panel("List", {0, 200, 200, 200}).Add<ScrollView>();
  list.object.Add<UiMask>();
  // Twice as high as the list and aligned with its top, so y runs from -200 at the top end to 0 at
  // the bottom end.
  list.content = CountingButton(Panel("Content", {0, -200, 200, 400}, &list.object)).rect;
  TapAt({100, 100});  // Masked.
  // Begins on the content's button, but the list takes the movement over, so no click follows.
  Drag({100, 250}, {100, 350}, 5);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(list.NormalizedPosition().y, 0.2f);
  Pass(2);
  EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 0.01f);

  InputFeed::MouseMove({100, 300});
  InputFeed::Wheel(5);
  Pass(1);
  EXPECT_NEAR(list.content->AnchoredPosition().y, -200, 0.01f);
}

TEST_F(PointerTest, OneFingerSteersWhileAnotherTapsAndTheKeysTakeOverUnlessCovered) {
  auto& stick = Panel("Stick", {0, 0, 200, 200}).Add<Joystick>();
  CountingButton(Panel("Jump", {500, 0, 100, 100}));
  InputFeed::FingerDown(1, stick.ScreenPointFor({0, 0.5f}));
  Tap("Jump");
  EXPECT_NEAR(stick.Vertical(), 0.5f, 1e-4f);
  EXPECT_EQ(clicks, 1);

  // Far outside the stick, the finger still holds it at full deflection and outranks the A key.
  // Once it lifts, A steers left.
  InputFeed::FingerMove(1, {900, 100});
  InputFeed::KeyPress(Key::A, true);
  FlushInput();
  EXPECT_NEAR(stick.Horizontal(), 1, 1e-4f);
  // The finger is over no widget now, but it still belongs to the stick where it went down.
  EXPECT_TRUE(Widgets::IsPointerOverUi(1));
  InputFeed::FingerUp(1);
  FlushInput();
  EXPECT_EQ(stick.Direction(), Vec2(-1, 0));

  Panel("Popup", {0, 0, 300, 300});
  EXPECT_EQ(stick.Direction(), Vec2(0)) << "a finger could not reach the stick, so its keys do not either";
}

TEST_F(PointerTest, WorldCanvasesAndCollidersAreReachedThroughTheMainCamera) {
  Object& eye = Object::Create("Camera");
  eye.tag = Camera::kMainTag;
  eye.Add<Camera>();
  Object& crate = Object::Create("Crate");
  crate.SetPosition({0, 0, 9});
  crate.Add<BoxCollider>();
  std::string heard;
  auto& target = crate.Add<PointerTarget>();
  target.onEnter.Connect(*this, [&] { heard += "enter "; });
  target.onClick.Connect(*this, [&] { heard += "click "; });
  target.onExit.Connect(*this, [&] { heard += "exit "; });
  // The middle of the screen looks straight along the camera's axis at the crate.
  TapAt(Vec2(Screen::Size()) / 2.0f);
  EXPECT_FALSE(Widgets::IsPointerOverUi());

  Object& sign = Object::Create("Sign");
  sign.Add<Canvas>().space = Canvas::Space::World;
  sign.SetLocalPose({0, 0, 5}, Euler(0, 30, 0), Vec3(0.01f));
  sign.Add<Picture>();
  CountingButton(sign);
  Tap("Sign");
  EXPECT_EQ(clicks, 1);
  // The sign stands nearer than the crate, so tapping it adds nothing to what the crate heard.
  EXPECT_EQ(heard, "enter click exit ");
}

}  // namespace
}  // namespace vorn
