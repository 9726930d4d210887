/*
 * Assembles the city's HUD on one canvas and wires it to the services that feed it. `BuildCityHud`
 * stacks layers under one root, first the buttons, then the windows, then the guide, the loading
 * screen, the popups and the toast, and this order of creation is what puts one over another. The
 * helpers store the widgets they make in the UI manager, the root controller and the sun modifier,
 * which work them afterwards. Connections to the server and the map come last, and the caller gets
 * references on which to hang more widgets.
 */
#include "scenes/hud/city_hud.h"

#include "backend/server_manager.h"
#include "map/lighting/sun_modifier.h"
#include "map/map_loader.h"
#include "scenes/city/game_manager.h"
#include "scenes/city/newspaper.h"
#include "scenes/hud/bubbles.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/hud/minimap.h"
#include "ui/hud/button_visibility.h"

namespace vorn {
namespace {

using namespace theme;
using MainMenuPopup = MobileMainMenuController::MainMenuPopup;

// `group` is a field of the root controller and is filled in place, which lets that controller
// bring the layer in later. Until then the layer is there but transparent, and lets taps through.
Object& ClearUntilLoaded(Object& layer, Ref<UiGroup>& group) {
  group = layer.Add<UiGroup>();
  group->alpha = 0;
  group->interactable = group->blocksRays = false;
  return layer;
}

Object& BuildSkyControl(Object& parent) {
  Object& row = Place(Named(Row(parent, kStep), "Sky"), Anchor::TopLeft, {kMargin, kMargin + kFaceSize + kGap});
  SunModifier& sun = *SunModifier::Inst();
  Button& light = MenuButton(row, "DayNight", "wb_sunny");
  light.onClick.Connect(sun, &SunModifier::Bt_ChangeLight);
  sun.dayImage = IconOf(light);
  // The moon lies over the sun on the same button, and starts disabled so that the day's icon
  // shows first.
  sun.nightImage = Place(Icon(light.object, "nights_stay"), Anchor::Centre);
  sun.nightImage->SetEnabled(false);

  sun.weatherSprites = {"filter_drama", "water_drop", "ac_unit"};
  Button& weather = MenuButton(row, "Weather", sun.weatherSprites.front());
  weather.onClick.Connect(sun, &SunModifier::Bt_ChangeWeather);
  sun.weatherButton = IconOf(weather);
  return row;
}

void BuildSubMenu(Object& parent, UIManager& ui, MobileMainMenuController& menus) {
  Object& row = Place(Row(parent, kStep), Anchor::TopRight, kSubMenuRowCorner);
  ui.buttonCamera = MenuButton(row, "Photo", "photo_camera");
  MenuButton(row, "Options", "settings")
      .onClick.Connect(menus, &MobileMainMenuController::Btn_ActiveMenuPopup, MainMenuPopup::Setting);
  MenuButton(row, "Leave", "logout").onClick.Connect(ui, &UIManager::LoadTitleUsingZpx);
}

// The request for a review has two listeners: the game manager, and the toast whose message says
// that a second press quits.
void AddQuitButton(Object& optionsCard, UIManager& ui, ToastMessage& toast) {
  Divider(optionsCard);
  TextButton(optionsCard, {.ko = "게임 종료", .en = "Quit the game"}, "power_settings_new")
      .onClick.Connect(ui, &UIManager::QuitApplication);
  ui.onReviewRequested.Connect(*VornGameManager::Inst(), [] { VornGameManager::Inst()->CallReview(); });
  // A desktop shows no review, and the first press would seem to do nothing.
  ui.onReviewRequested.Connect(toast, [&toast] {
    toast.Show(Localized{.ko = "함께해 주셔서 고마워요!\n종료하려면 한 번 더 눌러 주세요.",
                         .en = "Thank you for playing!\nPress once more to quit."}
                   .Get());
  });
}

void ConnectToCity(UIManager& ui, UI2DVisibilityController& root) {
  ServerManager& server = *ServerManager::Inst();
  server.onAlert.Connect(ui, &UIManager::ShowAlert);
  server.onBalanceChanged.Connect(root, &UI2DVisibilityController::SetPlayerCoin);

  MapLoader& map = *MapLoader::Inst();
  map.onLoadingStep.Connect(root, &UI2DVisibilityController::UpdateLoadingProcess);
  // `loadingSlider` is dereferenced during this call, so the loading screen has to be built first.
  // Hiding the parent takes what stands beside the bar away with it.
  map.onLoadFailed.Connect(*root.loadingSlider->object.Parent(), &Object::SetActive, false);
  map.onZoneLoaded.Connect(ui, [&ui](const VornZone& zone) {
    const std::string name = zone.data.GetDisplayName();
    ui.ElectronicDisplayText(
        Localized{.ko = name + " 시티에 오신 것을 환영합니다!", .en = "Welcome to " + name + " City!"}.Get());
  });
}

}  // namespace

// Covers the buttons that exist under `root` at the time of the call, those in hidden menus
// included. A button made later needs another call, and one that is covered twice gets two
// connections.
void AddClickSounds(Object& root) {
  for (Button* button : root.GetAllInChildren<Button>(Hidden::Include)) {
    button->onClick.Connect(*button, [] { SoundManager::Inst()->ClickSomething(); });
  }
}

CityHud BuildCityHud() {
  Object& canvas = CityCanvas("UIManager");
  auto& ui = canvas.Add<UIManager>();
  Object& top = Layer(canvas, UI2DVisibilityController::kRootName);
  top.Add<UiGroup>();
  auto& root = top.Add<UI2DVisibilityController>();
  Object::Create("3DUI").Add<UI3DVisibilityController>();

  Object& buttons = ClearUntilLoaded(Layer(top, "Buttons"), root.ButtonVisibilty);
  Object& mainMenu = Layer(buttons, "MainMenu");
  Object& playLayer = Layer(buttons, "SubMenu");
  ui.mainMenu = mainMenu;
  ui.subMenu = playLayer;
  auto& menus = mainMenu.Add<MobileMainMenuController>();
  Object& menuRow = Place(Row(mainMenu, kStep), Anchor::TopRight, kMenuRowCorner);
  Object& secondMenuRow = Place(Row(mainMenu, kStep), Anchor::TopRight, kSecondMenuRowCorner);
  MenuButton(menuRow, "News", "article").onClick.Connect(ui, OpenNewspaper);
  ui.portrait = root.portrait = BuildPortrait(buttons);
  ui.sunModifier = BuildSkyControl(buttons);
  BuildSubMenu(playLayer, ui, menus);
  // The signboard is slipped in at the main menu's place among its siblings, so `mainMenu` must
  // already be a child of `buttons`.
  BuildBoards(buttons, mainMenu, ui);
  BuildMinimap(mainMenu);
  BuildBubbles();
  auto& visibility = buttons.Add<ButtonVisibiltyController>();
  visibility.offListOnPlay = {mainMenu, playLayer};
  visibility.offListOnEstate = {mainMenu};

  Object& windows = ClearUntilLoaded(Layer(top, "Windows"), root.UIManagerGroup);
  BuildHudEffects(windows, ui);
  Object& optionsCard = BuildOptions(windows, ui);
  // Reads `ui.optionMenu`, so the options must be built before it.
  menus.MainMenuPopupList = {{MainMenuPopup::None, {}}, {MainMenuPopup::Setting, ui.optionMenu->object}};

  root.mobileGuide = BuildGuide(top);
  BuildLoadingScreen(top, root);
  ui.PopUp = BuildPopups(top);
  ui.fadeOutText = BuildFadeOutText(top);
  AddQuitButton(optionsCard, ui, BuildToast(top));
  SetWindowTemplates(ui);
  AddClickSounds(top);

  // These have sounds of their own.
  BuildPhotoMode(windows, ui);
  ui.moveJoystick = HudJoystick(buttons);
  ui.buttonJump = BuildJumpButton(buttons);

  // An open dialog takes the key first, and the land view and the photo mode hide this layer.
  playLayer.Add<InputEscape>().action.Connect(ui, [&ui] {
    if (ui.IsMovable()) ui.LoadTitleUsingZpx();
  });
  ConnectToCity(ui, root);
  // Follows the order of `CityHud`'s members. Six of them are plain `Object&`, so two that change
  // places would still compile.
  return {ui,      root,          buttons, mainMenu,         playLayer,     windows,
          menuRow, secondMenuRow, menus,   *ui.moveJoystick, *ui.buttonJump};
}

}  // namespace vorn
