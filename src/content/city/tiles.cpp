/*
 * Builds the ground tiles of the city, and the flat meshes of the minimap. TileModel is the way
 * in: on the first request for a kind it has Build fill a kit, and it keeps the finished model for
 * later calls. SidesOf tells on which sides a tile has its arms or its land, as a set of bits, and
 * OnSides repeats a piece for each of them. Flat paint is stacked in thin coats, so whatever
 * overlaps must use a higher coat than what it covers. Several choices compare kinds by their
 * order in TileKind, which therefore matters.
 */
#include "content/city/tiles.h"

#include "content/city/ornaments.h"
#include "content/modelling/lettering.h"
#include "map/map_utility.h"

namespace vorn {
namespace {

using namespace palette;
using enum TileKind;

constexpr float kSize = MapUtility::tileDiameter, kHalf = MapUtility::tileRadius;
constexpr float kVerge = kHalf - kRoadHalfWidth, kVergeMiddle = kHalf - kVerge / 2;
constexpr Color kSlab = Color::Hex(0xDFD5C3), kClay = Color::Hex(0xEDB094), kGravel = Color::Hex(0xF0DDB5);

/// A place on the ground, under that many coats of paint.
Vec3 Coat(int coats, float x = 0, float z = 0) { return {x, coats * SceneryKit::kGroundCoat, z}; }

/// Runs `build` for each of the sides, turned so that it is the north one.
void OnSides(SceneryKit& kit, unsigned sides, const std::function<void()>& build) {
  for (int side = 0; side < 4; ++side) {
    // Only the four lowest bits are looked at, so a caller may pass `~arms` for the sides without
    // an arm.
    if (sides >> side & 1) kit.At({}, 90.0f * side, build);
  }
}

// The ground is itself an obstacle, a slab 1 thick whose upper face lies at `top`.
void Floor(SceneryKit& kit, float top, Vec2 plan = Vec2(kSize)) { kit.Obstacle(kUp * (top - 1), {plan.x, 1, plan.y}); }

void Land(SceneryKit& kit, Color color) {
  kit.trim.Patch({}, Vec2(kSize), color);
  Floor(kit, 0);
}

void Chequer(SceneryKit& kit, Vec3 center, Vec2i count, float slab, Color color) {
  for (int i = 0; i < count.x * count.y; ++i) {
    const Vec2i cell{i % count.x, i / count.x};
    // Centres the grid on `center`: with 4 slabs of 1.25 the first lies at -1.875 and the last at
    // 1.875. Just the odd cells are painted, and the ground shows in the others.
    const Vec2 at = (Vec2(cell) - Vec2(count - 1) / 2.0f) * slab;
    if ((cell.x + cell.y) % 2) kit.fine.Patch(center + Vec3(at.x, 0, at.y), Vec2(slab), color);
  }
}

void Lawn(SceneryKit& kit, int flowers) {
  Land(kit, kGrass);
  // Two stripes, 2.5 apart and half as wide, so the pattern runs on across neighbouring tiles of
  // 5.
  for (const float x : {-1.875f, 0.625f}) kit.fine.Patch(Coat(1, x), {1.25f, kSize}, kGrass.Shaded(0.965f));
  // The number of flowers is also the seed, so equal counts give equal lawns.
  RandomSource random(flowers);
  for (int i = 0; i < flowers; ++i) {
    Flower(kit.fine, {random.Range(-2.3f, 2.3f), 0, random.Range(-2.3f, 2.3f)}, Cycle(kFlowerColors, i));
  }
}

void BuildPlaza(SceneryKit& kit) {
  Land(kit, kPaving);
  Chequer(kit, Coat(1), {8, 8}, 0.55f, kSlab);
  kit.LightPool({}, 2.6f, 0.45f);
  // The strip runs from -2.3 to 2.5 and so takes in one corner only. Turned four times, it makes a
  // closed border that nowhere overlaps itself, round a chequer that ends at 2.2.
  OnSides(kit, kAllSides, [&] { kit.trim.Patch(Coat(1, 0.1f, 2.4f), {4.8f, 0.2f}, kClay); });
  kit.fine.At(Coat(2), kUp * 45.0f, [&] {
    kit.fine.Patch({}, Vec2(1.55f), kClay).Patch(Coat(1), Vec2(1.1f), kCream);
    kit.fine.Around(4, [&](int petal) {
      const Color color = petal % 2 ? Color::Hex(0x7FCFC6) : Color::Hex(0xFFA9BE);
      kit.fine.Patch(Coat(2, 0.23f, 0.23f), Vec2(0.4f), Neon(color, 0.3f));
    });
    // Coats add up inside At: 2 and 3 make 5, which is still below the pool of light at 6.
    kit.fine.Patch(Coat(3), Vec2(0.26f), Neon(kYellow));
  });
}

/// A staked-out plot. Its marks lie outside the 4 x 4 that a building may cover.
void BuildPlot(SceneryKit& kit) {
  Land(kit, kGrass);
  kit.trim.Patch(Coat(1), Vec2(4.2f), Color::Hex(0xB5E08A));
  OnSides(kit, kAllSides, [&] {
    for (int dash = -2; dash <= 2; ++dash) kit.fine.Patch(Coat(2, dash * 0.8f, 2.15f), {0.45f, 0.07f}, kSnow);
    kit.fine.Taper({2.15f, 0, 2.15f}, {0.09f, 0.24f, 0.09f}, Vec2(0.04f), kOrange);
  });
  kit.fine.Box({1.6f, 0, -2.28f}, {0.04f, 0.3f, 0.04f}, kBark).Box({1.6f, 0.28f, -2.3f}, {0.5f, 0.26f, 0.03f}, kCream);
  // The board's face is at z -2.315, and the letter floats 0.005 in front of it.
  Lettering(kit.fine, "터", {1.6f, 0.41f, -2.32f}, 0.16f, kBark);
}

void BuildPath(SceneryKit& kit, unsigned arms) {
  constexpr float kWidth = 1.5f, kArm = kHalf - kWidth / 2;
  Lawn(kit, 0);
  kit.trim.Patch(Coat(2), Vec2(kWidth), kGravel);
  OnSides(kit, arms, [&] {
    // An arm starts where the middle square ends, at 0.75, and runs to the edge. As they meet
    // without overlapping, both can use coat 2, above the stripes of the lawn.
    kit.trim.Patch(Coat(2, 0, kHalf - kArm / 2), {kWidth, kArm}, kGravel);
    for (int i = 0; i < 6; ++i)
      Flower(kit.fine, {i % 2 ? 0.87f : -0.87f, 0, 0.9f + i * 0.27f}, Cycle(kFlowerColors, i / 2));
  });
}

struct RoadStyle {
  Color verge = kPaving;
  bool avenue = false;
  bool crosswalk = false;
};

// Lays the road surface over the tile, then verges on the sides without an arm, then the markings.
// The arms decide the layout: two opposite ones make a straight road, more than two a junction
// with crossings on each arm.
void BuildRoad(SceneryKit& kit, unsigned arms, RoadStyle style) {
  constexpr float kKerbWidth = 0.09f, kKerbHeight = 0.035f, kKerbLine = kRoadHalfWidth + kKerbWidth / 2;
  const bool straight = arms == (kNorth | kSouth);
  const auto verge = [&](float x, int length) {
    kit.trim.Patch(Coat(1, x, kVergeMiddle), {length, kVerge}, style.verge);
    if (style.verge == kPaving) Chequer(kit, Coat(2, x, kVergeMiddle), {2 * length, 2}, 0.5f, kSlab);
    kit.fine.Box({x, 0, kKerbLine}, {length, kKerbHeight, kKerbWidth}, kSnow);
  };
  Land(kit, kRoad);
  // A straight road has verges along the full 5. Otherwise a verge is 3 long, and the four corners
  // are filled by squares of their own below, which an arm's road passes between.
  OnSides(kit, ~arms, [&] { verge(0, straight ? 5 : 3); });
  if (!straight) {
    OnSides(kit, kAllSides, [&] { kit.trim.Patch(Coat(1, kVergeMiddle, kVergeMiddle), Vec2(kVerge), style.verge); });
    OnSides(kit, arms, [&] {
      for (const float x : {-kKerbLine, kKerbLine})
        kit.fine.Box({x, 0, kVergeMiddle}, {kKerbWidth, kKerbHeight, kVerge}, kSnow);
    });
  }

  const auto zebra = [&](float z, float length) {
    for (int bar = -3; bar <= 3; ++bar) kit.fine.Patch(Coat(1, bar * 0.4f, z), {0.22f, length}, kSnow);
  };
  if (style.crosswalk) zebra(0, 1.2f);
  OnSides(kit, arms, [&] {
    // Junctions get a zebra in place of centre lines, and nothing below this applies to them.
    if (std::popcount(arms) > 2) return zebra(kVergeMiddle, 0.8f);
    // Lines begin at the tile's middle, or 1 away from it where a zebra covers the middle out to
    // 0.6.
    const float from = style.crosswalk ? 1 : 0;
    // The stop line covers only the half with negative x. On the opposite arm the turn puts it on
    // the other half, before the zebra for those who come from there.
    if (style.crosswalk) kit.fine.Patch(Coat(1, -0.72f, 0.95f), {1.3f, 0.1f}, kSnow);
    // The dash runs from 0.6 to 1.9, or from 1.35 to 2.15 beside a crosswalk, and so stays clear
    // of the stop line.
    if (!style.avenue) return void(kit.trim.Patch(Coat(1, 0, 1.25f + from / 2), {0.07f, 1.3f - from / 2}, kSnow));
    for (const float side : {-1.0f, 1.0f}) {
      kit.trim.Patch(Coat(1, side * 0.06f, (kHalf + from) / 2), {0.05f, kHalf - from}, kYellow);
      kit.fine.Patch(Coat(1, side * 1.32f, (kHalf + from) / 2), {0.05f, kHalf - from}, Color::Hex(0x7FB0FF));
    }
  });
}

void BuildBusStop(SceneryKit& kit) {
  BuildRoad(kit, SidesOf(LaneBusStop), {.verge = kGrass});
  // The paving lies on the verge, which is at coat 1 already, while the brick lies straight on the
  // road. The lettering then goes one coat above the brick.
  kit.trim.Patch(Coat(2, kVergeMiddle + 0.05f), {0.85f, 3}, kPaving).Patch(Coat(1, 0.95f), {0.8f, 2.6f}, kBrick);
  kit.fine.At(Coat(2, 0.95f), {90, 0, 0}, [&] { Lettering(kit.fine, "버스", {}, 0.5f, kSnow, {.downward = true}); });
}

void BuildWater(SceneryKit& kit) {
  kit.water.Patch(kUp * kWaterLevel, Vec2(kSize), kWater);
  // The floor is the bed, 0.05 below the surface, so a walker wades.
  Floor(kit, kWaterBed);
}

void BuildQuay(SceneryKit& kit, unsigned land) {
  BuildWater(kit);
  OnSides(kit, land, [&] {
    kit.trim.Box({0, kWaterBed, kHalf - 0.15f}, {kSize, 0.01f - kWaterBed, 0.3f}, kStone);
    kit.fine.Patch({0, kWaterLevel + 0.01f, kHalf - 0.36f}, {kSize, 0.12f}, kFoam);
    // Ends at 0, level with the floor of the land, although the stone is drawn 0.01 higher; the
    // walker meets no step there.
    kit.Obstacle({0, kWaterBed, kHalf - 0.15f}, {kSize, -kWaterBed, 0.3f});
    kit.At({0, 0, kHalf - 0.2f}, 0, [&] { Railing(kit, kSize, kSnow); });
  });
}

/// Something to walk on that runs north and south over the water.
void BuildDeck(SceneryKit& kit, float width, float length, Color color) {
  BuildWater(kit);
  // A deck shorter than the tile is pushed north until it touches that edge: a length of 4.6 moves
  // it by 0.2. The floor is laid inside At so that it moves along.
  kit.At({0, 0, (kSize - length) / 2}, 0, [&] {
    kit.trim.Box(kUp * -0.1f, {width, 0.1f, length}, color);
    Floor(kit, 0, {width, length});
    // Paints every second strip of 0.25, and the bare deck between them makes the other planks.
    for (float z = 0.25f - length / 2; z < length / 2; z += 0.5f)
      kit.fine.Patch(Coat(1, 0, z), {width, 0.25f}, color.Shaded(0.93f));
    kit.Mirrored([&] {
      for (const float z : {-1.25f, 1.25f}) kit.trim.Cylinder({width / 2, kWaterBed, z}, 0.09f, 0.5f, kBark, 5);
    });
  });
}

void BuildBridge(SceneryKit& kit) {
  BuildRoad(kit, SidesOf(Bridge), {.avenue = true});
  // Only the surface is added here. BuildWater would bring a second floor, and one walks on the
  // floor that the road has laid at 0.
  kit.water.Patch(kUp * kWaterLevel, Vec2(kSize), kWater);
  OnSides(kit, kEast | kWest, [&] {
    kit.trim.Box({0, -0.1f, kHalf}, {kSize, 0.14f, 0.16f}, {kSnow, Color::Hex(0x4FD8FF)});
    kit.trim.Box({0, kWaterBed, kHalf - 0.3f}, {1, 0.2f, 1}, kStone);
    kit.At({0, 0, kHalf - 0.05f}, 0, [&] { Railing(kit, kSize, kSnow); });
  });
}

void BuildBeach(SceneryKit& kit) {
  Land(kit, kSand);
  kit.fine.footShade = 1;
  RandomSource random(5);
  for (int i = 0; i < 14; ++i) {
    // With a mound's radius of at most 0.4, a limit of 2.1 keeps it within the tile's half of 2.5.
    const Vec3 at{random.Range(-2.1f, 2.1f), 0, random.Range(-2.1f, 2.1f)};
    if (i < 6) kit.fine.Cone(at, random.Range(0.25f, 0.4f), 0.08f, 0.02f, kSand.Shaded(0.985f), 6);
    // The first six places are low mounds, the other eight small shells, one in three of them
    // orange.
    if (i >= 6) kit.fine.Cone(at, 0.035f, 0, 0.025f, i % 3 ? kSnow : kOrange, 4);
  }
}

void Build(SceneryKit& kit, TileKind kind) {
  const unsigned sides = SidesOf(kind);
  switch (kind) {
    case Paving: return Land(kit, kPaving), Chequer(kit, Coat(1), {4, 4}, 1.25f, kSlab);
    case Plaza: return BuildPlaza(kit);
    case Grass: return Lawn(kit, 3);
    case Buildable: return BuildPlot(kit);
    case Meadow: return Lawn(kit, 36);
    case Footpath:
    case FootpathCrossing: return BuildPath(kit, sides);
    case LaneBusStop: return BuildBusStop(kit);
    case Water:
    case OpenWater: return BuildWater(kit);
    case Quay:
    case QuayInnerCorner: return BuildQuay(kit, sides);
    case QuayOuterCorner: return BuildWater(kit), kit.Solid({2.33f, kWaterBed, 2.33f}, {0.36f, 0.65f, 0.36f}, kStone);
    case Bridge: return BuildBridge(kit);
    case Pier: return BuildDeck(kit, 2, kSize, kWood);
    case PierHead: return BuildDeck(kit, 4.4f, 4.6f, kStone);
    case Footbridge:
      BuildDeck(kit, 2, kSize, kWood);
      // The railing is turned to run north and south near the edge of the deck, and mirrored to
      // the other edge.
      return kit.Mirrored([&] { kit.At({0.95f, 0, 0}, 90, [&] { Railing(kit, kSize, {kRed, kOrange}); }); });
    case Beach: return BuildBeach(kit);
    default:
      // The remaining kinds are roads. Their style follows from their place in TileKind: avenues
      // come before Street, and from Lane on the verges are grass.
      return BuildRoad(kit, sides,
                       {.verge = kind >= Lane ? kGrass : kPaving,
                        .avenue = kind < Street,
                        .crosswalk = kind == AvenueCrosswalk || kind == StreetCrosswalk || kind == LaneCrosswalk});
  }
}

}  // namespace

unsigned SidesOf(TileKind kind) {
  const auto isOneOf = [&](auto... kinds) { return ((kind == kinds) || ...); };
  if (isOneOf(FootpathCrossing, AvenueJunction, StreetJunction, LaneJunction)) return kAllSides;
  if (isOneOf(StreetFork, LaneFork)) return kNorth | kEast | kSouth;
  if (isOneOf(StreetBend, LaneBend, QuayInnerCorner, QuayOuterCorner)) return kNorth | kEast;
  if (isOneOf(LaneEnd, Quay, PierHead)) return kNorth;
  // The condition covers the whole `||`: kinds before Footpath, water and beach have no sides, and
  // what is left runs north and south. The special shapes have to be tested above, or they would
  // end up here.
  return kind < Footpath || isOneOf(Water, OpenWater, Beach) ? 0 : kNorth | kSouth;
}

const SceneryModel& TileModel(TileKind kind) {
  // Made on the first call and never deleted, so references handed out stay good until the program
  // ends.
  static auto& models = *new TileResourceUtility::Table<std::optional<SceneryModel>>;
  std::optional<SceneryModel>& model = models.at(static_cast<int>(kind));
  if (!model) {
    SceneryKit kit;
    Build(kit, kind);
    model = kit.Finish();
  }
  return *model;
}

// Makes a new mesh at each call; nothing is kept here, unlike in TileModel.
MeshPtr MinimapTileMesh(TileKind kind) {
  return Model().Patch({}, Vec2(kSize), TileResourceUtility::minimapColor.at(static_cast<int>(kind))).Finish();
}

}  // namespace vorn
