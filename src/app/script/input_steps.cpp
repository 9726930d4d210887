/*
 * Script steps that act as the player's fingers, mouse and keyboard. They feed events to InputFeed
 * and then wait for frames, so that the game handles them as it does real input. Touches go
 * through Stroke, and steps that name a widget look it up with FindTapPoint, waiting for it with
 * Step::Await. The table at the end is what the script driver searches, and its argument counts
 * are checked before a step runs.
 */
#include <fmt/format.h>

#include "app/script/step.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/survey.h"

namespace vorn {
namespace {

constexpr int kFinger = 0;
/// How long a tap waits for its widget to appear and come to rest.
constexpr float kTapPatience = 5;

/// The topmost widget that a finger could operate; a control wins over a mere label.
std::optional<Vec2> FindTapPoint(const std::string& what) {
  // Later matches overwrite earlier ones, so the last match in the survey's order wins within its
  // kind.
  std::optional<Vec2> control, label;
  for (const VisibleWidget& widget : SurveyWidgets()) {
    // The text or the object's name must match as a whole; a part of it is not enough.
    if (!widget.reachable || (widget.text != what && widget.object->name != what)) continue;
    // A text inside a button counts as a control too, because the search goes up through its
    // parents. The point is still the centre of the matched widget, not of the button.
    const Ref around = widget.object->GetInParents<Control>();
    if (around && !around->IsInteractable()) continue;
    (around ? control : label) = widget.screenRect.Center();
  }
  return control ? control : label;
}

/// Presses at `from`, moves to `to` over `moveSeconds`, and stays there for `holdSeconds`.
Routine Stroke(Vec2 from, Vec2 to, float moveSeconds, float holdSeconds) {
  InputFeed::FingerDown(kFinger, from);
  // Gives the game a frame with the finger down before it moves or lifts.
  co_await NextFrame();
  // With moveSeconds at 0 the loop is skipped, which also keeps the division below from dividing
  // by zero.
  for (float passed = 0; passed < moveSeconds; co_await NextFrame()) {
    passed += Time::RealDelta();
    InputFeed::FingerMove(kFinger, Lerp(from, to, passed / moveSeconds));
  }
  if (holdSeconds > 0) co_await RealSeconds(holdSeconds);
  InputFeed::FingerUp(kFinger);
  co_await NextFrame();
}

Routine Tap(Step step) {
  constexpr float kRestingPixels = 2;
  std::optional<Vec2> point;
  co_await Step::Await(
      [&] {
        // Compares this check's point with the previous one, so a tap needs at least two checks. A
        // button sliding through x = 300, 340 and 341 is tapped at the third, having moved less
        // than 2 pixels.
        const auto before = std::exchange(point, FindTapPoint(step.arguments[0]));
        return before && point && glm::distance(*before, *point) < kRestingPixels;
      },
      kTapPatience, "no such widget can be tapped");
  co_await Stroke(*point, *point, 0, 0);
}

Routine Type(Step step) {
  // The words are joined by single spaces; text with several blanks in a row has to be quoted in
  // the script.
  InputFeed::Text(fmt::format("{}", fmt::join(step.arguments, " ")));
  co_await NextFrame();
}

Routine PressKey(Step step) {
  const auto key = InputFeed::KeyNamed(step.arguments[0]);
  if (!key) throw std::invalid_argument("there is no such key");
  InputFeed::KeyPress(*key, true);
  co_await RealSeconds(step.arguments.size() > 1 ? step.Number(1) : 0);
  InputFeed::KeyPress(*key, false);
  co_await NextFrame();
}

Routine Drag(Step step) {
  const Vec2 size = Screen::Size();
  // Positions are fractions of the screen: on one of 1000 by 500, "0.5 0.2" is the point 500, 100.
  return Stroke(Vec2(step.Number(0), step.Number(1)) * size, Vec2(step.Number(2), step.Number(3)) * size,
                step.Number(4), step.arguments.size() > 5 ? step.Number(5) : 0);
}

/// Moves the mouse, with no button held, onto a widget or to a point given as two fractions of the screen.
Routine Hover(Step step) {
  std::optional<Vec2> point;
  if (step.arguments.size() == 2) {
    point = Vec2(step.Number(0), step.Number(1)) * Vec2(Screen::Size());
  } else {
    // Unlike Tap, this takes the first point found and does not wait for the widget to rest.
    co_await Step::Await([&] { return (point = FindTapPoint(step.arguments[0])).has_value(); }, kTapPatience,
                         "no such widget is on screen");
  }
  InputFeed::MouseMove(*point);
  co_await NextFrame();
}

Routine Stick(Step step) {
  // Above zero, so that Stroke sends a move at all.
  constexpr float kFlickSeconds = 1e-3f;
  const Ref joystick = Object::FindOfType<Joystick>();
  const Ref under = joystick ? Widgets::HitTest(joystick->ScreenPointFor({})) : nullptr;
  // The topmost widget at the stick's centre must belong to the stick; otherwise something covers
  // it and the touch would go there.
  if (!under || !under->IsUnder(joystick->object)) throw std::runtime_error("no joystick can be touched");
  return Stroke(joystick->ScreenPointFor({}), joystick->ScreenPointFor({step.Number(0), step.Number(1)}), kFlickSeconds,
                step.Number(2));
}

Routine Wheel(Step step) {
  // Puts the mouse in the middle of the screen first, so that the wheel turns over a known place.
  InputFeed::MouseMove(Vec2(Screen::Size()) / 2.0f);
  InputFeed::Wheel(step.Number(0));
  co_await NextFrame();
}

/// Random taps, drags, keys and text, all over the screen, for that many real seconds. The same seed gives the same
/// sequence of actions, so that a failure can be played again.
Routine Monkey(Step step) {
  constexpr std::string_view kKeys[] = {"Escape", "Enter", "Space", "Tab",  "Backspace", "W",  "A", "S",
                                        "D",      "Up",    "Down",  "Left", "Right",     "F1", "1", "Delete"};
  constexpr std::string_view kWords[] = {"hello", "안녕하세요", "mina@example.com", "12345", "  ", "퀠", "a\"b'c"};
  RandomSource random(static_cast<uint64_t>(step.Number(0)));
  const double end = Time::RealNow() + step.Number(1);
  const Vec2 size = Screen::Size();
  const auto anywhere = [&] { return Vec2(random.Value(), random.Value()) * size; };
  int actions = 0;
  // The time is checked between actions, so the last one may run past the end.
  for (; Time::RealNow() < end; ++actions) {
    const float roll = random.Value();
    // One roll picks the action: 55% taps, 20% drags, 20% keys and 5% text. A roll of 0.6 is a
    // drag.
    if (roll < 0.55f) {
      const Vec2 point = anywhere();
      co_await Stroke(point, point, 0, 0);
    } else if (roll < 0.75f) {
      co_await Stroke(anywhere(), anywhere(), random.Range(0.05f, 0.6f), random.Chance(0.3f) ? 0.5f : 0);
    } else if (roll < 0.95f) {
      // The result is used untested, so a name added to kKeys must be one that KeyNamed knows.
      const auto key = InputFeed::KeyNamed(kKeys[random.Range(0, static_cast<int>(std::size(kKeys)))]);
      InputFeed::KeyPress(*key, true);
      co_await RealSeconds(random.Chance(0.2f) ? random.Range(0.1f, 1.0f) : 0);
      InputFeed::KeyPress(*key, false);
    } else {
      InputFeed::Text(std::string(kWords[random.Range(0, static_cast<int>(std::size(kWords)))]));
    }
    co_await RealSeconds(random.Range(0.0f, 0.25f));
  }
  Step::Print(fmt::format("monkey {}: {} actions", step.arguments[0], actions));
}

// Name, fewest and most arguments, function. The steps index their required arguments without a
// check of their own, so the lower count must cover them.
constexpr StepKind kSteps[] = {{"tap", 1, 1, Tap},     {"type", 1, SIZE_MAX, Type}, {"key", 1, 2, PressKey},
                               {"drag", 5, 6, Drag},   {"hover", 1, 2, Hover},      {"stick", 3, 3, Stick},
                               {"wheel", 1, 1, Wheel}, {"monkey", 2, 2, Monkey}};

}  // namespace

std::span<const StepKind> InputSteps() { return kSteps; }

}  // namespace vorn
