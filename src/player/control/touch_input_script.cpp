/*
 * Turns touches into camera requests: a pinch goes straight to the camera, while a drag only
 * yields rotations for the caller to apply.
 */
#include "player/control/touch_input_script.h"

#include "platform/device/screen.h"
#include "player/cameras/third_person_camera.h"

namespace vorn {
namespace {

/// The pivot's angles after a drag, which turns it about one axis only.
Vec3 Dragged(const Touch& touch, const Object& camera, float speed) {
  const Vec2 turn = touch.delta * Time::Delta() * speed;
  // The larger movement picks the axis, and a tie goes to pitch. A delta of (3, -4) at speed 30
  // over 0.02 seconds gives a turn.y of -2.4, so the pitch rises by 1.2 degrees.
  const bool pitches = std::abs(touch.delta.y) >= std::abs(touch.delta.x);
  return camera.Parent()->EulerAngles() + (pitches ? Vec3(-turn.y / 2, 0, 0) : Vec3(0, turn.x, 0));
}

}  // namespace

void TouchInputScript::OnStart() {
  if (realcam) TargetFOV = realcam->GetFOV();
  Screen::KeepAwake();
}

float TouchInputScript::Spread(const Touch& first, const Touch& second) {
  // Compares with where the fingers were a frame ago: 200 pixels apart now and 180 before gives
  // 20. Closing fingers give a negative result.
  return glm::distance(first.position, second.position) -
         glm::distance(first.position - first.delta, second.position - second.delta);
}

void TouchInputScript::Zoom() {
  const auto touches = Input::Touches();
  // A held joystick occupies one of the fingers, so two touches are then no pinch.
  if (!IsJoystickHeld() && touches.size() >= 2) realcam->Zoom_Mobile(-Spread(touches[0], touches[1]));
}

TouchInputScript::Turn TouchInputScript::RotateView(const Touch& touch, const Object& camera) const {
  return {.targetXQuat = camera.LocalRotation(), .targetYQuat = Euler(Dragged(touch, camera, RotViewSpd))};
}

TouchInputScript::Turn TouchInputScript::RotateDirection(const Touch& touch, const Object& camera) const {
  Vec3 angles = Dragged(touch, camera, RotDirSpd);
  // With the default limits, 355 becomes 350 and 240 becomes 250.
  angles.x = std::clamp(angles.x, RotDirMindegree, RotDirMaxDegree);
  return {camera.LocalRotation(), Euler(angles), Euler(angles)};
}

}  // namespace vorn
