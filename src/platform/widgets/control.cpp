/*
 * Turns pointer events and keystrokes into one operation, and eases the highlight that shows the
 * control's state. A click and Enter both end in Operate, which asks again whether the control is
 * usable, raises the shared signal and then calls OnOperate. OnPointer keeps the counts of hovers
 * and presses that WantedHighlight reads, and UpdateLook moves the picture towards the result.
 */
#include "platform/widgets/control.h"

#include "platform/widgets/widget_system.h"

namespace vorn {
namespace {

constexpr float kTransitionSeconds = 0.1f;

}  // namespace

Control::Control() : rect(object.GetOrAdd<UiRect>()) { rect.control = this; }

bool Control::IsInteractable() const {
  for (const Object* above = &object; above && interactable; above = above->Parent()) {
    // The walk starts at the control's own object, so a group there counts too; a disabled group
    // is skipped.
    if (const UiGroup* group = above->As<UiGroup>(); group && group->Enabled() && !group->interactable) return false;
  }
  return interactable;
}

void Control::Operate() {
  if (!IsInteractable()) return;
  onAnyOperated(*this);
  OnOperate();
}

bool Control::Takes(PointerAction action, const PointerEvent& event) const {
  // Taken even while the control is unusable; OnPointer then drops them.
  return action == PointerAction::Down || action == PointerAction::Click || PointerTarget::Takes(action, event);
}

void Control::OnPointer(PointerAction action, const PointerEvent& event) {
  bool heard = IsInteractable();
  // Hover is counted whether or not the control is usable, so one that becomes usable under a
  // resting pointer lights up.
  if (action == PointerAction::Enter) ++hoverers;
  if (action == PointerAction::Exit) hoverers = std::max(hoverers - 1, 0);
  if (action == PointerAction::Down && heard) ++fingers;
  // A press that was heard is always ended, even if it made the control unusable.
  if (action == PointerAction::Up) {
    heard = fingers > 0;
    if (heard) --fingers;
  }
  if (!heard) return;
  PointerTarget::OnPointer(action, event);
  // The handlers that just ran may have destroyed the control.
  if (action == PointerAction::Click && Alive()) Operate();
}

void Control::OnKeystroke(const Keystroke& stroke) {
  if (!WidgetSystem::Get().focus.CameByKeyboard() || stroke.repeat) return;
  if (stroke.key == Key::Escape) Widgets::Select(nullptr);
  // A dialog may have opened over it since it was selected.
  if (stroke.key == Key::Enter && std::ranges::count(Focus::OperableControls(), this, &Ref<Control>::Get)) {
    Input::Consume(Key::Enter);
    Operate();
  }
}

Picture::Highlight Control::WantedHighlight() const {
  const bool focused = Widgets::Selected() == &object && WidgetSystem::Get().focus.CameByKeyboard();
  return {hoverers > 0 ? 1.0f : 0, IsPressed() ? 1.0f : 0, focused ? 1.0f : 0};
}

void Control::UpdateLook() {
  Picture* picture = face ? face.Get() : object.As<Picture>();
  if (!picture || !showsHighlight) return;
  const Picture::Highlight wanted = IsInteractable() ? WantedHighlight() : Picture::Highlight();
  Picture::Highlight& shown = picture->highlight;
  // A press shows at once, or a quick tap would not show at all.
  shown = {Ease(shown.hover, wanted.hover), std::max(Ease(shown.press, wanted.press), wanted.press),
           Ease(shown.focus, wanted.focus), focusColor};
}

float Control::Ease(float value, float target) {
  // A full change takes 0.1 s: a frame of 0.025 s moves the value by 0.25.
  return MoveTowards(value, target, Time::RealDelta() / kTransitionSeconds);
}

}  // namespace vorn
