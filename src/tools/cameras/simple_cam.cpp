/*
 * Flies a camera with two poses: input moves the target pose at once, and the interpolating pose
 * closes in on it each frame and is written to the object. Enabling sets both from the object. A
 * second component prints the resulting pose on a label.
 */
#include "tools/cameras/simple_cam.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

/// ln(1 - 0.99), as worked out in single precision.
constexpr float kNinetyNinePercent = -4.6051712f;

}  // namespace

void SimpleCam::CameraState::SetFromTransform(const Object& t) {
  const Vec3 angles = t.EulerAngles(), position = t.Position();
  pitch = angles.x;
  yaw = angles.y;
  roll = angles.z;
  x = position.x;
  y = position.y;
  z = position.z;
}

void SimpleCam::CameraState::Translate(Vec3 translation) {
  // The offset is in the pose's own axes, so forward follows the view, pitch included.
  const Vec3 rotated = Euler(pitch, yaw, roll) * translation;
  x += rotated.x;
  y += rotated.y;
  z += rotated.z;
}

void SimpleCam::CameraState::LerpTowards(const CameraState& target, float positionLerpPct, float rotationLerpPct) {
  positionLerpPct = std::clamp(positionLerpPct, 0.0f, 1.0f);
  rotationLerpPct = std::clamp(rotationLerpPct, 0.0f, 1.0f);
  const auto towards = [](float a, float b, float t) { return a + (b - a) * t; };
  // Angles are mixed as plain numbers, without looking for the shorter way round. This works
  // because the target's yaw is not wrapped: turning on past 360 gives 370, not 10, so the view
  // does not spin back.
  yaw = towards(yaw, target.yaw, rotationLerpPct);
  pitch = towards(pitch, target.pitch, rotationLerpPct);
  roll = towards(roll, target.roll, rotationLerpPct);
  x = towards(x, target.x, positionLerpPct);
  y = towards(y, target.y, positionLerpPct);
  z = towards(z, target.z, positionLerpPct);
}

void SimpleCam::CameraState::UpdateTransform(Object& t) const {
  t.SetEulerAngles({pitch, yaw, roll});
  t.SetPosition({x, y, z});
}

Vec3 SimpleCam::GetInputTranslationDirection() {
  constexpr std::pair<Key, Vec3> kMoves[] = {{Key::W, kForward}, {Key::S, -kForward}, {Key::A, -kRight},
                                             {Key::D, kRight},   {Key::Q, -kUp},      {Key::E, kUp}};
  Vec3 direction;
  for (const auto& [key, move] : kMoves) {
    // Opposite keys cancel out, and two perpendicular ones add up to a length of about 1.41, so
    // diagonal flight is faster.
    if (Input::Held(key)) direction += move;
  }
  return direction;
}

void SimpleCam::OnCreate() {
  AddSetting("boost", boost);
  AddSetting("positionLerpTime", positionLerpTime);
  AddSetting("rotationLerpTime", rotationLerpTime);
  AddSetting("invertY", invertY);
}

void SimpleCam::OnEnable() {
  // Both poses start equal, so the camera does not glide in from an old pose when it is enabled
  // again.
  m_TargetCameraState.SetFromTransform(object);
  m_InterpolatingCameraState.SetFromTransform(object);
}

void SimpleCam::OnFrame() {
  if (Input::Held(Key::Escape)) Runtime::RequestQuit();
  if (Input::Pressed(MouseButton::Right)) Input::SetCursorLocked(true);
  if (Input::Released(MouseButton::Right)) Input::SetCursorLocked(false);
  if (Input::Held(MouseButton::Right)) {
    const float mx = Input::Axis("Mouse X");
    const float my = Input::Axis("Mouse Y") * (invertY ? 1.0f : -1.0f);
    // The curve is read at the distance the mouse moved, so a quick sweep can turn the view by a
    // different factor than a slow one.
    const float factor = mouseSensitivityCurve.Evaluate(std::sqrt(mx * mx + my * my));
    m_TargetCameraState.yaw += mx * factor;
    m_TargetCameraState.pitch += my * factor;
  }
  const float delta = Time::Delta();
  Vec3 translation = GetInputTranslationDirection() * delta;
  if (Input::Held(Key::LeftShift)) translation *= 10.0f;
  boost += Input::Wheel() * 0.2f;
  // At the default boost of 3.5 this is about 11.3 units a second, or 113 with Left Shift.
  translation *= std::pow(2.0f, boost);
  // The turn above is already in the target, so the step follows the newest heading and not the
  // smoothed one on screen.
  m_TargetCameraState.Translate(translation);
  // The share of the gap left after a frame is 0.01^(delta / lerpTime), which makes the smoothing
  // independent of the frame rate: two short frames leave as much as one of their total length.
  // With a time of 0.2, a frame of 0.02 s covers about 37% of the gap.
  const float positionLerpPct = 1 - std::exp(kNinetyNinePercent * delta / positionLerpTime);
  const float rotationLerpPct = 1 - std::exp(kNinetyNinePercent * delta / rotationLerpTime);
  m_InterpolatingCameraState.LerpTowards(m_TargetCameraState, positionLerpPct, rotationLerpPct);
  m_InterpolatingCameraState.UpdateTransform(object);
}

void PoseReadout::OnLateFrame() {
  if (!cam || !label) return;
  const Vec3 at = cam->object.Position(), angles = cam->object.EulerAngles();
  label->text = fmt::format("x {:.2f}  y {:.2f}  z {:.2f}  yaw {:.2f}  pitch {:.2f}  boost {:.2f}", at.x, at.y, at.z,
                            angles.y, angles.x, cam->boost);
}

}  // namespace vorn
