#pragma once

#include <array>

#include "backend/records/zone.h"
#include "core/pooling_object.h"

namespace vorn {

class Canvas;

/// Base of the props that move.
class VornDynamicObject : public Component {
 public:
  VornDynamicObjectData vornDynamicObjectData;

  void SetDynamicObjectData(VornDynamicObjectData record) { vornDynamicObjectData = std::move(record); }
  /// Writes the object's pose into the record first.
  const VornDynamicObjectData& GetDynamicObjectData();
};

/// Drifts through the sky, and every five minutes heads for another point round the one where it started.
class FlightObject : public VornDynamicObject {
 public:
  Vec3 destPos, originPos, dir;
  bool isMoving = false;

  void SetDest();

 private:
  void OnStart() override { originPos = object.Position(); }
  void OnEnable() override;
  void OnDisable() override { isMoving = false; }
  void OnFrame() override;
};

/// Drives round four points for ever. It faces the point it comes from, so its model looks along -z.
class ManualVehicleObject : public MeshRendererObject {
 public:
  float speed = 1;     ///< Units a second.
  Ref<Canvas> canvas;  ///< May be missing.
  std::array<Vec3, 4> tempPositions{{{45, 0, 45}, {45, 0, 85}, {95, 0, 85}, {95, 0, 45}}};
  int startIndex = 3, destIndex = 0;
  /// Seconds that the current leg takes, and that have been spent on it.
  float maxTime = 0, lerpTime = 0;

  void Patrol();
  /// From 1 to 4.
  static int GetRandomDestination();

  void OnPoolOut() override;
  void OnPoolIn() override;

 private:
  void OnCreate() override;
  void OnFrame() override { Patrol(); }
  void BeginLeg();
};

}  // namespace vorn
