#pragma once

#include <array>
#include <vector>

#include "core/singleton.h"
#include "map/lighting/sun_modifier.h"
#include "platform/render/assets.h"
#include "platform/render/light.h"

namespace vorn {

class Label;
class MeshRenderer;

/// An emissive material that is dark by day and glows at night, or changes between two colours of its own.
struct LightMaterial {
  MaterialPtr hdrMaterial;
  Color startColor;  ///< By day.
  Color endColor;    ///< At night.
};

/// Switches the personal world between its day set and its night set of glowing materials and lights.
class MyWorldLightController : public Manager<MyWorldLightController> {
 public:
  /// What a prop's glass shows at night.
  MaterialPtr lightPropMaterial;
  std::vector<LightMaterial> lightMaterials;
  std::vector<LightMaterial> emissionMaterial;
  /// The first is dimmed at night; the others shine only by day.
  std::vector<Ref<Light>> noAffectedLight;
  /// The left half of its texture is the day, the right half the night. May be missing.
  MaterialPtr SimpleSky;
  float intensity = 1;

  void OnLight();
  void OffLight();

 private:
  void OnDestroy() override { lightMaterials.clear(); }
};

/// The personal world's day, night and weather, switched by the player; there is no clock and nothing is stored.
class MyWorldSunModifier : public Component {
 public:
  static constexpr int kWeatherCount = 3;
  static constexpr float kDayTint = SunModifier::kDayTint, kNightTint = SunModifier::kNightTint;

  Ref<MyWorldLightController> lightController;
  Color darkColor = Color::Hex(0x7F7FD9);
  Color brightColor = Color::Hex(0xD6D6D6);
  /// True at nightfall, false at daybreak; a weather change does not raise it.
  Signal<bool> onWeatherChanged;
  SkyLook skyBox, skyBox2;
  bool isDay = true;
  int weather = 1;
  Ref<Label> weatherButton;
  /// An icon's name for each weather.
  std::array<std::string, kWeatherCount> weatherSprites;
  /// Shown in weathers 1 and 2.
  std::array<Ref<Object>, kWeatherCount - 1> weatherObjects;
  /// The strength of the night's bloom.
  float postProcess = 0;

  float SkyTint() const { return skyTint; }
  void Init();
  void ChangeWeather();
  void Bt_ChangeWeather();
  void MakeSun();
  void MakeMoon();
  void UpdateLight();

 private:
  void OnCreate() override;
  void OnStart() override;

  SkyLook sky;
  float skyTint = kDayTint;
};

/// A light of the scene that is on only at night. It follows the switch from its start until it is disabled.
class MyWorldLightObject : public Component {
 public:
  Ref<Light> m_light;

  void OnWeatherChanged(bool isNight);

 private:
  void OnStart() override;
  void OnDisable() override;
};

/// The light of a prop on a building. In the personal world it is on at night, and the prop's coloured glass glows.
class MyWorldPropLightObject : public Component {
 public:
  static constexpr const char* kColouredMaterial = "Color_Material";

  Ref<Light> light;
  float range = 3;
  MaterialPtr mat;
  int matIndex = -1;

  void OnWeatherChanged(bool isNight);
  void UpdatePropMaterial(MeshRenderer& renderer, bool isNight);

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace vorn
