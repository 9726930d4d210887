/*
 * Builds the grounds, plots, signs and props of the personal world's four looks out of coloured
 * solids. The public model functions go through Kept(), which runs a builder on a fresh SceneryKit
 * the first time and hands out the same finished model from then on. The builders share the
 * ground's half side, the slot grid and the wall sizes, but many positions are plain numbers
 * chosen to fit these, so a changed constant does not move them along. Flat layers on the ground
 * are ordered by lifting them by multiples of kGroundCoat.
 */
#include "content/my_world/my_world_models.h"

#include <array>
#include <map>

#include "content/modelling/model.h"

namespace vorn {
namespace {

using namespace palette;

// Plots of 5 at steps of 6.5 leave 1.5 between columns. The rows at z -3 and 4 leave 2 between
// them, from -0.5 to 1.5, and the path in CampGround() runs there.
constexpr float kPlot = 5, kSlotStep = 6.5f, kRowFront = -3, kRowBack = 4;
constexpr float kWallHeight = 4.5f, kWall = 0.3f;

SceneryModel Made(void (*build)(SceneryKit&, int), int variant) {
  SceneryKit kit;
  build(kit, variant);
  return kit.Finish();
}

// Keyed by the builder together with its variant, so different builders can use the same number. A
// map does not move its entries when it grows, so references handed out earlier stay valid. The
// number is taken as it is: two variants that come out alike are still built and kept apart.
template <class Key>
const SceneryModel& Kept(void (*build)(SceneryKit&, int), Key key) {
  static std::map<std::pair<void (*)(SceneryKit&, int), int>, SceneryModel> models;
  auto [entry, added] = models.try_emplace({build, static_cast<int>(key)});
  if (added) entry->second = Made(build, static_cast<int>(key));
  return entry->second;
}

void Fence(SceneryKit& kit, float half, Paint post, Paint rail) {
  for (int side = 0; side < 4; ++side) {
    kit.At({}, side * 90.0f, [&] {
      // Posts stop short of +half, because the next side's first post stands on that corner after
      // its quarter turn. With half at 15.7 a side has 20 posts, the last at x 14.7.
      for (float x = -half; x < half; x += 1.6f) kit.small.Box({x, 0, half}, {0.1f, 0.8f, 0.1f}, post);
      for (const float y : {0.3f, 0.6f}) kit.small.Box({0, y, half}, {2 * half, 0.07f, 0.05f}, rail);
      kit.Obstacle({0, 0, half}, {2 * half, 1.2f, 0.2f});
    });
  }
}

void Lamp(SceneryKit& kit, Vec3 at, Color head) {
  // The ball reaches from 2.12 to 2.48 above the foot and so swallows the top of the 2.2 post.
  kit.small.Cylinder(at, 0.06f, 2.2f, kSlate).Ball(at + kUp * 2.3f, Vec3(0.18f), Neon(head, 1));
  kit.LightPool(at, 1.8f);
}

void AmusementGround(SceneryKit& kit) {
  const float h = kMyWorldHalfSide;
  kit.trim.Box({0, -0.2f, 0}, {2 * h, 0.2f, 2 * h}, kGrass);
  // Checked paving in the park's colours.
  constexpr Color kChecks[] = {Color::Hex(0xF6C9D8), Color::Hex(0xFFF1C4), Color::Hex(0xC9E4FF)};
  for (int x = -5; x < 5; ++x) {
    for (int z = -5; z < 5; ++z) {
      // Tiles of 2.7 on a grid of 2.8 let the grass show as seams of 0.1. x + z goes down to -10,
      // and % would then give a negative index; with 20 added, x = z = -5 gives 10 % 3 = 1.
      kit.trim.Patch({x * 2.8f + 1.4f, SceneryKit::kGroundCoat, z * 2.8f + 1.4f}, Vec2(2.7f),
                     Cycle(kChecks, (x + z + 20) % 3));
    }
  }
  Fence(kit, h - 0.3f, kRed, kYellow);
  for (const Vec3& at : {Vec3(-14, 0, -14), Vec3(14, 0, -14), Vec3(-14, 0, 10), Vec3(14, 0, 10)}) {
    Lamp(kit, at, kPink);
  }
  // Bunting over the front row.
  for (int i = 0; i < 24; ++i) {
    const float x = -12 + i;
    kit.fine.Decal({x, 3.2f - 0.15f * std::abs(std::sin(i * 0.5f)), -7}, {0.35f, 0.35f},
                   Neon(Cycle(kChecks, i) * 0.9f + kRed * 0.1f, 0.4f));
  }
}

void StreetGround(SceneryKit& kit) {
  const float h = kMyWorldHalfSide;
  kit.trim.Box({0, -0.2f, 0}, {2 * h, 0.2f, 2 * h}, kPaving);
  // The road across the front, with its lane marks and a crossing.
  kit.trim.Patch({0, SceneryKit::kGroundCoat, -11.5f}, {2 * h, 5}, kRoad);
  for (float x = -15; x < 16; x += 3) kit.fine.Patch({x, 2 * SceneryKit::kGroundCoat, -11.5f}, {1.4f, 0.15f}, kSnow);
  for (float x = -2; x <= 2; x += 0.8f) kit.fine.Patch({x, 2 * SceneryKit::kGroundCoat, -7.8f}, {0.4f, 2}, kSnow);
  // The kerb reaches from z -9.025 to -8.775 and so covers the road's edge at -9.
  kit.small.Box({0, 0, -8.9f}, {2 * h, 0.12f, 0.25f}, kStone);
  // Towers along the back, lit at night.
  for (int i = 0; i < 5; ++i) {
    // Multiplying by 7 and wrapping at 5 shuffles the heights: 9, 14, 19, 11.5 and 16.5 from left
    // to right. Towers 5.8 wide at steps of 6.4 leave gaps of 0.6.
    const float x = -12.8f + i * 6.4f, height = 9 + (i * 7 % 5) * 2.5f;
    static constexpr Color kWalls[] = {Color::Hex(0xC8765A), Color::Hex(0xE8DCC4), Color::Hex(0x6FAFB3),
                                       Color::Hex(0xB6BCC8), Color::Hex(0x5E6E9E)};
    kit.Solid({x, 0, 13.5f}, {5.8f, height, 4}, Cycle(kWalls, i));
    // A window reaches 0.45 above its centre, so stopping 0.5 below the roof keeps the top row on
    // the wall.
    for (float y = 1.5f; y < height - 0.5f; y += 1.6f) {
      for (float wx = -2; wx <= 2; wx += 1.3f) {
        // The remainder scatters dark windows among the lit ones without a random source, so the
        // picture is the same each time. In the lowest row y * 3 + wx is 2.5, 3.8, 5.1 and 6.4,
        // cut to 2, 3, 5 and 6: lit, dark, lit, dark.
        kit.trim.Decal({x + wx, y, 11.5f - SceneryKit::kCoat}, {0.7f, 0.9f},
                       Neon(kGlass, (int(y * 3 + wx) % 3) ? 0.9f : 0));
      }
    }
  }
  for (float x = -12; x <= 12; x += 8) Lamp(kit, {x, 0, -8.3f}, kWindowGlow);
}

void CampGround(SceneryKit& kit) {
  const float h = kMyWorldHalfSide;
  kit.trim.Box({0, -0.2f, 0}, {2 * h, 0.2f, 2 * h}, kGrass);
  // A dirt path through the middle, and a pond in the corner.
  kit.trim.Patch({0, SceneryKit::kGroundCoat, 0.5f}, {2 * h, 1.6f}, kSoil);
  // Runs from z -15 to -3, the middle of the front row's centre plot, whose higher patch covers
  // the end.
  kit.trim.Patch({0, SceneryKit::kGroundCoat, -9}, {2.2f, 12}, kSoil);
  kit.water.Oval({-11, 0.02f, -11}, {3.5f, 2.6f}, kWater, 16);
  for (int i = 0; i < 14; ++i) {
    // 14 steps of 0.45 radians come to 6.3, just over a full turn, so the ring closes evenly. It
    // lies 0.3 outside the water's radii.
    kit.fine.Ball({-11 + 3.8f * std::cos(i * 0.45f), 0.08f, -11 + 2.9f * std::sin(i * 0.45f)}, Vec3(0.25f), kStone);
  }
  Fence(kit, h - 0.3f, kBark, kWood);
}

void HouseGround(SceneryKit& kit) {
  const float h = kMyWorldHalfSide;
  // Floorboards.
  kit.trim.Box({0, -0.2f, 0}, {2 * h, 0.2f, 2 * h}, kWood);
  for (float z = -h + 0.6f; z < h; z += 1.2f) {
    kit.fine.Patch({0, SceneryKit::kGroundCoat, z}, {2 * h, 0.04f}, Color::Hex(0x9A6E45));
  }
  kit.fine.Patch({0, 2 * SceneryKit::kGroundCoat, 0.5f}, {18, 9}, Color::Hex(0xC95F6B));
  // Smaller by 1.5 each way, so 0.75 of the lower rug shows all round as a border.
  kit.fine.Patch({0, 3 * SceneryKit::kGroundCoat, 0.5f}, {16.5f, 7.5f}, Color::Hex(0xF2C4A8));
  // Three walls, the front open to the camera, with warm windows and a skirting.
  constexpr Color kWallpaper = Color::Hex(0xF3E6CF);
  // The walls are centred on the ground's edge, so their inner faces stand half a thickness, 0.15,
  // inside it. What hangs on them is placed from there.
  kit.Solid({0, 0, h}, {2 * h, kWallHeight, kWall}, kWallpaper);
  kit.Solid({-h, 0, 0}, {kWall, kWallHeight, 2 * h}, kWallpaper);
  kit.Solid({h, 0, 0}, {kWall, kWallHeight, 2 * h}, kWallpaper);
  kit.small.Box({0, 0, h - 0.2f}, {2 * h, 0.25f, 0.1f}, kWood);
  for (const Vec3& pane : TownhouseWindows()) {
    // Wider and taller than the 2.4 x 1.8 pane by 0.3, this shows as a frame of 0.15. The panes
    // stand 0.03 before the wall, so kCoat has to stay below that for them to cover it.
    kit.trim.Decal({pane.x, pane.y, h - kWall / 2 - SceneryKit::kCoat}, {2.7f, 2.1f}, kCream);
    kit.small.Box({pane.x, 1.45f, h - 0.25f}, {2.9f, 0.08f, 0.25f}, kCream);
  }
  // Pictures on the side walls.
  constexpr Color kFrames[] = {Color::Hex(0xE8B93C), Color::Hex(0x5BAF6A), Color::Hex(0x4F7FD9)};
  for (int i = 0; i < 3; ++i) {
    // Built as if on the back wall and then turned to a side. The first and third picture share
    // one wall, at -6 and 6 along it, and the second hangs at the middle of the other.
    kit.At({}, i % 2 == 0 ? 90.0f : -90.0f, [&] {
      const float along = -6.0f + 6.0f * static_cast<float>(i);
      kit.trim.Decal({along, 2.6f, h - kWall / 2 - SceneryKit::kCoat}, {1.6f, 1.2f}, kBark);
      kit.fine.Decal({along, 2.6f, h - kWall / 2 - 2 * SceneryKit::kCoat}, {1.3f, 0.9f}, Cycle(kFrames, i));
    });
  }
  // Ceiling lights' pools.
  for (const Vec3& at : {Vec3(-8, 0, 0), Vec3(8, 0, 0), Vec3(0, 0, 8)}) kit.LightPool(at, 3, 0.8f);
}

void Ground(SceneryKit& kit, int look) {
  // Every number but 0, 1 and 2 gives the house, so an unknown look still has a ground.
  switch (look) {
    case 0: return AmusementGround(kit);
    case 1: return StreetGround(kit);
    case 2: return CampGround(kit);
    default: return HouseGround(kit);
  }
}

void Plot(SceneryKit& kit, int look) {
  constexpr Color kEdges[] = {Color::Hex(0xFFFFFF), Color::Hex(0xFFD23F), Color::Hex(0xF5EBD0), Color::Hex(0xFFFFFF)};
  const Paint edge = Neon(Cycle(kEdges, look), 0.5f);
  // The plot's fill lies at three coats and its marks at four, above the single coat of the
  // outdoor paving and paths.
  const float y = 4 * SceneryKit::kGroundCoat;
  kit.trim.Patch({0, y - SceneryKit::kGroundCoat, 0}, Vec2(kPlot), look == 3 ? Color::Hex(0xE7CDA8) : kSand);
  for (int side = 0; side < 4; ++side) {
    kit.At({}, side * 90.0f, [&] {
      // The last dash, at 2.3, overlaps the corner square at the same height. This cannot show, as
      // both have the same paint. Each quarter turn adds one corner.
      for (float x = -kPlot / 2 + 0.3f; x < kPlot / 2; x += 0.9f)
        kit.fine.Patch({x, y, kPlot / 2 - 0.1f}, {0.5f, 0.12f}, edge);
      kit.fine.Patch({kPlot / 2 - 0.2f, y, kPlot / 2 - 0.2f}, Vec2(0.4f), edge);
    });
  }
}

void Sign(SceneryKit& kit, int look) {
  constexpr Color kBoards[] = {Color::Hex(0xE9527A), Color::Hex(0x3E4A6B), Color::Hex(0x7A5230), Color::Hex(0x6B4A3A)};
  for (const float x : {-1.2f, 1.2f}) kit.small.Box({x, 0, 0}, {0.12f, 1.1f, 0.12f}, kSlate);
  kit.Solid({0, 1.05f, 0}, {kMyWorldSignSize.x + 0.2f, kMyWorldSignSize.y + 0.2f, 0.14f}, Cycle(kBoards, look));
  // The board is 0.14 thick with its face at z -0.07, so this lies 0.001 before it and still
  // behind kMyWorldSignBoard at -0.09.
  kit.trim.Decal({0, kMyWorldSignBoard.y, -0.071f}, kMyWorldSignSize, Neon(Cycle(kBoards, look).Shaded(0.7f), 0.3f));
}

void Tent(SceneryKit& kit, int variant) {
  constexpr Color kCloths[] = {Color::Hex(0xF08A3C), Color::Hex(0x4FA3D9), Color::Hex(0x7CC46B)};
  const Color cloth = Cycle(kCloths, variant);
  // A top only 0.05 wide but as long as the foot makes a ridge along z and leaves the two ends
  // upright.
  kit.body.Taper({}, {2.2f, 1.5f, 2.6f}, {0.05f, 2.6f}, cloth);
  // 0.01 before the upright end at z -1.3. The corners run left, top, right as seen from the
  // front, the clockwise order Polygon() asks for.
  kit.fine.Polygon(std::array{Vec3(-0.4f, 0.01f, -1.31f), Vec3(0, 1.1f, -1.31f), Vec3(0.4f, 0.01f, -1.31f)},
                   Neon(cloth.Shaded(0.4f), 0.6f));
  kit.Obstacle({}, {2.2f, 1.5f, 2.6f});
}

void Campfire(SceneryKit& kit, int) {
  for (int i = 0; i < 8; ++i) {
    kit.small.Ball({0.5f * std::cos(i * 0.785f), 0.08f, 0.5f * std::sin(i * 0.785f)}, Vec3(0.14f), kStone);
  }
  kit.small.Beam({-0.3f, 0.05f, -0.2f}, {0.3f, 0.05f, 0.2f}, 0.1f, kBark)
      .Beam({-0.3f, 0.05f, 0.2f}, {0.3f, 0.05f, -0.2f}, 0.1f, kBark);
  // The inner cone is narrower but taller, so it comes out of the orange one about 0.43 above
  // their common foot and shows as a yellow tip.
  kit.fine.Cone({0, 0.1f, 0}, 0.25f, 0, 0.55f, Neon(kOrange, 1)).Cone({0, 0.1f, 0}, 0.13f, 0, 0.75f, Neon(kYellow, 1));
  kit.LightPool({}, 2.2f);
  kit.RoundObstacle({}, 0.6f, 0.3f);
}

void Sofa(SceneryKit& kit, int) {
  const Color cover = Color::Hex(0x5B8FD9);
  kit.small.SoftBox({}, {2.2f, 0.45f, 0.9f}, 0.06f, cover).SoftBox({0, 0, 0.35f}, {2.2f, 0.95f, 0.25f}, 0.06f, cover);
  kit.Mirrored([&] { kit.small.SoftBox({1.0f, 0, 0}, {0.22f, 0.65f, 0.9f}, 0.05f, cover.Shaded(0.85f)); });
  // Cushions rest on the seat's top at 0.45 and end at x 0.85, just short of the arms, which begin
  // at 0.89.
  kit.fine.SoftBox({-0.45f, 0.45f, -0.05f}, {0.8f, 0.1f, 0.7f}, 0.03f, cover.Shaded(1.1f));
  kit.fine.SoftBox({0.45f, 0.45f, -0.05f}, {0.8f, 0.1f, 0.7f}, 0.03f, cover.Shaded(1.1f));
  kit.Obstacle({}, {2.2f, 0.95f, 0.9f});
}

void Bookshelf(SceneryKit& kit, int) {
  kit.Solid({}, {1.8f, 2.4f, 0.45f}, kWood);
  constexpr Color kSpines[] = {Color::Hex(0xD94F4F), Color::Hex(0x4F7FD9), Color::Hex(0xE8B93C), Color::Hex(0x5BAF6A),
                               Color::Hex(0x8F5BD9)};
  for (int shelf = 0; shelf < 4; ++shelf) {
    for (int book = 0; book < 9; ++book) {
      const float height = 0.32f + 0.05f * ((book * 7 + shelf) % 3);
      // The case is a plain box with its front at z -0.225. The spines stand out 0.015 from it,
      // and the shelves are only suggested by the rows.
      kit.small.Box({-0.75f + book * 0.18f, 0.12f + shelf * 0.58f, -0.23f}, {0.14f, height, 0.02f},
                    Cycle(kSpines, book + shelf));
    }
  }
}

void FloorLamp(SceneryKit& kit, int) {
  kit.small.Cylinder({}, 0.22f, 0.05f, kSlate).Cylinder({}, 0.03f, 1.25f, kSlate);
  // Spans 1.2 to 1.55, so that the bulb at kFloorLampBulb, 1.35 high, sits inside the shade.
  kit.small.Cone({0, 1.2f, 0}, 0.32f, 0.2f, 0.35f, Neon(kWindowGlow, 0.9f));
  kit.LightPool({}, 1.6f);
}

void Fireplace(SceneryKit& kit, int) {
  constexpr Color kBrick = Color::Hex(0xA45A46);
  kit.Solid({}, {2.6f, 1.6f, 0.7f}, kBrick);
  kit.small.Box({0, 1.6f, -0.05f}, {3.0f, 0.14f, 0.85f}, kWood);
  // The opening is only painted on, 0.01 before the bricks, and has no depth. The logs and flames
  // therefore stand in front of the hearth, around z -0.45.
  kit.trim.Decal({0, 0.55f, -0.36f}, {1.4f, 1.0f}, Color::Hex(0x2A1A14));
  for (const float x : {-0.3f, 0.3f}) kit.small.Beam({x - 0.3f, 0.1f, -0.5f}, {x + 0.3f, 0.1f, -0.4f}, 0.1f, kBark);
  kit.small.Cone({0, 0.12f, -0.45f}, 0.32f, 0, 0.6f, Neon(kOrange, 1))
      .Cone({0, 0.12f, -0.45f}, 0.16f, 0, 0.8f, Neon(kYellow, 1));
  kit.LightPool({0, 0, -1.2f}, 2);
}

void CoffeeTable(SceneryKit& kit, int) {
  kit.small.SoftBox({0, 0.4f, 0}, {1.8f, 0.08f, 1.0f}, 0.03f, kWood);
  for (const float x : {-0.8f, 0.8f}) {
    for (const float z : {-0.4f, 0.4f}) kit.small.Box({x, 0, z}, {0.08f, 0.4f, 0.08f}, kBark);
  }
  // The cup stands on the table's top at 0.4 + 0.08 = 0.48, while the ball's underside sinks 0.05
  // into it.
  kit.fine.Cylinder({0.4f, 0.48f, 0}, 0.09f, 0.12f, kCream)
      .Ball({-0.35f, 0.55f, 0.1f}, Vec3(0.12f), Color::Hex(0x5BAF6A));
  kit.Obstacle({}, {1.8f, 0.5f, 1.0f});
}

}  // namespace

const SceneryModel& FireplaceModel() { return Kept(Fireplace, 0); }
const SceneryModel& CoffeeTableModel() { return Kept(CoffeeTable, 0); }

MeshPtr MyWorldBulbMesh() {
  static const MeshPtr mesh = Model().Ball({}, Vec3(0.16f), kCream, 10).Finish();
  return mesh;
}

MeshPtr MyWorldWindowPaneMesh() {
  static const MeshPtr mesh = Model().Decal({}, {2.4f, 1.8f}, kWhite).Finish();
  return mesh;
}

std::vector<Vec3> TownhouseWindows() {
  std::vector<Vec3> panes;
  // Gives four panes, at x -10, -3.4, 3.2 and 9.8. HouseGround() places frames and sills from this
  // list, so they follow when it changes.
  for (float x = -10; x <= 10; x += 6.6f) panes.emplace_back(x, 2.4f, kMyWorldHalfSide - kWall / 2 - 0.03f);
  return panes;
}

const SceneryModel& MyWorldGroundModel(int look) { return Kept(Ground, look); }
const SceneryModel& MyWorldPlotModel(int look) { return Kept(Plot, look); }
const SceneryModel& MyWorldSignModel(int look) { return Kept(Sign, look); }
const SceneryModel& TentModel(int variant) { return Kept(Tent, variant); }
const SceneryModel& CampfireModel() { return Kept(Campfire, 0); }
const SceneryModel& SofaModel() { return Kept(Sofa, 0); }
const SceneryModel& BookshelfModel() { return Kept(Bookshelf, 0); }
const SceneryModel& FloorLampModel() { return Kept(FloorLamp, 0); }

Vec3 MyWorldSlotPosition(int slot) {
  // Slots 0 to 2 fill the front row from -x to +x and 3 to 5 the back one: slot 4 is column 1, row
  // 1, at (0, 0, 4). Higher numbers land on the back row again, so callers check the range.
  const int column = slot % 3, row = slot / 3;
  return {(column - 1) * kSlotStep, 0, row == 0 ? kRowFront : kRowBack};
}

}  // namespace vorn
