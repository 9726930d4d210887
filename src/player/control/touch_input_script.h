#pragma once

#include "core/singleton.h"
#include "platform/input/input.h"
#include "platform/widgets/joystick.h"

namespace vorn {

class ThirdPersonCamera;

/// Holds the scene's joystick and play camera, and works out what drags and pinches ask for.
class TouchInputScript : public Singleton<TouchInputScript> {
 public:
  /// Where a drag wants a camera and its pivot to turn to.
  struct Turn {
    Quat targetXQuat;  ///< The camera's local rotation.
    Quat targetYQuat;  ///< The pivot's rotation.
    Quat directionYQuat;
  };

  Ref<Joystick> MoveJoystick;
  Ref<ThirdPersonCamera> realcam;
  float TargetFOV = 0;
  float RotDirMaxDegree = 350, RotDirMindegree = 250;
  float RotDirSpd = 50, RotViewSpd = 30;

  bool IsJoystickHeld() const { return MoveJoystick && MoveJoystick->IsHeld(); }
  /// By how many pixels two fingers moved apart in this frame.
  static float Spread(const Touch& first, const Touch& second);

  /// Hands this frame's pinch to the camera's Zoom_Mobile.
  void Zoom();
  /// `camera` is a child of its pivot.
  Turn RotateView(const Touch& touch, const Object& camera) const;
  /// Faster than RotateView, and with the pitch kept within its limits.
  Turn RotateDirection(const Touch& touch, const Object& camera) const;

 private:
  void OnStart() override;
};

}  // namespace vorn
