/*
 * Registers the city's builder, which runs the builders of the single parts. Their order carries
 * dependencies: the game manager comes before the room, which fills its `relmo`, and the HUD comes
 * before everything that takes `hud`. Loading the zone is not started here but by the login view's
 * OnStart.
 */
#include "scenes/city/city_scene.h"

#include "multiplayer/relmo_manager.h"
#include "platform/scene/scenes.h"
#include "scenes/city/game_manager.h"
#include "scenes/city/login_view.h"
#include "scenes/city/townsfolk.h"
#include "scenes/city/traffic.h"
#include "scenes/estate/estate_screens.h"
#include "scenes/hud/chat_panel.h"
#include "scenes/hud/city_hud.h"
#include "scenes/hud/gesture_menu.h"
#include "scenes/pets/pet_scenes.h"
#include "scenes/quests/quest_parts.h"
#include "scenes/shop/shop_parts.h"

namespace vorn {
namespace {

void BuildCity() {
  BuildCityServices();
  Object::Create("VornGameManager").Add<VornGameManager>();
  BuildCityMap();
  BuildCitySky();
  BuildCityNewspaper();
  CityHud hud = BuildCityHud();
  BuildGestureMenu(hud.playLayer, hud.ui);
  BuildCityRoom();
  BuildRewardBoxes();
  BuildShopAndInventory(hud);
  ChattingController& chat = BuildChatPanel(hud.buttons, hud.ui);
  // Possible only here: BuildCityRoom has set `relmo`, and the chat panel exists since the line
  // above.
  VornGameManager::Inst()->relmo->onChatNotice.Connect(chat, &ChattingController::LogNotice);
  Object::Create("MobileLoginView").Add<MobileLoginViewController>();
  BuildCityPlayer();
  BuildEstate(hud);
  BuildVehicleManager(hud);
  BuildPetManager(hud.ui, true);
  BuildMissions(hud);
  BuildQuestBoard(hud);
  BuildAttendance(hud);
  BuildZoneEvents(hud);
  BuildTownsfolk(hud);
}

}  // namespace

void RegisterCity() { Scenes::Register(kCityScene, BuildCity); }

}  // namespace vorn
