/*
 * Keeps the selected object and routes keys to it. Update first drops a selection that can no
 * longer be operated, then answers the back key, and then hands out the keystrokes: Tab steps
 * through the controls, the rest go to the selected one. Both Tab and the back key work on
 * OperableControls, so they skip whatever is covered or unusable.
 */
#include "platform/widgets/focus.h"

#include "platform/widgets/controls.h"
#include "platform/widgets/widget_walk.h"

namespace vorn {
namespace {

Control* ControlOf(const Object* object) { return object ? object->As<Control>() : nullptr; }

}  // namespace

void Focus::Update() {
  if (const Control* control = ControlOf(selected); control && !(control->IsLive() && control->IsInteractable())) {
    Select(nullptr);
  }
  if (Widgets::inputSuspended) return;
  if (Input::Pressed(Key::Escape)) AnswerBackKey();
  for (const Keystroke& stroke : TextEntry::Keystrokes()) {
    if (stroke.key == Key::Tab) {
      // The selection is read anew for each stroke, so an Enter after a Tab in the same frame
      // reaches the new control.
      Step(stroke.shift);
    } else if (Control* control = ControlOf(selected); control && control->IsInteractable()) {
      control->OnKeystroke(stroke);
    }
  }
}

void Focus::Select(Object* object) {
  // Cleared even if the object stays the same, so selecting it again by touch ends the keyboard's
  // focus on it.
  byKeyboard = false;
  if (object == selected) return;
  const Ref<Object> next = object;
  // Nothing is selected while the old control's handlers run, so they may select something themselves.
  if (Control* previous = ControlOf(std::exchange(selected, {}))) previous->OnSelected(false);
  // A handler has made its own selection, which stands.
  if (selected) return;
  selected = next;
  if (Control* control = ControlOf(next)) control->OnSelected(true);
}

void Focus::MoveTo(Control& control) {
  Select(&control.object);
  // Has to follow Select, which clears the flag.
  byKeyboard = true;
  if (ScrollView* list = control.object.GetInParents<ScrollView>()) list->Reveal(control.rect);
}

std::vector<Ref<Control>> Focus::OperableControls() {
  std::vector<Ref<Control>> controls;
  for (const Canvas* canvas : Canvas::Roots(Canvas::Space::Screen)) {
    WalkWidgets(*canvas, [&](UiRect& rect, const WidgetContext& context) {
      Control* control = rect.GetControl();
      if (!control || !control->IsLive() || !control->IsInteractable() || context.alpha == 0) return;
      const bool clipped = context.clip && !context.clip->Contains(context.BoundsOf(rect).Center());
      // A control scrolled out of view cannot be tested for cover itself, so its scroll view is
      // tested instead.
      const ScrollView* list = clipped ? rect.object.GetInParents<ScrollView>().Get() : nullptr;
      if (Widgets::IsUncovered(list ? list->rect : rect)) controls.emplace_back(control);
    });
  }
  return controls;
}

void Focus::Step(bool backward) {
  std::vector<Ref<Control>> controls = OperableControls();
  std::erase_if(controls, [](const Control* control) { return !control->tabStop; });
  if (controls.empty()) return;
  if (backward) std::ranges::reverse(controls);
  // If the selected control is not in the list, this is the list's size, and the step below wraps
  // to the first entry. With three controls, both 2 and 3 lead to 0.
  const size_t current = std::ranges::find(controls, ControlOf(selected), &Ref<Control>::Get) - controls.begin();
  MoveTo(*controls[current + 1 < controls.size() ? current + 1 : 0]);
}

void Focus::AnswerBackKey() {
  const std::vector<Ref<Control>> controls = OperableControls();
  // From the last drawn to the first, so the topmost button that answers the key gets it, and only
  // that one.
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    if (auto* button = dynamic_cast<Button*>(control->Get()); button && button->answersBackKey) {
      Input::Consume(Key::Escape);
      return button->Operate();
    }
  }
}

}  // namespace vorn
