/*
 * Builds the traditional Korean props, from a shop house to a palace gate. Most are stacks: Hall
 * makes a timbered storey, TiledRoof covers it, and the caller adds up the heights so that the
 * parts meet. The table at the end ties names to builders, which draw into the kit they are given.
 * Fronts face -z, and shapes that lie on one another are kept slightly apart in depth.
 */
#include "content/city/ornaments.h"
#include "content/city/props.h"

namespace vorn {
namespace {

using namespace palette;

constexpr Color kRoofTile = Color::Hex(0x56657F), kGranite = Color::Hex(0xE6DCCB);
constexpr Color kLacquer = Color::Hex(0xC9473C), kJade = Color::Hex(0x3DB596);
constexpr float kCoat = SceneryKit::kCoat;
const Paint kPaper{Color::Hex(0xFFF6DF), kWindowGlow.Shaded(0.75f)};

/// A hipped roof, hollow in its slopes, whose eaves turn up at the corners.
void TiledRoof(SceneryKit& kit, Vec3 base, Vec3 size, Paint underside) {
  constexpr float kLevelPart = 0.55f;
  constexpr float kStations[] = {-1, -kLevelPart, kLevelPart, 1};
  const Vec2 eaves = Vec2(size.x, size.z) / 2.0f;
  // Insets are measured from the shorter half, so the slopes keep the same plan on all four sides.
  // A roof 4.5 by 2.35 has a run of 1.175 and a ridge 2.5 long.
  const float run = std::min(eaves.x, eaves.y);
  // Ring 0 is the wall's top, then come the eaves' lower and upper edge, the middle of the slope and the ridge.
  const Vec2 rings[] = {eaves - run * 0.5f, eaves, eaves, eaves - run * 0.5f, {eaves.x - run * 0.85f, 0}};
  const float heights[] = {-0.08f, 0, 0.09f, 0.4f, 1}, lifts[] = {0, 0.3f, 0.3f, 0.04f, 0};
  for (int side = 0; side < 4; ++side) {
    const auto at = [&](int ring, float u, float above = 0) {
      // The lift starts at 0.55 of the half width and is full at the corner. With size.y 0.9, the
      // upper edge of the eaves is at 0.08 in the middle and at 0.35 in the corner.
      const float y = heights[ring] + lifts[ring] * InverseLerp(kLevelPart, 1, std::abs(u));
      // Odd sides swap width and depth. As the ridge has no depth, the slope narrows to a point on
      // those sides and the same code yields the triangular ends.
      return Vec3(u * rings[ring][side % 2], y * size.y + above, -rings[ring][1 - side % 2]);
    };
    const auto strip = [&](Model& model, int ring, float from, float to, Paint paint, float above = 0) {
      model.Polygon(
          std::array{at(ring, from, above), at(ring + 1, from, above), at(ring + 1, to, above), at(ring, to, above)},
          paint);
    };
    kit.At(base, 90.0f * side, [&] {
      // Three pieces, split where the lift begins, keep the middle of the eaves level while the
      // outer two climb.
      for (int i = 0; i < 3; ++i) {
        strip(kit.trim, 0, kStations[i], kStations[i + 1], underside);
        strip(kit.trim, 1, kStations[i], kStations[i + 1], {kCream, underside.glow});
        strip(kit.body, 2, kStations[i], kStations[i + 1], kRoofTile);
      }
      strip(kit.body, 3, -1, 1, kRoofTile);
      const int ribs = static_cast<int>(eaves[side % 2] * 7);
      for (int rib = 0; rib < ribs; ++rib) {
        // A rib fills 0.3 to 0.7 of its share of the width. Because u is a fraction of the ring's
        // width, the ribs draw together towards the ridge. The 0.03 lifts them off the tiles.
        const float u = (rib + 0.3f) * 2 / ribs - 1;
        for (const int ring : {2, 3}) strip(kit.fine, ring, u, u + 0.8f / ribs, kRoofTile.Shaded(1.28f), 0.03f);
      }
    });
  }
  kit.trim.Box(base + kUp * size.y * 0.94f, {rings[4].x * 2 + 0.1f, size.y * 0.16f, 0.1f}, kGranite);
}

/// Timber posts with paper screens between them.
void Hall(SceneryKit& kit, Vec3 base, Vec3 size, Color timber, Color wall) {
  kit.Solid(base, size, Neon(wall, 0.2f));
  kit.Walls(base, {size.x, size.z}, [&](int, float width) {
    // At least one bay, as a wall narrower than 0.7 would otherwise divide by zero. A width of 5.2
    // gives 7 bays of about 0.74.
    const int bays = std::max(static_cast<int>(width / 0.7f), 1);
    const float bay = width / bays;
    kit.trim.Decal({0, size.y * 0.48f, 0}, {width - 0.25f, size.y * 0.5f}, kPaper);
    kit.fine.Decal({0, size.y * 0.88f, 0}, {width, size.y * 0.14f}, timber == kLacquer ? Neon(kJade, 0.5f) : timber);
    // The paper spans 0.23 to 0.73 of the height, so the first and last rail run along its edges.
    for (const float y : {0.23f, 0.4f, 0.56f, 0.73f}) kit.fine.Decal({0, size.y * y, -kCoat}, {width, 0.014f}, timber);
    // One more post than bays, to close both ends; the thin bar halves a bay and so has no place
    // after the last post.
    for (int i = 0; i <= bays; ++i) {
      const float x = i * bay - width / 2;
      kit.fine.Decal({x, size.y / 2, -2 * kCoat}, {0.12f, size.y}, timber);
      if (i < bays) kit.fine.Decal({x + bay / 2, size.y * 0.48f, -kCoat}, {0.025f, size.y * 0.5f}, timber);
    }
  });
}

void Lantern(SceneryKit& kit, Vec3 foot) {
  kit.fine.Box(foot, {0.11f, 0.07f, 0.11f}, Neon(kBlue)).Box(foot + kUp * 0.07f, Vec3(0.11f), Neon(kRed));
}

/// Half a lot.
void Hanok(SceneryKit& kit, int variant) {
  constexpr std::string_view kNames[] = {"찻집", "한복", "공방"};
  // Widths are 3.5, 3.25 and 3. The variant also indexes kNames, so it must stay within 0 to 2.
  const float width = 3.5f - variant * 0.25f;
  kit.small.Box({}, {width + 0.3f, 0.1f, 1.75f}, kGranite);
  Hall(kit, {}, {width, 1.1f, 1.4f}, kBark.Shaded(1.15f), kCream);
  TiledRoof(kit, kUp * 1.1f, {width + 1, 0.68f, 2.35f}, Neon(kWood, 0.35f));
  Signboard(kit, kNames[variant], {0, 0.93f, -0.74f}, {0.6f, 0.22f}, kBark);
  kit.Mirrored([&] { Lantern(kit, {width / 2, 0.8f, -0.95f}); });
  for (const float x : {0.9f, 1.2f}) kit.small.Ball({x, 0.12f, -1.05f}, Vec3(0.12f), kBark, 6);
}

/// 8 wide and 4.3 high, with three ways through.
void PalaceGate(SceneryKit& kit, int) {
  constexpr float kArch = 1.05f, kWall = 1.5f, kDepth = 2.2f;
  const Paint stone = Neon(kGranite, 0.3f), eaves = Neon(kJade, 0.55f);
  kit.Solid(kUp * kArch, {7.6f, kWall - kArch, kDepth}, stone);
  // The piers cover x from 0.6 to 1.6 and from 2.6 to 3.8, on both sides. That leaves a middle way
  // 1.2 wide and two side ways 1 wide under the lintel.
  kit.Mirrored([&] {
    kit.Solid({1.1f, 0, 0}, {1, kArch, kDepth}, stone);
    kit.Solid({3.2f, 0, 0}, {1.2f, kArch, kDepth}, stone);
    // Each wedge is centred on a pier's edge, so half of it is buried and half, 0.33 at the top,
    // juts into the opening. The mirror image of -0.6 serves the other edge of the middle way.
    for (const float x : {-0.6f, 1.6f, 2.6f}) {
      // The shoulders that round the openings off.
      kit.body.Taper({x, kArch - 0.35f, 0}, {0, 0.35f, kDepth - 0.02f}, {0.66f, kDepth - 0.02f}, stone);
    }
  });
  kit.Walls({}, {7.6f, kDepth}, [&](int, float width) {
    for (float x = 0.25f - width / 2; x < width / 2; x += 0.5f)
      kit.small.Box({x, kWall, 0.07f}, {0.36f, 0.16f, 0.12f}, stone);
    kit.fine.Box({0, kWall - 0.07f, 0}, {width, 0.07f, 0.08f}, kStone);
  });
  Hall(kit, kUp * kWall, {5.2f, 0.85f, 1.4f}, kLacquer, kLacquer);
  TiledRoof(kit, kUp * 2.35f, {7.2f, 0.72f, 3.2f}, eaves);
  // The upper hall starts at 2.65, below the lower roof's ridge at 3.07, so it rises out of the
  // tiles without a gap.
  Hall(kit, kUp * 2.65f, {4.4f, 0.75f, 1.1f}, kLacquer, kLacquer);
  TiledRoof(kit, kUp * 3.4f, {6.4f, 0.9f, 2.9f}, eaves);
  Signboard(kit, "광화문", {0, 3.13f, -0.66f}, {1.2f, 0.36f}, kInk);
  kit.LightPool({0, 0, -1.5f}, 3.5f);
}

/// 5 long.
void PalaceWall(SceneryKit& kit, int) {
  kit.Solid({}, {5, 0.9f, 0.35f}, Neon(kGranite, 0.2f));
  // Slightly larger than the wall in both directions, which keeps its faces out of the wall's own.
  kit.trim.Box(kUp * 0.62f, {5.01f, 0.2f, 0.37f}, Neon(kBrick, 0.3f));
  kit.body.Taper(kUp * 0.9f, {5, 0.24f, 0.7f}, {5, 0.08f}, kRoofTile);
}

void PalaceHall(SceneryKit& kit, int) {
  kit.Solid({}, {7, 0.25f, 4.2f}, kGranite);
  Hall(kit, kUp * 0.25f, {5, 1.3f, 2.6f}, kLacquer, kLacquer);
  TiledRoof(kit, kUp * 1.55f, {7, 1.3f, 4.4f}, Neon(kJade, 0.55f));
}

/// Open on all sides, with a seat.
void Pavilion(SceneryKit& kit, int) {
  kit.Solid({}, {2.2f, 0.05f, 2.2f}, kGranite);
  kit.Walls({}, Vec2(1.7f), [&](int, float) {
    // One post per side, at its end, makes four corners with none doubled.
    kit.Solid({0.85f, 0, 0}, {0.11f, 1.3f, 0.11f}, kLacquer);
    kit.trim.Box(kUp * 1.14f, {1.7f, 0.16f, 0.06f}, Neon(kJade, 0.5f));
    Lantern(kit, {1.15f, 1.1f, -0.3f});
  });
  kit.trim.Box(kUp * 1.22f, {1.7f, 0.05f, 1.7f}, Neon(kWood, 0.5f));
  TiledRoof(kit, kUp * 1.3f, {3, 0.9f, 2.9f}, Neon(kJade, 0.55f));
  kit.small.Box({}, {0.9f, 0.2f, 0.3f}, kWood);
  kit.Seat(kUp * 0.2f);
  kit.LightPool(kUp * 0.05f, 1.6f);
}

void Pagoda(SceneryKit& kit, int) {
  kit.Solid({}, {0.9f, 0.3f, 0.9f}, kGranite);
  kit.Obstacle({}, {0.5f, 1.6f, 0.5f});
  for (int level = 0; level < 4; ++level) {
    // Tiers are 0.36 apart, and a tier's eaves end exactly there: 0.24 + 0.12. The fourth ends at
    // 1.74, where the finial begins.
    const float width = 0.5f - level * 0.08f, y = 0.3f + level * 0.36f;
    kit.small.Box(kUp * y, {width, 0.26f, width}, Neon(kGranite, 0.25f))
        .Taper(kUp * (y + 0.24f), {width + 0.36f, 0.12f, width + 0.36f}, Vec2(width), kStone);
  }
  kit.small.Cone(kUp * 1.74f, 0.06f, 0, 0.35f, kYellow, 4);
}

/// The lookout on the hilltop, 7 high.
void HillTower(SceneryKit& kit, int) {
  const Paint shaft{kSnow, Color::Hex(0x4A6BE0)};
  kit.trim.Cylinder({}, 1.2f, 0.45f, Neon(kCream, 0.5f)).Cone({}, 0.42f, 0.27f, 3.5f, shaft);
  kit.trim.Cone(kUp * 3.2f, 0.3f, 0.85f, 0.35f, shaft).Cylinder(kUp * 3.55f, 0.82f, 0.26f, {kBlue, kWindowGlow});
  kit.trim.Cylinder(kUp * 3.81f, 0.92f, 0.1f, shaft).Cylinder(kUp * 3.91f, 0.7f, 0.24f, {kBlue, kWindowGlow});
  kit.trim.Cone(kUp * 4.15f, 0.78f, 0.2f, 0.3f, shaft);
  for (int band = 0; band < 5; ++band) {
    // A band's upper radius is the next one's lower radius, so the mast tapers without steps, from
    // 0.19 at 4.45 to 0.025 at 6.95.
    kit.trim.Cone(kUp * (4.45f + band * 0.5f), 0.19f - band * 0.033f, 0.157f - band * 0.033f, 0.5f,
                  Neon(band % 2 ? kSnow : kRed), 5);
  }
}

}  // namespace

// The table is static because the span, and the pointers that the index in props.cpp keeps to its
// entries, outlive this call.
std::span<const PropFamily> HeritageProps() {
  static constexpr PropFamily kFamilies[] = {
      {"hanok", Hanok, 3},    {"palace-gate", PalaceGate}, {"palace-wall", PalaceWall}, {"palace-hall", PalaceHall},
      {"pavilion", Pavilion}, {"pagoda", Pagoda},          {"hill-tower", HillTower},
  };
  return kFamilies;
}

}  // namespace vorn
