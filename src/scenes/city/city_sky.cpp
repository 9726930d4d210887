/*
 * Builds the sun, the cloud dome, the water's glints and the weather effects, and hands them to
 * two components that are given the means to change them. The LightController gets the lights, the
 * materials and the glints; the SunModifier gets the ambient colours, the two sky looks and the
 * weather objects. BuildCitySky ties it together, while BuildSkyDome and BuildWeather can also be
 * called on their own.
 */
#include "content/attractions/sky_models.h"
#include "content/city/scenery_kit.h"
#include "content/modelling/palette.h"
#include "core/local_avatar.h"
#include "map/lighting/light_controller.h"
#include "map/lighting/sky_followers.h"
#include "map/lighting/sun_modifier.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "scenes/city/attractions.h"
#include "scenes/city/city_scene.h"
#include "scenes/sunlight.h"

namespace vorn {
namespace {

// Only the night is given, so the day keeps the defaults of SkyLook.
constexpr SkyLook kClearSky{.night = {.zenith = palette::kNight,
                                      .horizon = Color::Hex(0x35468A),
                                      .cloudColor = Color::Hex(0x47548F),
                                      .cloudCover = 0.3f,
                                      .stars = 1}};
constexpr SkyLook kOvercastSky{.day = {.zenith = Color::Hex(0x8FA6C4),
                                       .horizon = Color::Hex(0xD3DDE9),
                                       .cloudColor = Color::Hex(0xE6ECF4),
                                       .cloudCover = 0.6f},
                               .night = {.zenith = Color::Hex(0x182040),
                                         .horizon = Color::Hex(0x323D6B),
                                         .cloudColor = Color::Hex(0x39446F),
                                         .cloudCover = 0.6f}};

/// Falls through a box that reaches from below the player's feet to the effect's own height.
ParticleSystem& Precipitation(Object& effect, std::string name, float width) {
  Object& cloud = effect.AddChild(std::move(name), kUp * -WeatherEffect::kHeight / 2.0f);
  cloud.SetActive(false);
  auto& fall = cloud.Add<ParticleSystem>();
  fall.boxSize = {width, WeatherEffect::kHeight, width};
  // Little above the usual number alive, which is rate times mean lifetime: 3400 * 0.525 = 1785
  // for rain and 600 * 3.25 = 1950 for snow. A higher rate or a longer life soon meets this limit.
  fall.maxParticles = 2000;
  return fall;
}

}  // namespace

const SkyLook& ClearSky() { return kClearSky; }
const SkyLook& OvercastSky() { return kOvercastSky; }

// Both effects are children of one object, which stays active with its WeatherEffect while the
// children are switched on and off.
std::array<Ref<Object>, 2> BuildWeather() {
  Object& effect = Object::Create("Weather");
  effect.SetLayer(Layers::Number("Effects"));
  effect.Add<WeatherEffect>();

  ParticleSystem& rain = Precipitation(effect, "Rain", 9);
  rain.rate = 3400;
  // Leans by 0.12 for each unit of fall, about 7 degrees from the vertical.
  rain.direction = Normalized(Vec3(0.12f, -1, 0));
  rain.spread = 1;
  rain.speed = {6, 8};
  // Together with the speed this sets the length of a fall, from 6 * 0.45 = 2.7 to 8 * 0.6 = 4.8
  // units.
  rain.lifetime = {0.45f, 0.6f};
  rain.size = {0.012f, 0.02f};
  rain.stretch = 0.04f;
  rain.fadeOut = false;
  rain.colors = {Color::Hex(0xDCEBFF, 0.9f), Color::Hex(0x6F9BDB, 0.9f)};

  ParticleSystem& snow = Precipitation(effect, "Snow", 10);
  snow.rate = 600;
  snow.direction = -kUp;
  snow.spread = 28;
  snow.speed = {0.6f, 1.1f};
  snow.lifetime = {2.5f, 4};
  snow.size = {0.04f, 0.09f};
  snow.fadeOut = false;
  snow.endSizeFactor = 0.5f;
  // BuildCitySky passes this array on as `weatherObjects`, so rain has to stay first.
  return {rain.object, snow.object};
}

namespace {

/// Glints all round the player at the water's level, where the land hides those that are not on water.
Object& BuildWaterSparkle(Object& dome) {
  Object& surface = dome.AddChild("WaterSparkle", kUp * (kWaterLevel + 0.06f));
  surface.SetActive(false);
  auto& glints = surface.Add<ParticleSystem>();
  // A box without height, so all glints appear in one plane, just above the water.
  glints.boxSize = {40, 0, 40};
  glints.rate = 600;
  // No speed: a glint stays where it appears and shrinks to a fifth of its size.
  glints.speed = {};
  glints.lifetime = {0.5f, 1.2f};
  glints.size = {0.06f, 0.14f};
  glints.endSizeFactor = 0.2f;
  glints.additive = true;
  return surface;
}

// The dome's builder writes the material straight into `lights.SimpleSky`. `waterShader` receives
// the object with the glints, not a shader.
void BuildDome(LightController& lights) {
  EnviromentController& dome = BuildSkyDome(lights.SimpleSky);
  lights.waterShader = BuildWaterSparkle(dome.object);
}

}  // namespace

// Returns the dome and also fills `simpleSky`, replacing whatever material the caller's variable
// held.
EnviromentController& BuildSkyDome(MaterialPtr& simpleSky) {
  auto& dome = Object::Create("SkyDome").Add<EnviromentController>();
  dome.object.SetLayer(Layers::Number("Effects"));
  dome.Clouds = dome.object.AddChild("Clouds");
  // Smoothing would blend the day's and the night's halves of the texture where they meet. Fog is
  // off because it would tint the distant layer. The material must be made before the renderer
  // below takes it.
  simpleSky = Material::Make({.name = "SimpleSky",
                              .shading = Shading::Unlit,
                              .mainTexture = Texture::Make(CloudColors(), {.smooth = false}),
                              .fogged = false});
  dome.Clouds->Add<MeshRenderer>(CloudLayerMesh(), simpleSky).SetCastsShadows(false);
  // The dome has no pivot from here until the local avatar spawns, and a later spawn sets it anew.
  LocalAvatar::onSpawned.Connect(dome, [&dome] { dome.SetPivot(LocalAvatar::object); });
  return dome;
}

void BuildCitySky() {
  auto& lights = Object::Create("LightController").Add<LightController>();
  lights.noAffectedLight = {BuildSunlight()};
  lights.moonlight = Color::Hex(0xB4C6FF);
  BuildDome(lights);
  lights.intensity = 0.5f;
  lights.lightMaterials = {{NightGlowMaterial()}};
  // The material outlives the scene, which may have ended at night.
  NightGlowMaterial()->emission = kBlack;

  auto& sun = Object::Create("SunModifier").Add<SunModifier>();
  // The day's ambient colours are taken from the environment as it stands now, so this must run
  // while it still has them. The night's are given below.
  sun.brightColor = Environment().ambientAbove;
  sun.brightBounce = Environment().ambientBelow;
  sun.darkColor = Color::Hex(0x4E5C9C);
  sun.darkBounce = Color::Hex(0x4C4A7C);
  sun.skyBox = kClearSky;
  sun.skyBox2 = kOvercastSky;
  sun.postProcess = 0.6f;
  sun.weatherObjects = BuildWeather();
}

}  // namespace vorn
