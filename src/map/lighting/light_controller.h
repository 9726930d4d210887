#pragma once

#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "platform/math/color.h"
#include "platform/render/assets.h"

namespace vorn {

class Camera;
class DynamicLighting;
class Light;

/// Switches the city's lights between day and night, knows its street lights, and applies the shadow option.
class LightController : public Manager<LightController> {
 public:
  /// The local setting that reads "On" while shadows are wanted.
  static constexpr const char* kShadowKey = "SHADOW_KEY";
  /// A material of this name glows half as brightly as the others.
  static constexpr const char* kGeneralMaterial = "GeneralMaterial";

  struct LightMaterial {
    MaterialPtr hdrMaterial;
  };

  /// These glow at night, as do the vertex glows of every mesh.
  std::vector<LightMaterial> lightMaterials;
  float intensity = 1;
  /// The sun first, then the lights that shine only by day.
  std::vector<Ref<Light>> noAffectedLight;
  /// The sun's colour at night.
  Color moonlight = kWhite;
  /// The left half of its texture is the day and the right half the night. May be missing.
  MaterialPtr SimpleSky;
  /// Shown only while shadows are on. May be missing.
  Ref<Object> waterShader;
  /// The main camera when left empty.
  Ref<Camera> mainCam;
  std::unordered_map<const DynamicLighting*, Ref<DynamicLighting>> dynamicLightList;

  /// Night and day. Both put out every street light, which only its own trigger lights again.
  void OnLight() { Apply(true); }
  void OffLight() { Apply(false); }

  void AddStreetLight(DynamicLighting& streetLight);
  void RemoveStreetLight(DynamicLighting& streetLight);

  /// Also decides how far the camera sees. The sun's own shadows are the caller's to set.
  void SetShadowMode(bool state);

 private:
  void OnCreate() override;
  void Apply(bool isNight);
};

}  // namespace vorn
