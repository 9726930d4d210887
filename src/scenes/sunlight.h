#pragma once

#include "platform/render/light.h"

namespace vorn {

/// The sun of a clear day, without shadows.
inline Light& BuildSunlight() {
  auto& sun = Object::Create("Sun").Add<Light>();
  sun.object.SetEulerAngles(Light::kDaylightEuler);
  sun.kind = Light::Kind::Sun;
  sun.color = Light::kDaylight;
  sun.intensity = Light::kDaylightIntensity;
  return sun;
}

}  // namespace vorn
