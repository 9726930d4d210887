#pragma once

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "player/cameras/building_pointer.h"
#include "ui/bubbles/emoticon_manager.h"

namespace vorn {

class MainPlayerLegacy;
class TouchInputScript;
class UIManager;

/// The play camera. A drag orbits the avatar, and a pinch or the wheel zooms, all the way into first person. Its
/// parent, the pivot, carries yaw and pitch; its own local position is the zoom.
class ThirdPersonCamera : public Component {
 public:
  static constexpr float kNearestZoom = 1;
  static constexpr float kUpperBoundScaleFactorPerson = 2;
  static constexpr float kUpperBoundScaleFactorVehicle = 5;
  static constexpr Vec3 firstCameraDefaultPos{0, -0.5f, 0};
  /// Zooming in from a local z beyond this switches to first person.
  static constexpr float basisFowardValue = -1.5f;

  /// After every zoom request.
  static inline Signal<>& OnCameraScaleChanged = EmoticonManager::OnCameraScaleChanged;

  float startZoom = 2;
  /// The pitch, and the yaw at the start.
  float curXRot = 15, curYRot = -90;
  /// The distance that the zoom is heading for, and the local position that the camera glides to.
  float targetScale = startZoom;
  Vec3 targetPos;
  BuildingPointer pointer;

  Ref<Camera> GetCamera() const { return object.Get<Camera>(); }
  /// 0 without a camera.
  float GetFOV() const { return GetCamera() ? GetCamera()->fieldOfView : 0; }
  float kUpperBoundScaleFactor() const {
    return isRiding ? kUpperBoundScaleFactorVehicle : kUpperBoundScaleFactorPerson;
  }

  /// Riders and giants may zoom out farther.
  void SetRidingState(bool riding);
  /// The local position for first person. Its height is the orbit's too.
  void SetFirstCameraPos(Vec3 position);
  void SetFirstCameraDefaultPos() { SetFirstCameraPos(firstCameraDefaultPos); }
  /// Turns to this yaw at once.
  void SetCameraValue(float yAngle);

  /// A positive intensity zooms in, by 5 units for each. With 0 the camera only glides on.
  void UpdateZoom(float intensity);
  /// Takes a finger's pixels, and turns about the one axis along which it moved more.
  void UpdateRotateDirection(float hDelta, float vDelta);
  /// Turns by the mouse's movement.
  void RotateDirection() { UpdateRotateDirection(Input::Axis("Mouse X"), Input::Axis("Mouse Y")); }
  /// Turns by the direction keys.
  void RotateView() { UpdateRotateView(Input::Axis("Horizontal"), Input::Axis("Vertical")); }
  /// Does nothing: the camera follows pinches itself.
  void Zoom_Mobile(float) {}

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  Object& Pivot() const { return *object.Parent(); }
  void AimZoom() { targetPos = basisHeight - basisFoward * targetScale; }
  void FollowTouches();
  Routine Orbit(int fingerId);
  Routine Pinch();
  void RotateStep() { Pivot().SetRotation(Slerp(Pivot().Rotation(), targetYQuat, time)); }
  void UpdateRotateView(float h, float v);
  void HideAvatarFromWithin();

  Vec3 basisFoward = kForward;
  Vec3 basisHeight = firstCameraDefaultPos;
  Vec3 firstCameraPos = firstCameraDefaultPos;
  bool isRiding = false;
  /// The shares of the remaining turn and zoom that a frame covers. Each grows until new input resets it.
  float time = 0, scaleTimer = 0;
  Quat targetYQuat;
  RoutineHandle orbiting, pinching;

  Ref<TouchInputScript> TouchHandler;
  Ref<MainPlayerLegacy> registry;
  Ref<UIManager> hud;
};

/// Takes the play camera's target position as its own.
class CameraCollider : public Component {
 public:
  Ref<ThirdPersonCamera> thirdPersonCam;

 private:
  void OnFrame() override { object.SetPosition(thirdPersonCam->targetPos); }
};

}  // namespace vorn
