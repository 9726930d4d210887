#pragma once

#include "core/setting_keys.h"
#include "map/city_test.h"
#include "platform/storage/local_settings.h"
#include "player/main_player_legacy.h"
#include "scenes/city/game_manager.h"
#include "scenes/city/login_view.h"
#include "scenes/hud/city_hud.h"
#include "support/ui_driver.h"

namespace vorn {

/// The test city with its whole HUD, in English, and with no room or player. "mina" is signed in.
class HudTest : public CityTest {
 protected:
  HudTest() {
    Language::Set(Language::kEnglish);
    ServerManager& server = *ServerManager::Inst();
    server.isLogined = true;
    server.authToken = "Bearer t";
    server.loginedUserInfo = {.id = "u1", .username = "mina"};
    Scenes::Register(kCityScene, [this] { BuildHud(); });
    Reset();
  }

  /// Inside the city scene's function: its services, map, sky and HUD, with no player yet. A test that adds to the
  /// scene registers its own function, which calls this first.
  CityHud BuildHud() {
    BuildCityServices();
    Object::Create("VornGameManager").Add<VornGameManager>();
    Object::Create("MainPlayerLegacy").Add<MainPlayerLegacy>();
    Object::Create("Eye").Add<Camera>().object.tag = Camera::kMainTag;
    BuildCityMap();
    BuildCitySky();
    const CityHud hud = BuildCityHud();
    ui = hud.ui;
    root = hud.root;
    return hud;
  }

  /// A new visit, with the loading screen and the guide out of the way.
  void Play() {
    Reset();
    root->LoadingView->object.SetActive(false);
    root->UIView();
    Pass(1.2f);
    root->mobileGuide->SetActive(false);
  }

  Ref<UIManager> ui;
  Ref<UI2DVisibilityController> root;
};

}  // namespace vorn
