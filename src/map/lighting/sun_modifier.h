#pragma once

#include <array>
#include <string>

#include "core/singleton.h"
#include "platform/render/environment.h"

namespace vorn {

class Graphic;
class Label;

/// One weather's sky. The fog takes its horizon's colour.
struct SkyLook {
  Sky day, night;
};

/// Puts one weather's sky of day or night into the environment, its fog in the horizon's colour. A night sky with the
/// day's tint, as a new sky gets it, comes brighter than a dimmed one.
void ShowSkyLook(const SkyLook& sky, bool night, float tint);

/// Decides between day and night, and cycles the weather. Nothing winds its clock: the light changes only when asked.
class SunModifier : public Manager<SunModifier> {
 public:
  static constexpr int kWeatherCount = 3;
  static constexpr float kDayTint = 0.8f, kNightTint = 0.2f;

  /// The light from the sky, at night and by day.
  Color darkColor = Color::Hex(0x7F7FD9);
  Color brightColor = Color::Hex(0xD6D6D6);
  /// The light from the ground.
  Color darkBounce = darkColor, brightBounce = brightColor;
  /// Of weather 0, and of the other two.
  SkyLook skyBox, skyBox2;
  /// The strength of the night's bloom.
  float postProcess = 0;
  /// The effects of weathers 1 and 2.
  std::array<Ref<Object>, kWeatherCount - 1> weatherObjects;

  // The HUD's icons; each may be missing.
  Ref<Graphic> dayImage, nightImage;
  Ref<Label> weatherButton;
  /// An icon's name for each weather.
  std::array<std::string, kWeatherCount> weatherSprites;

  /// Minutes 15 to 29 and 45 to 59 are day.
  int virtualMinute = 0;
  float virtualSecond = 0;
  bool isNight = false;
  /// It is day only because the shop opened at night.
  bool isForceSun = false;
  bool isOnShop = false;
  int weather = 1;
  /// Night dims the sky, and a new sky comes undimmed even at night.
  float skyTint = kDayTint;

  /// True at nightfall; false at daybreak and on a reset.
  Signal<bool> onUpdateLight;

  void Init() { NewInit(); }
  /// Day and clear weather, at minute 0.
  void NewInit();
  void Bt_ChangeLight();
  void MakeSun();
  /// No night falls while the shop is open.
  void MakeMoon();
  void Bt_ChangeWeather();
  void ForceLightOnShop(bool isOn);
  /// Moves the clock on by this frame's time.
  void UpdateVirtualTime();
  /// Brings the light in line with the clock.
  void UpdateLight();

 private:
  void OnCreate() override;
  void OnStart() override;

  void SwitchTo(bool night);
  void SetAmbient(bool dark);
  void ShowSky();

  SkyLook sky;
};

}  // namespace vorn
