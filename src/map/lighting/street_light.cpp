/*
 * Lights street lamps around the local player, and bridge lights by the time of day. A lamp
 * registers its lights with LightController when it leaves the pool; trigger contacts then reach
 * Notice, which asks SunModifier whether it is night before touching the light. Bridge lights need
 * no trigger and follow SunModifier's signal.
 */
#include "map/lighting/street_light.h"

#include "core/local_avatar.h"
#include "map/lighting/light_controller.h"
#include "map/lighting/sun_modifier.h"
#include "platform/storage/local_settings.h"

namespace vorn {

void DynamicLighting::OnCreate() {
  light = object.Get<Light>();
  sphereTrigger = object.Get<SphereCollider>();
  auto& contacts = object.GetOrAdd<Contacts>();
  contacts.onTriggerEnter.Connect(*this, &DynamicLighting::Notice, true);
  contacts.onTriggerExit.Connect(*this, &DynamicLighting::Notice, false);
}

void DynamicLighting::Notice(bool hasEntered, Collider& other) {
  // SetInService disables the component of a pooled lamp, so its contacts end here.
  if (!Enabled() || other.object.tag != LocalAvatar::kTag) return;
  const Ref<SunModifier> sun = SunModifier::InstIfAny();
  if (!sun || !sun->isNight) return;
  light->SetEnabled(hasEntered);
  // Groups as (entered and "On"), so leaving drops the shadows whatever the setting says.
  hasEntered&& LocalSettings::GetText(LightController::kShadowKey) == "On" ? OnShadow() : OffShadow();
}

void LightObject::OnCreate() {
  VornStaticObject::OnCreate();
  dynamicLights = object.GetAllInChildren<DynamicLighting>();
}

void LightObject::OnPoolOut() {
  VornStaticObject::OnPoolOut();
  SetInService(true);
}

void LightObject::OnPoolIn() {
  VornStaticObject::OnPoolIn();
  SetInService(false);
}

void LightObject::SetInService(bool inService) {
  const Ref<LightController> registry = LightController::InstIfAny();
  for (const Ref<DynamicLighting>& streetLight : dynamicLights) {
    // Put out on the way in and out alike, so a reused lamp starts dark until the player enters
    // its trigger.
    streetLight->light->SetEnabled(false);
    streetLight->SetEnabled(inService);
    if (registry) inService ? registry->AddStreetLight(*streetLight) : registry->RemoveStreetLight(*streetLight);
  }
}

void BridgeLightController::OnCreate() {
  const Ref<SunModifier> sun = SunModifier::InstIfAny();
  if (sun) sun->onUpdateLight.Connect(*this, &BridgeLightController::UpdateLight);
  // The signal reports only later switches, so the present state is applied once here; without a
  // SunModifier it counts as day.
  UpdateLight(sun && sun->isNight);
}

void BridgeLightController::UpdateLight(bool isNight) {
  for (const Ref<Light>& light : lights) light->SetEnabled(isNight);
}

}  // namespace vorn
