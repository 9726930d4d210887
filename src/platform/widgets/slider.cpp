/*
 * Turns presses, drags and arrow keys into a value through SetValue, and each frame sets the
 * anchors of fill and handle from it.
 */
#include "platform/widgets/slider.h"

namespace vorn {
namespace {

constexpr float kKeyStepsPerRange = 20;

}  // namespace

float Slider::Allowed(float value) const {
  // std::clamp needs ordered bounds; with this one, a maxValue below minValue yields minValue.
  return std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
}

void Slider::SetValue(float value) {
  const float before = Value();
  SetValueSilently(value);
  if (current != before) onValueChanged(current);
}

// A disabled slider still takes the press, so that no target further up does, but it leaves the
// drag to a parent such as a scroll view.
bool Slider::Takes(PointerAction action, const PointerEvent&) const {
  return action == PointerAction::Down || (action == PointerAction::BeginDrag && IsInteractable());
}

void Slider::OnPointer(PointerAction action, const PointerEvent& event) {
  Control::OnPointer(action, event);
  if ((action != PointerAction::Down && action != PointerAction::Drag) || !IsInteractable()) return;
  const UiRect& track = handle && handle->ParentRect() ? *handle->ParentRect() : rect;
  const Rect span = track.LocalRect();
  // A press at 50 on a track of 200 with values from 0 to 10 gives 2.5, or 3 in whole numbers.
  SetValue(Lerp(minValue, maxValue, InverseLerp(span.x, span.Max().x, track.ScreenToLocal(event.position).x)));
}

void Slider::OnKeystroke(const Keystroke& stroke) {
  // After a drag the arrows still belong to the game.
  if (WantedHighlight().focus == 0) return;
  if (stroke.key != Key::Left && stroke.key != Key::Right) return Control::OnKeystroke(stroke);
  const float step = wholeNumbers ? 1 : (maxValue - minValue) / kKeyStepsPerRange;
  Input::Consume(stroke.key);
  SetValue(Value() + (stroke.key == Key::Left ? -step : step));
}

void Slider::UpdateLook() {
  Control::UpdateLook();
  const float fraction = InverseLerp(minValue, maxValue, Value());
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

}  // namespace vorn
