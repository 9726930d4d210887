#pragma once

#include "platform/physics/collider.h"

// Planes that keep their height.
namespace vorn {

/// A trigger under the map that drops the local avatar back onto its respawn point.
class RespawnTrigger : public Component {
 public:
  float height = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Catch(Collider& other);
};

/// Stays under or over its target.
class TreadMill : public Component {
 public:
  Ref<Object> target;
  float height = 0;

  void SetTarget(Object* followed) { target = followed; }

 private:
  void OnFrame() override;
};

}  // namespace vorn
