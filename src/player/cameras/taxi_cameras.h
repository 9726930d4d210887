#pragma once

#include "platform/scene/component.h"

// Cameras for choosing where a taxi goes, and for watching it go there.
namespace vorn {

/// Hovers over the map: a drag glides it, a tap picks a point on the layer "Minimap", and F closes it. Its first child
/// has the camera.
class CityExplorerForTaxi : public Component {
 public:
  /// Shown at the picked point.
  Ref<Object> ClickUI;
  /// The smallest x and z that it glides to.
  float quaterViewOffset = 0;
  float curruentTargetHeight = 25;
  Vec2i curTile;

  Vec3 GetDest() const { return destination; }
  float GetCurTargetHeight() const { return curruentTargetHeight; }
  /// Both keep its height.
  void SetCurrentPosition(Vec3 position) { SetCurrentPosition(position.x, position.z); }
  void SetCurrentPosition(float x, float z);

 private:
  void OnStart() override;
  void OnFrame() override;
  void Drag();
  void Pick();

  float timer = 0;
  Vec3 destination, startingPos, targetPos;
  Vec2 maxLength;
};

/// Orbits its parent while the right mouse button is held; the wheel zooms.
class TaxiCam : public Component {
 public:
  static constexpr float kNearest = 0.01f, kFarthest = 6;

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void Zoom();
  void Turn();

  float targetScale = kFarthest;
  float time = 0, scaleTimer = 0;
  Quat targetYQuat, targetXQuat;
  Vec3 basisFoward, targetPos;
};

/// Trails its target, at the height at which it started. It ignores bumps of less than a quarter unit.
class TaxiCameraController : public Component {
 public:
  Vec2i curTile;

  void SetTarget(Object& followed);
  Ref<Object> GetTargetObj() const { return target; }
  Vec3 GetTargetPos() const { return targetPos; }
  /// Shows itself and its target, and comes down from half that height.
  void StartPlayMode(float height);
  void LoadCurIdxTile();

 private:
  void OnStart() override { heightFactor = object.Position().y; }
  void OnLateFrame() override;

  Ref<Object> target;
  float heightFactor = 0;
  float timer = 0;
  Vec3 targetPos;
};

}  // namespace vorn
