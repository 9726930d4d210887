#include "scenes/city/city_scene.h"

#include "platform/scene/scenes.h"
#include "scenes/city/game_manager.h"
#include "scenes/city/login_view.h"
#include "scenes/hud/city_hud.h"
#include "scenes/hud/gesture_menu.h"

namespace vorn {
namespace {

void BuildCity() {
  BuildCityServices();
  Object::Create("VornGameManager").Add<VornGameManager>();
  BuildCityMap();
  BuildCitySky();
  BuildCityNewspaper();
  const CityHud hud = BuildCityHud();
  BuildGestureMenu(hud.playLayer, hud.ui);
  BuildCityRoom();
  Object::Create("MobileLoginView").Add<MobileLoginViewController>();
  BuildCityPlayer();
}

}  // namespace

void RegisterCity() { Scenes::Register(kCityScene, BuildCity); }

}  // namespace vorn
