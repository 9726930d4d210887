/*
 * Reacts to pointer events for buttons, draggable objects, links and a text field. The widget
 * subclasses pass each event to their base first and then act on one kind of action, while the
 * components connect their handlers to a PointerTarget once, on creation.
 */
#include "ui/widgets/inputs.h"

#include "core/yielder.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"

namespace vorn {

void IButton::OnPointer(PointerAction action, const PointerEvent& event) {
  Button::OnPointer(action, event);
  if (action != PointerAction::Up) return;
  (isChecked ? onToggleUp : onToggleDown)();
  // Flipped after the signal, so handlers still see the old state: from false, the first release
  // raises onToggleDown and the second onToggleUp.
  isChecked = !isChecked;
}

void ButtonDown::OnPointer(PointerAction action, const PointerEvent& event) {
  Button::OnPointer(action, event);
  if (action != PointerAction::Down) return;
  Screen::SetFullScreen(!Screen::IsFullScreen());
  Log::Info("Full screen: {}", Screen::IsFullScreen());
}

void Dragable::OnCreate() {
  // The delta is turned by the object's rotation, so a drag runs along its own x and y axes.
  object.GetOrAdd<PointerTarget>().onDrag.Connect(
      *this, [this](const PointerEvent& event) { object.Move(object.Rotation() * Vec3(event.delta, 0)); });
}

void URLLinker::OnCreate() {
  auto& target = object.GetOrAdd<PointerTarget>();
  (object.Get<UiRect>() ? target.onClick : target.onDown).Connect(*this, [this] {
    Log::Info("\"{}\" opens its link", object.name);
    Device::OpenUrl(url);
  });
}

void WebGLNativeInputField::OnPointer(PointerAction action, const PointerEvent& event) {
  TextField::OnPointer(action, event);
  if (action != PointerAction::Click) return;
  SetText(Text());
  Start(Close());
}

Routine WebGLNativeInputField::Close() {
  // The focus is dropped only once the frame that handled the tap is over.
  co_await Yielder::EndOfFrame();
  Widgets::Select(nullptr);
  if (m_DialogDone) m_DialogDone->onClick();
}

}  // namespace vorn
