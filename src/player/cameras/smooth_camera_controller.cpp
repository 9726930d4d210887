/*
 * Holds a shared target and lifts the camera over it late in the frame, by the height the camera
 * had when created.
 */
#include "player/cameras/smooth_camera_controller.h"

#include "platform/animation/animator.h"

namespace vorn {

void SmoothCameraController::OnCreate() {
  rig = object;
  heightFactor = object.Position().y;
}

void SmoothCameraController::SetTarget(Object& target) {
  Target = target;
  targetPos = target.Position() + kUp * heightFactor;
}

void SmoothCameraController::OnLateFrame() {
  if (Target) object.SetPosition(targetPos = Target->Position() + kUp * heightFactor);
}

void SmoothCameraController::StartPlayMode(float) {
  if (!Target) return;
  // Down at the target itself for now; the next OnLateFrame adds heightFactor back.
  rig->SetPosition(Target->Position());
  WakeCameraTarget(*Target);
}

void WakeCameraTarget(Object& target) {
  target.SetActive(true);
  if (const Ref animator = target.Get<Animator>()) animator->SetBool("Grounded", true);
}

}  // namespace vorn
