#pragma once

#include "platform/math/curve.h"
#include "platform/scene/component.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// Turns its object into a free-flying viewpoint: W, A, S, D, Q and E fly along its own axes at 2^`boost` units a
/// second, ten times that with Left Shift; the wheel changes `boost` by 0.2 a notch; the right mouse button held locks
/// the cursor and turns the view; Escape quits. The object follows a target pose smoothly.
class SimpleCam : public Component {
 public:
  /// A pose as six plain numbers: angles in degrees, never wrapped or clamped, and a world position.
  struct CameraState {
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
    float x = 0;
    float y = 0;
    float z = 0;

    void SetFromTransform(const Object& t);
    /// Moves by `translation` turned by this pose's angles.
    void Translate(Vec3 translation);
    /// Each number towards the target's, angles by `rotationLerpPct` and the position by `positionLerpPct`.
    void LerpTowards(const CameraState& target, float positionLerpPct, float rotationLerpPct);
    void UpdateTransform(Object& t) const;
  };

  CameraState m_TargetCameraState;
  CameraState m_InterpolatingCameraState;

  // Movement Settings
  /// Exponential boost factor on translation, controllable by mouse wheel.
  float boost = 3.5f;
  /// Time it takes to interpolate camera position 99% of the way to the target. 0.001 to 1.
  float positionLerpTime = 0.2f;

  // Rotation Settings
  /// X = Change in mouse position.
  /// Y = Multiplicative factor for camera rotation.
  Curve mouseSensitivityCurve{{{0, 0.5f, 0, 5}, {1, 2.5f, 0, 0}}};
  /// Time it takes to interpolate camera rotation 99% of the way to the target. 0.001 to 1.
  float rotationLerpTime = 0.01f;
  /// Whether or not to invert our Y axis for mouse input to rotation.
  bool invertY = false;

  /// The movement keys held down this frame, in the object's own axes; not normalised.
  static Vec3 GetInputTranslationDirection();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
};

/// Shows where a free-fly camera stands and its boost, to a hundredth, for a developer to measure a flight by.
class PoseReadout : public Component {
 public:
  Ref<SimpleCam> cam;
  Ref<Label> label;

 private:
  void OnLateFrame() override;
};

}  // namespace vorn
