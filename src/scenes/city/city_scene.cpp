#include "scenes/city/city_scene.h"

#include "platform/device/screen.h"
#include "platform/scene/scenes.h"

namespace vorn {
namespace {

void BuildCity() {
  Screen::SetOrientation(Orientation::Landscape);
  BuildCityServices();
  BuildCityMap();
  BuildCitySky();
  BuildCityNewspaper();
  BuildCityMapButtons();
}

}  // namespace

void RegisterCity() { Scenes::Register(kCityScene, BuildCity); }

}  // namespace vorn
