#include "platform/render/view.h"

#include "platform/math/sort.h"
namespace vorn {
namespace {

/// Where the light of a portrait or a map comes from, in its camera's space: over the left shoulder.
constexpr Vec3 kToStudioSun{-0.35f, 0.55f, -0.76f};
constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};

/// Half the sides of the sun's two maps: fine for the avatar's surroundings, coarse for the street.
constexpr float kSunMapReaches[] = {8, 36};
/// How far toward the sun something may be and still cast into a map.
constexpr float kCasterReach = 30;
constexpr float kLampMapDegrees = 140;
constexpr float kLampMapNear = 0.15f;
constexpr float kLampTexelSize = 0.012f;

Vec3 AmountOfLight(Color color) { return Vec3(color.ToVec4() * color.ToVec4()); }

Lighting::ShadowMap MakeMap(const Mat4& worldToClip, float texelSize) {
  return {worldToClip, Frustum::FromMatrix(worldToClip), texelSize};
}

Lighting::ShadowMap SunMap(const View& view, Vec3 toSun, float reach) {
  const Quat toLightSpace = glm::conjugate(LookRotation(-toSun));
  const float texel = 2 * reach / Lighting::kSunMapSize;
  // The map keeps its size and moves by whole texels, or the edges of shadows would crawl as the camera moves.
  const Vec3 center = glm::round(toLightSpace * (view.eye + view.Forward() * reach * 0.75f) / texel) * texel;
  const Mat4 projection = Orthographic(-reach, reach, -reach, reach, -reach - kCasterReach, 2 * reach);
  return MakeMap(projection * Compose(-center, toLightSpace), texel);
}

Lighting::ShadowMap LampMap(const Lighting::Lamp& lamp) {
  const Quat toLightSpace = glm::conjugate(LookRotation(-kUp, kForward));
  const Mat4 projection = Perspective(kLampMapDegrees, 1, kLampMapNear, kLampMapNear + lamp.range);
  return MakeMap(projection * Compose(toLightSpace * -lamp.position, toLightSpace), kLampTexelSize);
}

}  // namespace

View::View(const Camera& source, Vec2i sizeOfTarget)
    : camera(source),
      targetSize(sizeOfTarget),
      pixels(Rect::FromCorners(source.viewport.Min() * Vec2(targetSize), source.viewport.Max() * Vec2(targetSize))),
      eye(source.object.Position()),
      rotation(source.object.Rotation()),
      projection(source.Projection(std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f))),
      worldToClip(projection * source.WorldToView()),
      frustum(Frustum::FromMatrix(source.cullingMatrix.value_or(worldToClip))),
      layers(source.cullingMask),
      detailDistances(source.detailDistances),
      background(source.background),
      backgroundColor(source.backgroundColor),
      useEnvironment(source.useEnvironment),
      environment(useEnvironment ? Environment::Current() : Environment{.fog = false}) {
  if (!source.bloom) environment.bloom = 0;
  if (environment.fogEnd > source.farClip) {
    environment.fogStart *= source.farClip / environment.fogEnd;
    environment.fogEnd = source.farClip;
  }
}

Lighting::Lighting(const View& view)
    : ambientAbove(AmountOfLight(view.environment.ambientAbove)),
      ambientBelow(AmountOfLight(view.environment.ambientBelow)) {
  if (view.useEnvironment) {
    FindSun(view);
    FindLamps(view);
  } else {
    sunLight = AmountOfLight(Light::kDaylight) * Light::kDaylightIntensity;
    toSun = view.rotation * kToStudioSun;
  }
  // Like an eye, the picture adapts to bright light, so that sunlit ground shows in its own colours.
  const float brightness = glm::dot(ambientAbove + sunLight * std::max(toSun.y, 0.0f), kLuminance);
  for (Vec3* light : {&ambientAbove, &ambientBelow, &sunLight}) *light /= std::max(brightness, 1.0f);
}

void Lighting::FindSun(const View& view) {
  const Light* sun = nullptr;
  for (const Light* light : Light::AllLive()) {
    if (light->kind == Light::Kind::Sun && light->intensity > (sun ? sun->intensity : 0)) sun = light;
  }
  if (!sun) return;
  sunLight = AmountOfLight(sun->color) * sun->intensity;
  toSun = -sun->object.Forward();
  sunShadows = sun->shadows;
  if (sunShadows == Shadows::None) return;
  for (const float reach : kSunMapReaches) shadowMaps.push_back(SunMap(view, toSun, reach));
}

void Lighting::FindLamps(const View& view) {
  for (const Light* light : Light::AllLive()) {
    if (light->kind != Light::Kind::Point || light->intensity <= 0 || light->range <= 0) continue;
    const Vec3 position = light->object.Position();
    if (!view.frustum.Intersects(Bounds::FromCenter(position, Vec3(2 * light->range)))) continue;
    lamps.push_back({position, light->range, AmountOfLight(light->color) * light->intensity, light->shadows});
  }
  StableSortBy(lamps, [&](const Lamp& lamp) { return glm::distance(lamp.position, view.eye); });
  const auto caster = std::ranges::find_if(lamps, [](const Lamp& lamp) { return lamp.shadows != Shadows::None; });
  if (caster == lamps.end()) return;
  std::rotate(lamps.begin(), caster, caster + 1);
  shadowMaps.push_back(LampMap(lamps.front()));
}

}  // namespace vorn
