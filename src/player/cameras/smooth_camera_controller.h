#pragma once

#include "platform/scene/component.h"

namespace vorn {

/// Keeps the camera rig over the avatar, or over what it rides, at the height at which the scene put the rig. There is
/// no lag between the two, and so no jitter.
class SmoothCameraController : public Component {
 public:
  /// The name of its object.
  static constexpr const char* kRig = "WorldExplorer";

  static void SetTarget(Object& target);
  static void SetPostion(Object& cam, Vec3 position) { cam.SetPosition(position + kUp * heightFactor); }
  static Ref<Object> GetTargetObj() { return Target; }
  static Vec3 GetTargetPos() { return targetPos; }
  /// Back from the land view: shows the target again, and goes to it.
  static void StartPlayMode(float height);

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  static inline Ref<Object> rig, Target;
  static inline Vec3 targetPos;
  static inline float heightFactor = 0;
};

/// Shows a camera's target again, standing.
void WakeCameraTarget(Object& target);

}  // namespace vorn
