/*
 * Lays a fan's buttons out along a circle and turns them together as drags move the angle of the
 * first.
 */
#include "player/gestures/gesture_button.h"

namespace vorn {

void GestureButtonController::SetActive(bool active) {
  if (!active || !hide) object.SetActive(active);
}

void GestureButtonController::SetHide(bool hidden) {
  hide = hidden;
  object.SetActive(!hidden);
}

void GestureButtonController::SetValue(float value) {
  // The sum is clamped, not the drag: past a bound the excess is dropped, so a drag back turns the
  // fan at once.
  startDegree = std::clamp(startDegree + value, minDegree, maxDegree);
  UpdateButtonPosition();
}

void GestureButtonController::UpdateButtonPosition() {
  for (float angle = startDegree; Object * button : btns) {
    button->SetLocalPosition(Vec3(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), 0) * radius);
    angle += degree;
  }
}

void GestureButton::OnCreate() {
  constexpr float kDegreesPerPixel = -0.1f;
  onDrag.Connect(*this, [this](const PointerEvent& drag) {
    controller->SetValue((drag.delta.x + drag.delta.y) * kDegreesPerPixel);
  });
}

}  // namespace vorn
