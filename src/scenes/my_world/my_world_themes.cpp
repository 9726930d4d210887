/*
 * Builds the four dioramas, both as live themes and as still pictures for the loading screen. A
 * number from 0 to 3, the look, selects the props, the extra models, the ground, the plots and the
 * sign, so the tables and the switch must keep the same order. BuildScenery holds what both uses
 * share. BuildTheme adds clickable tiles, the sign, spawn points and a thumbnail camera, while
 * Shoot adds bare plots and takes a picture. The bulb and window materials are single shared
 * objects, so the light controller changes every bulb or pane by setting one material.
 */
#include "content/attractions/fairground.h"
#include "content/city/props.h"
#include "content/my_world/my_world_models.h"
#include "personal_world/my_world_controller.h"
#include "personal_world/my_world_screen.h"
#include "personal_world/my_world_sun.h"
#include "personal_world/my_world_theme.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/widgets/pointer.h"
#include "scenes/city/map_templates.h"
#include "scenes/city/postcards.h"
#include "scenes/kit/kit.h"
#include "scenes/my_world/my_world_scene.h"
#include "scenes/studio.h"

namespace vorn {
namespace {

using namespace theme;

// One prop to set down on the ground; `turn` is in degrees about the vertical axis.
struct Piece {
  const char* key;  ///< A prop of the city's table.
  Vec3 position;
  float turn = 0;
};

// The avatar's starting point, near the front edge, as the front is towards negative z.
constexpr Vec3 kSpawn{0, 0, -10.5f};
constexpr Vec3 kSign{-9.5f, 0, -5};

// The props of one look, in the order fairground, street, campground, townhouse. The table is made
// on the first call and then kept, so the returned reference stays valid. `look` is used as an
// index unchecked and must lie between 0 and 3.
const std::vector<Piece>& PiecesOf(int look) {
  static const std::vector<Piece> pieces[kMyWorldLooks] = {
      {{"fair-gate", {0, 0, -15}},
       {"stall-0", {-12.5f, 0, -3}, 90},
       {"stall-2", {-12.5f, 0, 1.5f}, 90},
       {"stall-4", {12.5f, 0, -3}, -90},
       {"cafe-table-1", {12, 0, 2}},
       {"fountain", {9, 0, -10}},
       {"bench", {-9, 0, -11}}},
      {{"parked-car-1", {-11, 0, -12.5f}, 90},
       {"parked-car-3", {7, 0, -10.5f}, -90},
       {"bus-shelter", {11, 0, -8}},
       {"traffic-light", {-2.7f, 0, -8.6f}},
       {"vending-machine-0", {-14.5f, 0, -2}, 90},
       {"cafe-table-0", {13.5f, 0, -1}},
       {"cafe-table-2", {13.5f, 0, 4}},
       {"planter-1", {-14.5f, 0, 4}, 90},
       {"bench", {-9, 0, -8}},
       {"street-lamp", {-14, 0, -8.5f}}},
      {{"pine", {-13, 0, 12}},
       {"pine", {-9, 0, 13.5f}},
       {"tree-1", {12, 0, 12}},
       {"tree-3", {14, 0, 6}},
       {"bush-0", {-14, 0, 2}},
       {"bush-2", {13.5f, 0, -2}},
       {"flower-bed-1", {9, 0, -12}},
       {"hill-0", {0, 0, 15}},
       {"park-lamp", {5, 0, -8.5f}},
       {"bench", {-8, 0, -9.5f}, 20}},
      {{"planter-2", {-14, 0, -10}, 90}, {"cafe-table-1", {12, 0, -9}}, {"planter-0", {13.5f, 0, 12}, -90}},
  };
  return pieces[look];
}

// Adds a model that blocks movement: it goes on the StaticObject layer and gets one box collider
// for each obstacle its model lists. A model without obstacles is shown but blocks nothing.
Object& Solid(Object& parent, std::string name, const SceneryModel& model, Vec3 position, float turn = 0) {
  Object& piece = parent.AddChild(std::move(name), position);
  piece.SetLocalEuler({0, turn, 0});
  piece.SetLayer(Layers::Number("StaticObject"));
  ShowScenery(piece, model);
  for (const Bounds& obstacle : model.obstacles) piece.Add<BoxCollider>(obstacle.Size(), obstacle.Center());
  return piece;
}

// Hidden is for lights whose model already shows a lamp or a fire.
enum class Bulb { Hidden, Shown };

/// A point light that is on only at night, with a bulb that glows brighter at night.
void NightLight(Object& parent, Vec3 position, Color color, float range, Bulb bulb = Bulb::Shown) {
  Object& lamp = parent.AddChild("NightLight", position);
  // Keeps the light and its bulb from catching rays meant for what stands behind them.
  lamp.SetLayer(Layers::Number("IgnoreRaycast"));
  auto& light = lamp.Add<Light>();
  light.color = color;
  light.range = range;
  // Off at first, as the scene starts by day; MyWorldLightObject holds the light so that it can be
  // switched later.
  light.SetEnabled(false);
  lamp.Add<MyWorldLightObject>().m_light = light;
  // The light sits inside the bulb, which would otherwise throw a shadow all around itself.
  if (bulb == Bulb::Shown) lamp.Add<MeshRenderer>(MyWorldBulbMesh(), MyWorldBulbMaterial()).SetCastsShadows(false);
}

/// The Townhouse's furniture and windows, a room to sit in by day and by lamplight at night.
void FurnishTownhouse(Object& root) {
  // The hearth between the back windows, a sofa facing it, and a reading corner on each side.
  Solid(root, "Fireplace", FireplaceModel(), {-0.1f, 0, 15.45f});
  Solid(root, "Sofa", SofaModel(), {-3.4f, 0, 12.6f}, -90);
  Solid(root, "Sofa", SofaModel(), {3.2f, 0, 12.6f}, 90);
  Solid(root, "CoffeeTable", CoffeeTableModel(), {-0.1f, 0, 12.4f});
  Solid(root, "Sofa", SofaModel(), {-13.5f, 0, -5}, -90);
  Solid(root, "Sofa", SofaModel(), {-13.5f, 0, 8}, -90);
  Solid(root, "CoffeeTable", CoffeeTableModel(), {-11.5f, 0, 1.5f}, 90);
  Solid(root, "Bookshelf", BookshelfModel(), {-7.2f, 0, 15.6f});
  Solid(root, "Bookshelf", BookshelfModel(), {6.9f, 0, 15.6f});
  Solid(root, "FloorLamp", FloorLampModel(), {-13.5f, 0, -9});
  Solid(root, "FloorLamp", FloorLampModel(), {13.5f, 0, 9});
  Solid(root, "FloorLamp", FloorLampModel(), {-4.6f, 0, 14.6f});
  // Planters for three of the corners; the fourth has an armchair-free spot by the floor lamp.
  // Each is left out if the city's table has no such prop.
  for (const Vec3& corner : {Vec3(14.5f, 0, -12), Vec3(-14.5f, 0, 14.5f), Vec3(14.5f, 0, 14.5f)}) {
    if (IsProp("planter-0")) Solid(root, "Planter", StaticPropModel("planter-0"), corner);
  }
  // The first three lights repeat the floor lamps' positions above and add the bulb's offset. Move
  // a lamp and its light together, or the glow comes from empty air.
  NightLight(root, Vec3(-13.5f, 0, -9) + kFloorLampBulb, Color::Hex(0xFFD98A), 6, Bulb::Hidden);
  NightLight(root, Vec3(13.5f, 0, 9) + kFloorLampBulb, Color::Hex(0xFFD98A), 6, Bulb::Hidden);
  NightLight(root, Vec3(-4.6f, 0, 14.6f) + kFloorLampBulb, Color::Hex(0xFFD98A), 5, Bulb::Hidden);
  // The fire's glow, 0.85 in front of the fireplace's own position.
  NightLight(root, {-0.1f, 0.8f, 14.6f}, Color::Hex(0xFFA040), 7, Bulb::Hidden);
  // Pendant lamps have no model of their own, so NightLight's bulb is what the player sees.
  for (const Vec3& pendant : {Vec3(-11, 3.4f, -5), Vec3(11, 3.4f, -5), Vec3(-11, 3.4f, 8), Vec3(11, 3.4f, 8)}) {
    NightLight(root, pendant, Color::Hex(0xFFE6B0), 10);
  }
  // The panes share one material, so they turn from day to night together.
  for (const Vec3& pane : TownhouseWindows()) {
    root.AddChild("WindowPane", pane).Add<MeshRenderer>(MyWorldWindowPaneMesh(), MyWorldWindowMaterial());
  }
}

// Adds what the table of props cannot express: scaled rides, models outside the city's table and
// night lights.
void AddLooksOwnProps(Object& root, int look) {
  switch (look) {
    case 0: {
      Object& wheel = root.AddChild("FerrisWheel", {10.5f, 0, 12.5f});
      // The scale also applies to the rim and the cabins, which are children of this object, so
      // their positions stay in the model's own units.
      wheel.SetLocalScale(Vec3(0.55f));
      wheel.Add<MeshRenderer>(FerrisWheelModel::Stand());
      Object& rim = wheel.AddChild("Wheel", FerrisWheelModel::kAxle);
      rim.Add<MeshRenderer>(FerrisWheelModel::Wheel());
      for (int i = 0; i < FerrisWheelModel::kCabins; ++i) {
        // Cabins hang from the rim, so a turn of the rim carries them along.
        rim.AddChild("Cabin", FerrisWheelModel::Pivot(i)).Add<MeshRenderer>(FerrisWheelModel::Cabin(i));
      }
      Object& carousel = root.AddChild("Carousel", {-10.5f, 0, 12});
      carousel.SetLocalScale(Vec3(0.6f));
      carousel.Add<MeshRenderer>(CarouselModel::Floor());
      carousel.AddChild("Turntable").Add<MeshRenderer>(CarouselModel::Turntable());
      NightLight(root, {10.5f, 4, 11}, Color::Hex(0xFF8FD0), 8);
      NightLight(root, {-10.5f, 2.5f, 11}, Color::Hex(0xFFD98A), 7);
      break;
    }
    case 1:
      NightLight(root, {-8, 2.2f, -8.4f}, Color::Hex(0xFFD98A), 6);
      NightLight(root, {8, 2.2f, -8.4f}, Color::Hex(0xFFD98A), 6);
      break;
    case 2:
      Solid(root, "Tent", TentModel(0), {-11, 0, -5}, 70);
      Solid(root, "Tent", TentModel(1), {11.5f, 0, 9}, -110);
      Solid(root, "Tent", TentModel(2), {-12, 0, 7}, 100);
      Solid(root, "Campfire", CampfireModel(), {0, 0, -7.5f});
      // Straight above the campfire, which supplies the visible flame itself; hence no bulb.
      NightLight(root, {0, 0.8f, -7.5f}, Color::Hex(0xFFA040), 6, Bulb::Hidden);
      break;
    // Look 3, the indoor one, and also any value the cases above do not name.
    default: FurnishTownhouse(root); break;
  }
}

// The sign shows the world's name and opens its editor when clicked. The text starts empty because
// the game writes it.
void BuildSign(Object& root, int look) {
  Object& sign = Solid(root, "TitleSign", MyWorldSignModel(look), kSign, -30);
  // Covers the board with 0.1 to spare on every side, so that a click on the lettering finds
  // something to hit.
  sign.Add<BoxCollider>(Vec3(kMyWorldSignSize.x + 0.2f, kMyWorldSignSize.y + 0.2f, 0.3f), kMyWorldSignBoard);
  // Set 0.02 in front of the board so that the two surfaces do not flicker through each other. At
  // this scale one world unit is 400 canvas units, which is why the size below is divided by the
  // same 0.0025.
  Object& board = WorldCanvas(sign, "Board", kMyWorldSignBoard + Vec3(0, 0, -0.02f), 0.0025f);
  Sized(board, kMyWorldSignSize / 0.0025f);
  Label& title = Stretch(Centred(OneLine(Strong(board, {}))), Padding{kGap});
  title.color = kCard;
  title.fontSize = 96;
  // Set after OneLine, so a long name shrinks to fit the board instead of ending in dots.
  title.overflow = Label::Overflow::Shrink;
  auto& signage = sign.Add<MyWorldSignage>();
  signage.text = title;
  sign.GetOrAdd<PointerTarget>().onClick.Connect(signage, [&signage](const PointerEvent&) { signage.EditWorldName(); });
}

// Makes one clickable plot for each slot. Tiles are appended in slot order, so a tile's m_index is
// also its place in the theme's list, which starts out empty.
void BuildTiles(Object& root, MyWorldTheme& theme, int look) {
  for (int slot = 0; slot < kMyWorldSlotsPerType; ++slot) {
    Object& plot = root.AddChild("Tile " + std::to_string(slot), MyWorldSlotPosition(slot));
    plot.SetLayer(Layers::Number("StaticObject"));
    ShowScenery(plot, MyWorldPlotModel(look));
    // A slab 0.05 thick with its centre at 0.025, so it rests on the ground and rises just above
    // it, where a click meets it before the ground.
    plot.Add<BoxCollider>(Vec3(5, 0.05f, 5), Vec3(0, 0.025f, 0));
    auto& tile = plot.Add<MyWorldTile>();
    tile.m_index = slot;
    plot.GetOrAdd<PointerTarget>().onClick.Connect(tile, [&tile](const PointerEvent&) { tile.OnClick(); });
    theme.m_tileList.emplace_back(tile);
  }
}

/// What the diorama shows, without its behaviour.
void BuildScenery(Object& root, int look) {
  Object& ground = Solid(root, "Ground", MyWorldGroundModel(look), {});
  // Replaces the StaticObject layer that Solid has just set.
  ground.SetLayer(Layers::Number("VornTile"));
  // The box is 0.2 thick and centred at -0.1, which puts its top exactly at y = 0, where the props
  // stand.
  ground.Add<BoxCollider>(Vec3(2 * kMyWorldHalfSide, 0.2f, 2 * kMyWorldHalfSide), Vec3(0, -0.1f, 0));
  for (const Piece& piece : PiecesOf(look)) {
    // A key the city's table does not know is skipped, and the rest of the diorama is still built.
    if (!IsProp(piece.key)) continue;
    Solid(root, piece.key, StaticPropModel(piece.key), piece.position, piece.turn);
  }
  AddLooksOwnProps(root, look);
}

// Puts a whole theme under `root` and records in MyWorldTheme the points that other code needs:
// the spawn point, the roots for voxels and pets, the tiles and the thumbnail maker.
void BuildTheme(Object& root, int look) {
  auto& theme = root.Add<MyWorldTheme>();
  BuildScenery(root, look);
  BuildTiles(root, theme, look);
  BuildSign(root, look);

  theme.m_spawnPoint = root.AddChild("SpawnPoint", kSpawn);
  theme.m_voxelRoot = root.AddChild("VoxelRoot");
  Object& pets = root.AddChild("PetRoot");
  // Three places for pets, two beside the path near the front and one close to the middle.
  for (const Vec3& spot : {Vec3(-3, 0, -8.5f), Vec3(3, 0, -8.5f), Vec3(0, 0, 0.5f)}) pets.AddChild("PetSpawn", spot);
  theme.m_petRoot = pets;

  Object& eye = root.AddChild("ThumbnailCamera", kMyWorldThumbnailEye);
  eye.LookAt(kMyWorldThumbnailTarget);
  auto& lens = eye.Add<Camera>();
  lens.fieldOfView = kMyWorldThumbnailFieldOfView;
  lens.farClip = 80;
  auto& maker = eye.Add<MyWorldThumbnailMaker>();
  maker.thumbnailCamera = lens;
  // Leaves map markers, previews and the interface out of the thumbnail.
  maker.layerMask = ~Layers::Mask("Minimap", "Preview", "UI");
  theme.m_thumbnailMaker = maker;
}

constexpr Vec2i kPostcardSize{960, 540};
constexpr float kPostcardFieldOfView = 55;
// Part of the cached picture's name, such as "myworld_0_2". Raise it when a diorama's look
// changes, or players keep seeing the picture from their cache.
constexpr int kPostcardEdition = 2;

// Photographs a diorama in a studio instead of the live scene. Plots are shown without
// MyWorldTile, as there is no theme to register them with and nothing to click.
Image Shoot(int look) {
  return ShootStudio(kPostcardSize, kPostcardFieldOfView, [look](Object& studio, Camera& camera) {
    camera.object.SetPosition({9, 7, -19});
    camera.object.LookAt({0, 0.5f, 1});
    BuildScenery(studio, look);
    for (int slot = 0; slot < kMyWorldSlotsPerType; ++slot) {
      ShowScenery(studio.AddChild("Plot", MyWorldSlotPosition(slot)), MyWorldPlotModel(look));
    }
  });
}

}  // namespace

const MaterialPtr& MyWorldBulbMaterial() {
  static const MaterialPtr material = Material::Make({.name = "MyWorldBulb"});
  return material;
}

// Unlit and black, so the visible colour is the emission that the light controller sets for day or
// night.
const MaterialPtr& MyWorldWindowMaterial() {
  static const MaterialPtr material =
      Material::Make({.name = "MyWorldWindow", .shading = Shading::Unlit, .color = kBlack});
  return material;
}

std::vector<SpritePtr> MyWorldPostcards(Object& screen) {
  std::vector<SpritePtr> prints;
  prints.reserve(kMyWorldLooks);
  for (int look = 0; look < kMyWorldLooks; ++look) {
    // `look` is captured by value because the picture may be taken long after the loop has ended.
    prints.push_back(StudioPrint(
        fmt::format("myworld_{}_{}", look, kPostcardEdition), kPostcardSize, [look] { return Shoot(look); }, screen));
  }
  return prints;
}

std::vector<Template> MyWorldThemeTemplates(bool indoor) {
  constexpr const char* kNames[kMyWorldLooks] = {"AmusementPark", "CityStreet", "Campground", "Townhouse"};
  std::vector<Template> themes;
  // Indoors the loop runs for look 3 alone and gives the Townhouse; outdoors it runs from 0 to 2
  // and gives the other three. A fifth look would need these bounds changed as well as the tables.
  for (int look = indoor ? 3 : 0; look < (indoor ? 4 : 3); ++look) {
    themes.push_back({kNames[look], [look](Object& root) { BuildTheme(root, look); }});
  }
  return themes;
}

}  // namespace vorn
