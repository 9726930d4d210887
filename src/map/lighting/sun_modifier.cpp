/*
 * Derives day or night from a virtual minute and pushes each switch out to the scene. MakeSun and
 * MakeMoon only set the minute; UpdateLight compares it with isNight and calls SwitchTo, which
 * updates the LightController, sky, bloom, icons, listeners and ambient light in that order. An
 * open shop holds night back, and the weather picks the sky that ShowSky displays.
 */
#include "map/lighting/sun_modifier.h"

#include "core/game_events.h"
#include "map/lighting/light_controller.h"
#include "platform/widgets/graphic.h"

namespace vorn {
namespace {

constexpr int kQuarterMinutes = 15, kMinutesPerHour = 60;
constexpr float kSecondsPerMinute = 60;
constexpr int kNightMinute = 0, kDayMinute = kQuarterMinutes;
/// How much brighter a night sky is without the night's tint.
constexpr float kUndimmedNight = 1.2f;

}  // namespace

void SunModifier::OnCreate() {
  AddCommand("Init", &SunModifier::Init);
  AddCommand("MakeSun", &SunModifier::MakeSun);
  AddCommand("MakeMoon", &SunModifier::MakeMoon);
  AddCommand("ChangeLight", &SunModifier::Bt_ChangeLight);
  AddCommand("ChangeWeather", &SunModifier::Bt_ChangeWeather);
}

void SunModifier::OnStart() {
  sky = weather == 0 ? skyBox : skyBox2;
  ShowSky();
  GameEvents::OnShopEnter.Connect(*this, &SunModifier::ForceLightOnShop);
}

void SunModifier::NewInit() {
  // Calls SwitchTo directly, because UpdateLight would read minute 0 as night.
  SwitchTo(false);
  virtualMinute = 0;
  virtualSecond = 0;
  // One step before weather 0: the call below moves it on, (2 + 1) % 3 = 0.
  weather = kWeatherCount - 1;
  Bt_ChangeWeather();
}

void SunModifier::Bt_ChangeLight() { isNight ? MakeSun() : MakeMoon(); }

void SunModifier::MakeSun() {
  if (!isNight) return;
  virtualMinute = kDayMinute;
  UpdateLight();
}

void SunModifier::MakeMoon() {
  if (isNight) return;
  virtualMinute = kNightMinute;
  UpdateLight();
}

void SunModifier::Bt_ChangeWeather() {
  weather = (weather + 1) % kWeatherCount;
  if (weatherButton) weatherButton->text = weatherSprites[weather];
  // Weather 2 brings no sky of its own and keeps the one shown before it.
  if (weather < 2) {
    sky = weather == 0 ? skyBox : skyBox2;
    skyTint = kDayTint;
    ShowSky();
  }
  for (int effect = 0; effect < std::ssize(weatherObjects); ++effect) {
    if (weatherObjects[effect]) weatherObjects[effect]->SetActive(weather == effect + 1);
  }
}

void SunModifier::ForceLightOnShop(bool isOn) {
  // Set before the switches below: on closing, MakeMoon reaches UpdateLight, which refuses night
  // while this is true.
  isOnShop = isOn;
  if (isOn && isNight) {
    isForceSun = true;
    MakeSun();
  } else if (!isOn && std::exchange(isForceSun, false)) {
    MakeMoon();
  }
}

void SunModifier::UpdateVirtualTime() {
  virtualSecond += Time::Delta();
  if (virtualSecond < kSecondsPerMinute) return;
  virtualSecond = 0;
  virtualMinute = (virtualMinute + 1) % kMinutesPerHour;
  UpdateLight();
}

void SunModifier::UpdateLight() {
  // Odd quarters are day: minute 20 gives 20 / 15 = 1, day; minute 30 gives 2, night.
  const bool nightIsDue = virtualMinute / kQuarterMinutes % 2 == 0;
  if (nightIsDue != isNight && !(nightIsDue && isOnShop)) SwitchTo(nightIsDue);
}

void SunModifier::SwitchTo(bool night) {
  night ? LightController::Inst()->OnLight() : LightController::Inst()->OffLight();
  // ShowSky reads isNight, so it changes first; a listener that asks sees the new state too.
  isNight = night;
  skyTint = night ? kNightTint : kDayTint;
  ShowSky();
  Environment::Current().bloom = night ? postProcess : 0;
  if (dayImage) dayImage->SetEnabled(!night);
  if (nightImage) nightImage->SetEnabled(night);
  onUpdateLight(night);
  // A listener may have switched the light again.
  SetAmbient(isNight);
}

void SunModifier::SetAmbient(bool dark) {
  Environment::Current().ambientAbove = dark ? darkColor : brightColor;
  Environment::Current().ambientBelow = dark ? darkBounce : brightBounce;
}

void ShowSkyLook(const SkyLook& sky, bool night, float tint) {
  Environment& air = Environment::Current();
  air.sky = night ? sky.night : sky.day;
  // An exact comparison, so the tint must be the constant itself.
  if (night && tint == SunModifier::kDayTint) {
    for (Color* color : {&air.sky.zenith, &air.sky.horizon, &air.sky.cloudColor})
      *color = color->Shaded(kUndimmedNight);
  }
  // Taken last, so that the fog matches the horizon after any brightening.
  air.fogColor = air.sky.horizon;
}

void SunModifier::ShowSky() { ShowSkyLook(sky, isNight, skyTint); }

}  // namespace vorn
