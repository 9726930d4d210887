/*
 * Puts the map loader into the scene and ties the city's reactions to its events: attractions for
 * each loaded zone, a dialog when loading fails, and a viewer for a map that is loaded while there
 * is no main camera. The walls and the viewer's object are made at once; the rest waits for an
 * event. The request for a zone comes later, from the login view.
 */
#include "core/user_define_function.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "map/wall_composer.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "scenes/city/attractions.h"
#include "scenes/city/city_scene.h"
#include "scenes/kit/kit.h"
#include "tools/city_viewer.h"

namespace vorn {
namespace {

/// Above the loading screen.
constexpr int kFailureOrder = 2000;

/// Unseen, just outside the zone's edge, and higher than anybody flies.
void BuildWalls() {
  constexpr float kThickness = 2, kHeight = 400;
  Object& walls = Object::Create("Walls");
  walls.SetLayer(Layers::Number("IgnoreRaycast"));
  walls.SetPosition(Vec3(-1, 0, -1) * MapUtility::tileRadius);
  auto& composer = walls.Add<WallComposer>();
  // The place in this list is also the index into `wallPrefab`, so the two orders must be changed
  // together.
  constexpr Vec3 kOutward[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
  for (size_t side = 0; side < std::size(kOutward); ++side) {
    // Half the thickness, here 2 / 2 = 1, moves the wall outward, so that its inner face and not
    // its middle lies on the line.
    Object& wall = walls.AddChild("Wall", kOutward[side] * kThickness / 2.0f);
    wall.SetLocalScale({kThickness, kHeight, kThickness});
    wall.Add<BoxCollider>();
    composer.wallPrefab[side] = wall;
  }
}

void ShowLoadFailure(const Localized& message) {
  const DialogParts dialog =
      Dialog(CityCanvas("MapFailure", kFailureOrder), "LoadFailed",
             {.ko = "도시에 들어갈 수 없어요", .en = "The city is out of reach"}, {880, 0}, Closing::None);
  Body(dialog.body, message);
  // The dialog has no closing of its own, so this button, which also answers the back key, is the
  // way out of it.
  BackKey(PrimaryButton(dialog.body, {.ko = "처음 화면으로", .en = "Back to the title"}))
      .onClick.Connect(Forever(), [] { Scenes::Load(kTitleSceneIndex); });
}

void BuildViewer(MapLoader& loader) {
  Object& eye = Object::Create("CityViewer");
  eye.tag = Camera::kMainTag;
  auto& viewer = eye.Add<CityViewer>();
  viewer.camera = eye.Add<Camera>();
  viewer.camera->cullingMask = ~Layers::Mask("Minimap", "Preview");
  viewer.camera->SetEnabled(false);
  // Asked when the map is loaded and not here, because BuildCity builds the player's camera rig
  // after this function.
  loader.onMapLoaded.Connect(viewer, [&viewer] {
    if (!Camera::Main()) viewer.Spawn();
  });
}

}  // namespace

void BuildCityMap() {
  auto& loader = Object::Create(UserDefineFunction::kMapLoader).Add<MapLoader>();
  loader.onZoneLoaded.Connect(loader, [](const VornZone& zone) { Assemble([&] { BuildAttractions(zone.data); }); });
  loader.onLoadFailed.Connect(loader, [](const Localized& message) { Assemble([&] { ShowLoadFailure(message); }); });
  BuildWalls();
  BuildViewer(loader);
}

}  // namespace vorn
