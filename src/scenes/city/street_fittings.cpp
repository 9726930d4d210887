/*
 * Gives street lamps their light: a shared additive glow material, and a function that hangs a
 * pool of light, a lamp and a trigger on a lamp model.
 */
#include "scenes/city/street_fittings.h"

#include "content/attractions/sky_models.h"
#include "content/modelling/palette.h"
#include "map/lighting/street_light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace vorn {

const MaterialPtr& NightGlowMaterial() {
  // Black adds nothing under additive blending, so what shows comes from the emission. One
  // material serves all its users, so a change to it reaches them together.
  static const MaterialPtr material = Material::Make({.name = "NightGlow",
                                                      .shading = Shading::Unlit,
                                                      .blend = Blend::Additive,
                                                      .color = kBlack,
                                                      .emissionTexture = Texture::Make(GlowFalloff())});
  return material;
}

void AddStreetLight(Object& lamp, Vec3 head) {
  constexpr float kPoolRadius = 1.9f, kTriggerRadius = 4;
  /// Clear of kerbs and road marks.
  constexpr float kPoolHeight = 0.045f;
  static const MeshPtr pool = LightPoolMesh(kPoolRadius);
  lamp.AddChild("Pool", {head.x, kPoolHeight, head.z})
      .Add<MeshRenderer>(pool, NightGlowMaterial())
      .SetCastsShadows(false);

  Object& bulb = lamp.AddChild("Light", head);
  // Keeps the wide trigger sphere below from catching raycasts.
  bulb.SetLayer(Layers::Number("IgnoreRaycast"));
  auto& light = bulb.Add<Light>();
  light.color = palette::kWindowGlow;
  // A head 3 high gives 3 + 1.9 + 1 = 5.9, well past the pool's rim, about 3.6 away.
  light.range = head.y + kPoolRadius + 1;
  light.SetEnabled(false);
  bulb.Add<SphereCollider>(kTriggerRadius).SetTrigger(true);
  bulb.Add<DynamicLighting>();
}

}  // namespace vorn
