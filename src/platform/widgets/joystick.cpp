#include "platform/widgets/joystick.h"

#include "platform/input/input.h"

namespace vorn {
namespace {

/// How fast the handle glides after the keys or back to the centre, in travels a second.
constexpr float kGlideSpeed = 12;

}  // namespace

Vec2 Joystick::Direction() const {
  if (!IsLive()) return {};
  const auto clamped = [](Vec2 direction) { return Vec2(ClampLength(Vec3(direction, 0), 1)); };
  if (finger) return clamped(pushed);
  const Vec2 keys(Input::Axis("Horizontal"), Input::Axis("Vertical"));
  // The keys are this stick, so they do nothing while something lies over it, as a finger could not reach it then.
  return keys == Vec2(0) || !Widgets::IsUncovered(rect) ? Vec2(0) : clamped(keys);
}

Vec2 Joystick::ScreenPointFor(Vec2 direction) const {
  return rect.LocalToScreen(rect.LocalRect().Center() + direction * Travel());
}

bool Joystick::Takes(PointerAction action, const PointerEvent&) const {
  return action == PointerAction::Down || action == PointerAction::BeginDrag;
}

void Joystick::OnPointer(PointerAction action, const PointerEvent& event) {
  if (action == PointerAction::Down && !finger) finger = event.fingerId;
  if (finger == event.fingerId) {
    pushed = (rect.ScreenToLocal(event.position) - rect.LocalRect().Center()) / Travel();
    if (action == PointerAction::Up) finger.reset();
  }
  PointerTarget::OnPointer(action, event);
}

void Joystick::UpdateLook() {
  if (!handle) return;
  const Vec2 target = Direction() * Travel();
  const float step = kGlideSpeed * Travel() * Time::RealDelta();
  handle->SetAnchoredPosition(finger ? target : MoveTowards(handle->AnchoredPosition(), target, step));
}

}  // namespace vorn
