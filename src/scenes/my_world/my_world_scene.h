#pragma once

#include <vector>

#include "core/scene_names.h"
#include "platform/render/assets.h"
#include "platform/scene/templates.h"
#include "platform/storage/bytes.h"

// The personal world, "MyWorld". Each of its parts is built by one function, in a file of its own.
namespace vorn {

class MyWorldController;
class MyWorldManager;
class MyWorldThemeController;
class MyWorldUIManager;
class UIManager;

void RegisterMyWorld();

/// What a player uploads for a building: the editor's document, the optimised mesh and the thumbnail.
struct BuildingFiles {
  Bytes document, mesh, thumbnail;
};
/// Those of one of the cities' building designs. Throws std::out_of_range for an unknown key.
BuildingFiles DesignFiles(std::string_view key);

/// The four dioramas as theme templates: three outdoors in their order, then the indoor one.
std::vector<Template> MyWorldThemeTemplates(bool indoor);

/// What the night lights' bulbs are made of: faint by day and bright at night, as the light controller sets them.
const MaterialPtr& MyWorldBulbMaterial();
/// The Townhouse's window panes: the day's bright sky, or the dark of the night.
const MaterialPtr& MyWorldWindowMaterial();

/// Pictures of the four dioramas, taken once and then kept in the profile's cache: plain sky until `screen` shows,
/// and then developed one a frame.
std::vector<SpritePtr> MyWorldPostcards(Object& screen);

/// The sun, the moon and the weather, in a row at the top left.
inline constexpr int kMyWorldSkyButtons = 3;

/// What the HUD gives the rest of the scene.
struct MyWorldHud {
  UIManager& ui;
  MyWorldUIManager& screen;
  Object& canvas;
  /// Fades in after the loading screen.
  Object& buttons;
  /// Over the HUD, under the popups.
  Object& windows;
  /// The theme button's place, top right under the minimap.
  Object& menuRow;
};
MyWorldHud BuildMyWorldHud(MyWorldManager& manager);
/// The loading screen, its pictures taken from the themes, the clouds and the guide.
void BuildMyWorldLoading(Object& parent, MyWorldManager& manager);
/// The placement window and its panels, the five popups, the title editor and the theme picker.
void BuildMyWorldWindows(MyWorldHud& hud, MyWorldController& controller, MyWorldThemeController& themes);

}  // namespace vorn
