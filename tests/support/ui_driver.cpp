/*
 * Feeds taps, drags, text and keys to the input and steps the runtime until they have been
 * consumed. Tap finds its widget in the survey of visible widgets, then goes through TapAt to
 * Drag. Each action ends in FlushInput, so a test can check the result as soon as the call
 * returns.
 */
#include "support/ui_driver.h"

#include "platform/scene/runtime.h"

namespace vorn {
namespace {

constexpr float kFrameSeconds = 1.0f / 30;
constexpr int kFinger = 0;

std::string DescribeScreen() {
  std::string lines = "On the screen:";
  for (const VisibleWidget& widget : SurveyWidgets()) {
    lines += fmt::format("\n  {} \"{}\" named \"{}\"{}", widget.kind, widget.text, widget.object->name,
                         widget.reachable || widget.kind == "label" ? "" : ", covered");
  }
  return lines;
}

}  // namespace

std::optional<VisibleWidget> FindWidget(std::string_view textOrName) {
  // Pairs compare their first part first: a reachable label outranks a covered button, and among
  // reachable widgets a control beats a label.
  const auto rank = [](const VisibleWidget& widget) { return std::pair(widget.reachable, widget.kind != "label"); };
  std::optional<VisibleWidget> best;
  for (const VisibleWidget& widget : SurveyWidgets()) {
    const bool matches = widget.text == textOrName || widget.object->name == textOrName;
    // With >= the later of two equals in the survey wins.
    if (matches && (!best || rank(widget) >= rank(*best))) best = widget;
  }
  return best;
}

testing::AssertionResult Shows(std::string_view text) {
  for (const VisibleWidget& widget : SurveyWidgets()) {
    if (widget.kind == "label" && widget.text.find(text) != std::string::npos) {
      return testing::AssertionSuccess() << "A label reads \"" << widget.text << '"';
    }
  }
  return testing::AssertionFailure() << "No label shows \"" << text << "\". " << DescribeScreen();
}

void FlushInput() {
  // One step is taken even when nothing was fed.
  do Runtime::Step(kFrameSeconds);
  while (!InputFeed::Drained());
}

void Tap(std::string_view textOrName) {
  // Earlier input may still move or cover widgets, so it is worked off before the lookup.
  FlushInput();
  const std::optional<VisibleWidget> widget = FindWidget(textOrName);
  ASSERT_TRUE(widget && widget->reachable) << "Cannot tap \"" << textOrName << "\". " << DescribeScreen();
  TapAt(widget->screenRect.Center());
}

void TapAt(Vec2 pixel) { Drag(pixel, pixel, 0); }

void Drag(Vec2 fromPixel, Vec2 toPixel, int frames) {
  InputFeed::FingerDown(kFinger, fromPixel);
  FlushInput();
  // With 0 frames, as for a tap, the loop is skipped and the division by frames does not happen.
  for (int frame = 1; frame <= frames; ++frame) {
    InputFeed::FingerMove(kFinger, Lerp(fromPixel, toPixel, static_cast<float>(frame) / frames));
    FlushInput();
  }
  InputFeed::FingerUp(kFinger);
  FlushInput();
}

void Type(std::string text) {
  InputFeed::Text(std::move(text));
  FlushInput();
}

void TypeInto(std::string_view field, std::string text) {
  Tap(field);
  Type(std::move(text));
}

void Press(Key key, std::optional<Key> modifier) {
  if (modifier) InputFeed::KeyPress(*modifier, true);
  InputFeed::KeyPress(key, true);
  InputFeed::KeyPress(key, false);
  if (modifier) InputFeed::KeyPress(*modifier, false);
  FlushInput();
}

}  // namespace vorn
