/*
 * Exercises day and night, weather and street lamps in the city scene. The sun switches the light
 * and reports it through a signal, the light controller and the environment carry the visible
 * result, and a lamp depends on both the hour and who stands near it. The fixture notes the
 * reported switches in one vector, so a test can check their order as well as the final state.
 */
#include "city_test.h"
#include "core/game_events.h"
#include "core/local_avatar.h"
#include "map/lighting/light_controller.h"
#include "map/lighting/street_light.h"
#include "map/lighting/sun_modifier.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/storage/local_settings.h"
#include "scenes/city/attractions.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class LightingTest : public CityTest {
 protected:
  LightingTest() {
    Step();
    sun.Init();
    // Connected after Init, so a report that Init itself might make would not count as a switch.
    sun.onUpdateLight.Connect(*this, [this](bool isNight) { switches.push_back(isNight); });
  }

  SunModifier& sun = *SunModifier::Inst();
  LightController& lights = *LightController::Inst();
  Environment& air = Environment::Current();
  std::vector<bool> switches;
};

TEST_F(LightingTest, NightChangesTheWholePictureAndDayBringsItBack) {
  const MaterialPtr general = Material::Make({.name = LightController::kGeneralMaterial});
  lights.lightMaterials.push_back({general});
  Light& dayLight = Make<Light>();
  lights.noAffectedLight.emplace_back(dayLight);
  Light& bridgeLight = Make<Light>();
  Make<BridgeLightController>([&](auto& bridge) { bridge.lights = {bridgeLight}; });
  // One sample of the whole picture. The two flags are multiplied by 1.0f so that they fit in the
  // same float vector, and the night check then demands that every entry differs from its day
  // value.
  const auto look = [&] {
    return std::vector<float>{air.glow,
                              air.bloom,
                              air.ambientAbove.b,
                              air.fogColor.b,
                              air.sky.stars,
                              lights.noAffectedLight[0]->intensity,
                              lights.SimpleSky->uvOffset.x,
                              general->emission.r,
                              dayLight.Enabled() * 1.0f,
                              bridgeLight.Enabled() * 1.0f};
  };
  const auto day = look();

  sun.Bt_ChangeLight();
  // It is already night here, so this call must add no second entry to switches.
  sun.MakeMoon();
  EXPECT_THAT(look(), testing::Pointwise(testing::Ne(), day));
  EXPECT_EQ(general->emission.r, NightGlowMaterial()->emission.r / 2);
  sun.Bt_ChangeLight();
  EXPECT_EQ(look(), day);
  EXPECT_THAT(switches, ElementsAre(true, false));

  sun.virtualMinute = 29;
  // The clock is driven by hand from minute 29; just over a minute of updates must bring the night
  // without a button.
  for (int frame = 0; frame < 61 / kFrame; ++frame) sun.UpdateVirtualTime();
  EXPECT_TRUE(sun.isNight);
}

TEST_F(LightingTest, TheShopForcesDayAndGivesBackOnlyANightThatItTook) {
  GameEvents::OnShopEnter(true);
  // A night asked for inside the shop is dropped, not put off: leaving the shop brings no switch.
  sun.MakeMoon();
  GameEvents::OnShopEnter(false);
  EXPECT_TRUE(switches.empty());

  sun.MakeMoon();
  GameEvents::OnShopEnter(true);
  GameEvents::OnShopEnter(false);
  // Night falls, the shop takes it away, and leaving gives it back.
  EXPECT_THAT(switches, ElementsAre(true, false, true));
  EXPECT_EQ(air.ambientAbove, sun.darkColor);
}

TEST_F(LightingTest, TheWeatherCyclesAboveThePlayer) {
  Object& avatar = Object::Create("Avatar");
  LocalAvatar::Announce(avatar);
  avatar.SetPosition({3, 1, 4});
  Step();
  // The weather hangs 6.5 above the avatar, 1 + 6.5 = 7.5, and shares its x and z.
  EXPECT_EQ(sun.weatherObjects[0]->Parent()->Position(), Vec3(3, 7.5f, 4));

  for (const auto& [rain, snow] : {std::pair{true, false}, {false, true}, {false, false}}) {
    sun.Bt_ChangeWeather();
    EXPECT_EQ(sun.weatherObjects[0]->IsActive(), rain);
    EXPECT_EQ(sun.weatherObjects[1]->IsActive(), snow);
    EXPECT_EQ(air.sky.zenith, (rain || snow ? sun.skyBox2 : sun.skyBox).day.zenith);
  }
}

TEST_F(LightingTest, ALampFromThePoolShinesAtNightWhileThePlayerIsNear) {
  const std::string path = VornStaticObject::GetResourcePath("street-lamp");
  ObjectPoolingManager& pools = *ObjectPoolingManager::Inst();
  pools.InitializeStringTypePoolObject<LightObject>("lamp", path, 1);
  // A lamp that merely waits in its pool must not be among the controller's lights.
  EXPECT_TRUE(lights.dynamicLightList.empty());
  LightObject& lamp = *pools.LoadObjectByString<LightObject>("lamp", path);
  Light& light = *lamp.dynamicLights.at(0)->light;

  Object& walker = Object::Create("Walker");
  walker.Add<SphereCollider>();
  const auto shinesAt = [&](float distance) {
    walker.SetPosition(kRight * distance);
    // Several steps, so that the lamp can notice the walker's new place.
    Step(3);
    return light.Enabled();
  };
  walker.tag = LocalAvatar::kTag;
  EXPECT_FALSE(shinesAt(20) || shinesAt(1));
  sun.MakeMoon();
  // The walker stood at distance 1 when night fell, and moving to 0.5 does not light the lamp. It
  // then goes out to 20, so the next call is a fresh approach.
  EXPECT_FALSE(shinesAt(0.5f) || shinesAt(20));
  LocalSettings::SetText(LightController::kShadowKey, "On");
  EXPECT_TRUE(shinesAt(1));
  EXPECT_EQ(light.shadows, Shadows::Hard);
  lights.SetShadowMode(false);
  EXPECT_EQ(light.shadows, Shadows::None);
  EXPECT_EQ(Camera::Main()->farClip, 50);
  EXPECT_FALSE(shinesAt(20));

  walker.tag = "Somebody";
  EXPECT_FALSE(shinesAt(1) || shinesAt(20));
  walker.tag = LocalAvatar::kTag;
  pools.ReturnObjectByString("lamp", lamp);
  EXPECT_FALSE(shinesAt(1));
}

}  // namespace
}  // namespace vorn
