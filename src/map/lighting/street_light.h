#pragma once

#include "map/map_objects.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"

namespace vorn {

/// A street light, which shines at night while the local player is inside its trigger. Its object also carries the
/// light and the trigger.
class DynamicLighting : public Component {
 public:
  Ref<Light> light;
  Ref<SphereCollider> sphereTrigger;

  void OnShadow() { light->shadows = Shadows::Hard; }
  void OffShadow() { light->shadows = Shadows::None; }

 private:
  void OnCreate() override;
  void Notice(bool hasEntered, Collider& other);
};

/// A street lamp, whose lights are known to the LightController while it stands on the map.
class LightObject : public VornStaticObject {
 public:
  std::vector<Ref<DynamicLighting>> dynamicLights;

  void OnPoolOut() override;
  void OnPoolIn() override;

 private:
  void OnCreate() override;
  void SetInService(bool inService);
};

/// Lights that are all on at night and all off by day.
class BridgeLightController : public Component {
 public:
  std::vector<Ref<Light>> lights;

  void UpdateLight(bool isNight);

 private:
  void OnCreate() override;
};

}  // namespace vorn
