#pragma once

#include "scenes/hud/hud_layout.h"
#include "ui/hud/hud_root.h"
#include "ui/ui_manager.h"

namespace vorn {

/// What the rest of the city hangs its own widgets on. The layers cover the screen, and are listed from back to front.
struct CityHud {
  UIManager& ui;
  UI2DVisibilityController& root;
  /// Fades in after the loading screen; nothing else hides it. The chat has the bottom centre, 720 wide.
  Object& buttons;
  /// Gone in the photo mode. The minimap has the top right corner, `kMinimapSide` square.
  Object& mainMenu;
  /// Gone in the photo mode and in the land view.
  Object& playLayer;
  /// For dialogs: over the HUD, and under the loading screen, the popups and the alerts.
  Object& windows;

  /// A row of HudButtons that grows to the left from the minimap.
  Object& menuRow;
  /// The row under it: the shop's, the inventory's and the missions' buttons.
  Object& secondMenuRow;
  MobileMainMenuController& menus;
  Joystick& joystick;
  /// In the bottom right corner.
  Button& jump;
};

/// Needs the city's services, game manager, map and sky.
CityHud BuildCityHud();

}  // namespace vorn
