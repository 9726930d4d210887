/*
 * Turns the city's lighting over in one pass: SunModifier calls OnLight or OffLight, and both run
 * Apply, which sets the sky texture, the glow, the materials and the day lights. Street lights
 * join and leave the list with the lamps that carry them, through LightObject::SetInService.
 * SetShadowMode walks the same list, so it reaches only the lights registered at that moment.
 */
#include "map/lighting/light_controller.h"

#include <span>

#include "map/lighting/street_light.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/material.h"

namespace vorn {
namespace {

constexpr float kSunIntensity = 0.8f, kMoonIntensity = 0.3f;
constexpr float kFarClipWithShadows = 100, kFarClipWithout = 50;
constexpr Vec2 kNightHalf{0.5f, 0};

}  // namespace

void LightController::OnCreate() { AddCommand("SetShadowMode", &LightController::SetShadowMode); }

void LightController::Apply(bool isNight) {
  if (SimpleSky) SimpleSky->uvOffset = isNight ? kNightHalf : Vec2();
  for (const auto& [key, streetLight] : dynamicLightList) {
    if (streetLight) streetLight->light->SetEnabled(false);
  }

  Environment::Current().glow = isNight ? 1 : 0;
  for (const auto& [material] : lightMaterials) {
    // With intensity 1, the general material glows at 0.5 in each colour channel, while the fourth
    // value stays 1 for both.
    const float brightness = material->name == kGeneralMaterial ? intensity / 2 : intensity;
    material->emission = isNight ? Color{brightness, brightness, brightness, intensity} : kBlack;
  }

  // The sun is taken from the front and the rest from index 1, and both need a list that is not
  // empty.
  if (noAffectedLight.empty()) return;
  noAffectedLight.front()->intensity = isNight ? kMoonIntensity : kSunIntensity;
  noAffectedLight.front()->color = isNight ? moonlight : Light::kDaylight;
  for (const Ref<Light>& dayLight : std::span(noAffectedLight).subspan(1)) dayLight->SetEnabled(!isNight);
}

// Keyed by address, so adding a light twice keeps one entry.
void LightController::AddStreetLight(DynamicLighting& streetLight) { dynamicLightList[&streetLight] = streetLight; }

void LightController::RemoveStreetLight(DynamicLighting& streetLight) { dynamicLightList.erase(&streetLight); }

void LightController::SetShadowMode(bool state) {
  if (waterShader) waterShader->SetActive(state);
  if (const Ref<Camera> camera = mainCam ? mainCam : Camera::Main()) {
    camera->farClip = state ? kFarClipWithShadows : kFarClipWithout;
  }
  for (const auto& [key, streetLight] : dynamicLightList) {
    if (streetLight) streetLight->light->shadows = state ? Shadows::Soft : Shadows::None;
  }
}

}  // namespace vorn
