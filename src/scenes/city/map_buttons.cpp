/*
 * Builds a column of buttons at the right edge, for the light, the weather and the newspaper. The
 * first two call the sun modifier, which also receives their icons so that it can change them. The
 * map loader and the sun modifier must exist already, and the column stays hidden until the map is
 * loaded.
 */
#include "map/lighting/sun_modifier.h"
#include "map/map_loader.h"
#include "scenes/city/city_scene.h"
#include "scenes/city/newspaper.h"
#include "scenes/kit/kit.h"

namespace vorn {

void BuildCityMapButtons() {
  Object& buttons =
      Place(Column(CityCanvas("MapButtons")), Anchor::Right, {theme::kMargin, 0}, {theme::kTapSize + theme::kStep, 0});
  MapLoader::Inst()->onMapLoaded.Connect(StartHidden(buttons), &Object::SetActive, true);

  SunModifier& sun = *SunModifier::Inst();
  Button& light = Named(HudButton(buttons, "wb_sunny"), "DayNight");
  light.onClick.Connect(sun, &SunModifier::Bt_ChangeLight);
  sun.dayImage = IconOf(light);
  // Lies on the same button as the day's icon and starts disabled, so that only one of the two is
  // seen.
  sun.nightImage = Place(Icon(light.object, "nights_stay"), Anchor::Centre);
  sun.nightImage->SetEnabled(false);

  // In the order of the weather numbers, with rain at 1 and snow at 2; the button starts with the
  // first.
  sun.weatherSprites = {"filter_drama", "water_drop", "ac_unit"};
  Button& weather = Named(HudButton(buttons, sun.weatherSprites.front()), "Weather");
  weather.onClick.Connect(sun, &SunModifier::Bt_ChangeWeather);
  sun.weatherButton = IconOf(weather);

  Named(HudButton(buttons, "article"), "News").onClick.Connect(Forever(), OpenNewspaper);
}

}  // namespace vorn
