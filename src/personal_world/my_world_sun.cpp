/*
 * Turns the personal world's look to day or night and steps it through three weathers.
 * MyWorldSunModifier holds the state: a switch sets isDay, then UpdateLight drives the light
 * controller, the shared Environment and the sky, and raises onWeatherChanged last. A weather step
 * goes through ChangeWeather instead and raises no signal. Scene lights and prop lights read isDay
 * once at their start and follow the signal from then on, because a signal tells them of changes
 * but not of the present state.
 */
#include "personal_world/my_world_sun.h"

#include <span>

#include "core/scene_names.h"
#include "personal_world/my_world_manager.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/graphic.h"

namespace vorn {
namespace {

constexpr float kDayLightIntensity = 0.5f, kNightLightIntensity = 0.3f;
constexpr Vec2 kNightHalf{0.5f, 0};
constexpr const char* kGeneralMaterial = "GeneralMaterial";

// Null when there is no manager or it has no sun. Callers look the sun up afresh each time and
// must accept null, which also covers teardown, when the manager may already be gone.
Ref<MyWorldSunModifier> SceneSun() {
  const Ref manager = MyWorldManager::InstIfAny();
  return manager ? manager->SunModifier : nullptr;
}

}  // namespace

void MyWorldLightController::OnLight() {
  if (SimpleSky) SimpleSky->uvOffset = kNightHalf;
  for (const LightMaterial& entry : lightMaterials) {
    // The halving touches the colour but not the fourth channel: with intensity 1, GeneralMaterial
    // gets {0.5, 0.5, 0.5, 1} and the others {1, 1, 1, 1}.
    const float level = entry.hdrMaterial->name == kGeneralMaterial ? intensity / 2 : intensity;
    entry.hdrMaterial->emission = {level, level, level, intensity};
  }
  for (const LightMaterial& entry : emissionMaterial) entry.hdrMaterial->emission = entry.endColor;
  Environment::Current().glow = 1;
  // subspan(1) needs at least one element, so an empty list has to leave here. With a single light
  // the span is empty and the loop does nothing.
  if (noAffectedLight.empty()) return;
  if (noAffectedLight.front()) noAffectedLight.front()->intensity = kNightLightIntensity;
  for (const Ref<Light>& dayLight : std::span(noAffectedLight).subspan(1)) {
    if (dayLight) dayLight->SetEnabled(false);
  }
}

// Mirrors OnLight step by step, so a change to one needs its counterpart in the other. Both write
// absolute values, which lets Init call this without knowing the present state.
void MyWorldLightController::OffLight() {
  if (SimpleSky) SimpleSky->uvOffset = {};
  for (const LightMaterial& entry : lightMaterials) entry.hdrMaterial->emission = kBlack;
  for (const LightMaterial& entry : emissionMaterial) entry.hdrMaterial->emission = entry.startColor;
  Environment::Current().glow = 0;
  if (noAffectedLight.empty()) return;
  if (noAffectedLight.front()) noAffectedLight.front()->intensity = kDayLightIntensity;
  for (const Ref<Light>& dayLight : std::span(noAffectedLight).subspan(1)) {
    if (dayLight) dayLight->SetEnabled(true);
  }
}

void MyWorldSunModifier::OnCreate() {
  AddCommand("MakeSun", &MyWorldSunModifier::MakeSun);
  AddCommand("MakeMoon", &MyWorldSunModifier::MakeMoon);
  // This command steps to the next weather, unlike the method ChangeWeather, which shows the
  // weather already set.
  AddCommand("ChangeWeather", &MyWorldSunModifier::Bt_ChangeWeather);
}

void MyWorldSunModifier::OnStart() {
  sky = skyBox;
  Init();
}

void MyWorldSunModifier::Init() {
  if (lightController) lightController->OffLight();
  skyTint = kDayTint;
  Environment::Current().ambientAbove = brightColor;
  // Weather and isDay must be set before ChangeWeather, which reads both. The field starts at 1,
  // so without this line the world would open in the second weather.
  weather = 0;
  isDay = true;
  ChangeWeather();
}

void MyWorldSunModifier::ChangeWeather() {
  if (weatherButton) weatherButton->text = weatherSprites[weather];
  // Weather 2 has no sky of its own and keeps the one on show, which is skyBox2 when it is reached
  // from weather 1.
  if (weather < 2) {
    // A new sky comes with the day's tint, also at night.
    sky = weather == 0 ? skyBox : skyBox2;
    skyTint = kDayTint;
    ShowSkyLook(sky, !isDay, skyTint);
  }
  // Object 0 belongs to weather 1 and object 1 to weather 2, so weather 0 hides both.
  for (int effect = 0; effect < std::ssize(weatherObjects); ++effect) {
    if (weatherObjects[effect]) weatherObjects[effect]->SetActive(weather == effect + 1);
  }
}

void MyWorldSunModifier::Bt_ChangeWeather() {
  // Runs 0, 1, 2, 0; the remainder keeps weather a valid index into weatherSprites.
  weather = (weather + 1) % kWeatherCount;
  ChangeWeather();
}

void MyWorldSunModifier::MakeSun() {
  isDay = true;
  UpdateLight();
}

void MyWorldSunModifier::MakeMoon() {
  isDay = false;
  UpdateLight();
}

void MyWorldSunModifier::UpdateLight() {
  Environment& air = Environment::Current();
  if (lightController) isDay ? lightController->OffLight() : lightController->OnLight();
  skyTint = isDay ? kDayTint : kNightTint;
  air.ambientAbove = isDay ? brightColor : darkColor;
  air.bloom = isDay ? 0 : postProcess;
  ShowSkyLook(sky, !isDay, skyTint);
  // Raised after the rest is set, so a listener finds the new state complete. It is also raised
  // when the same time of day is chosen again, so handlers must bear repeats.
  onWeatherChanged(!isDay);
}

void MyWorldLightObject::OnStart() {
  const Ref sun = SceneSun();
  // Without a sun this counts as day and the light goes off.
  OnWeatherChanged(sun && !sun->isDay);
  if (sun) sun->onWeatherChanged.Connect(*this, &MyWorldLightObject::OnWeatherChanged);
}

void MyWorldLightObject::OnDisable() {
  if (const Ref sun = SceneSun()) sun->onWeatherChanged.Disconnect(*this);
}

void MyWorldLightObject::OnWeatherChanged(bool isNight) {
  if (m_light) m_light->SetEnabled(isNight);
}

void MyWorldPropLightObject::OnStart() {
  if (!light) light = object.GetInChildren<Light>(Hidden::Include);
  if (light) {
    const float parentScale = object.Parent() ? object.Parent()->LocalScale().x : 1;
    // Only the parent's x scale counts, so an even scale is assumed. Range 3 under a parent of
    // scale 2 gives 3 * 2 * 0.5 = 3; without a parent it gives 1.5.
    light->range = range * parentScale * 0.5f;
    // Multiplies the light's own value in place, so a second run would double it again.
    light->intensity *= 2;
  }
  // Elsewhere the prop keeps the light it starts with.
  if (Scenes::CurrentName() != kMyWorldScene) return;
  const Ref sun = SceneSun();
  OnWeatherChanged(sun && !sun->isDay);
  if (sun) sun->onWeatherChanged.Connect(*this, &MyWorldPropLightObject::OnWeatherChanged);
}

void MyWorldPropLightObject::OnDestroy() {
  if (const Ref sun = SceneSun()) sun->onWeatherChanged.Disconnect(*this);
}

void MyWorldPropLightObject::OnWeatherChanged(bool isNight) {
  if (light) light->SetEnabled(isNight);
  const Ref parent = object.Parent();
  const Ref renderer = parent ? parent->Get<MeshRenderer>() : nullptr;
  if (!renderer) return;
  // The day material is remembered before the first swap, because afterwards its slot may hold the
  // night material. The name needs only to contain kColouredMaterial. A mat set beforehand skips
  // the search and needs its matIndex too: at -1 UpdatePropMaterial changes nothing.
  if (!mat) {
    const std::vector<MaterialPtr>& materials = renderer->Materials();
    for (size_t i = 0; i < materials.size(); ++i) {
      if (materials[i] && materials[i]->name.find(kColouredMaterial) != std::string::npos) {
        mat = materials[i];
        matIndex = static_cast<int>(i);
        break;
      }
    }
    if (!mat) return;
  }
  UpdatePropMaterial(*renderer, isNight);
}

void MyWorldPropLightObject::UpdatePropMaterial(MeshRenderer& renderer, bool isNight) {
  std::vector<MaterialPtr> materials = renderer.Materials();
  if (matIndex < 0 || matIndex >= std::ssize(materials)) return;
  const Ref controller = MyWorldLightController::InstIfAny();
  // At night without a controller or a night material, the day material stays.
  materials[matIndex] = isNight && controller && controller->lightPropMaterial ? controller->lightPropMaterial : mat;
  renderer.SetMaterials(std::move(materials));
}

}  // namespace vorn
