/*
 * Builds what stands by, on or over the water: bridges, surf, beach things, boats and harbour
 * gear, listed by name in WatersideProps. Builders draw into the kit's models and add obstacles
 * where a walker has to be stopped. The boats share Hull, which floats them on kWaterLevel and
 * returns the height of the deck, from which cabins, masts and cargo are then measured. Parts that
 * come in pairs are built once at positive x and doubled by Mirrored, so a piece that spans both
 * sides is either drawn outside it or as one half.
 */
#include "content/city/ornaments.h"
#include "content/city/props.h"

namespace vorn {
namespace {

using namespace palette;

/// Where a bridge's girders and cables stand, from its middle line.
constexpr float kBridgeSide = 2.62f;

/// A red arch on each side of a bridge that runs north, 10 long.
void BridgeArch(SceneryKit& kit, int) {
  constexpr int kSpans = 8;
  const Paint steel{kRed, Color::Hex(0xFF7A3C)};
  // A parabola from end to end. `t` goes from -1 to 1: point 0 lies at z -5 and y -0.2, point 2 at
  // z -2.5 and y 2.125, and point 4 is the top at 2.9.
  const auto point = [](int i, float x = kBridgeSide) {
    const float t = 2.0f * i / kSpans - 1;
    return Vec3(x, 3.1f * (1 - t * t) - 0.2f, 5 * t);
  };
  kit.Mirrored([&] {
    for (int i = 0; i < kSpans; ++i) {
      kit.body.Beam(point(i), point(i + 1), 0.22f, steel);
      // The hanger rises from the ground below the point up to it. Point 0 is left out because it
      // lies below the ground and would give a negative height.
      if (i > 0) kit.trim.Cylinder(point(i) * Vec3(1, 0, 1), 0.03f, point(i).y, Neon(kSnow), 3);
    }
  });
  // These already reach from one arch to the other, so they stay out of Mirrored, which would draw
  // them twice.
  for (const int i : {3, 4, 5}) kit.body.Beam(point(i), point(i, -kBridgeSide), 0.12f, steel);
}

/// Two pylons and their cables, for a bridge that runs north, 25 long.
void SuspensionBridge(SceneryKit& kit, int) {
  constexpr int kSpans = 20;
  constexpr float kPylon = 6.25f, kHeight = 5.2f;
  const Paint steel{kWhite, Color::Hex(0x7A6CE0)};
  kit.body.footShade = 1;
  // `t` is 1 at a pylon and falls to 0 both at the middle and at the ends; squaring it makes the
  // cable sag. Point 0 is at 0.2, point 3 at 2.0, point 5 on the pylon at 5.2 and point 10 at 1.2.
  // The change of low point at the pylon leaves no jump, as `t` is 1 there. The number of spans
  // must divide by 4 for points to fall on both pylons.
  const auto point = [](int i) {
    const float z = 25.0f * i / kSpans - 12.5f, t = 1 - std::abs(std::abs(z) - kPylon) / kPylon;
    return Vec3(kBridgeSide, Lerp(std::abs(z) < kPylon ? 1.2f : 0.2f, kHeight, t * t), z);
  };
  kit.Mirrored([&] {
    for (const float z : {-kPylon, kPylon}) {
      kit.body.Taper({kBridgeSide, kWaterBed, z}, {0.42f, kHeight + 0.6f, 0.55f}, {0.28f, 0.32f}, steel);
      // Reaches from the middle line to the pylon; the mirrored half completes the beam.
      for (const float y : {2.6f, 4.6f}) kit.body.Box({kBridgeSide / 2, y, z}, {kBridgeSide, 0.3f, 0.22f}, steel);
    }
    for (int i = 0; i < kSpans; ++i) {
      const Color light = Lerp(Color::Hex(0x4FD8FF), kPink, 1.0f * i / kSpans);
      kit.trim.Beam(point(i), point(i + 1), 0.09f, {kSnow, light});
      kit.trim.Cylinder(point(i) * Vec3(1, 0, 1), 0.025f, point(i).y, {kSnow, light.Shaded(0.6f)}, 3);
    }
  });
}

/// Lies on a water tile and slopes down from the sand to its north. The second kind rounds off a corner to the
/// north-east.
void Surf(SceneryKit& kit, int variant) {
  constexpr int kSteps = 5;
  // Gives point i of a line that keeps `out` away from the sand. The corner kind walks a quarter
  // circle round (2.5, 2.5), whose ends meet the lines of straight neighbours at the same
  // distance.
  const auto edge = [&](int i, float out, float y) {
    if (variant) return Vec3(2.5f, y, 2.5f) + Euler(0, 270 - 90.0f * i / kSteps, 0) * kForward * out;
    // The sine is 0 at both ends, so neighbouring tiles join without a step. The wave grows with
    // `out`: the line at 0 stays straight along the sand, while at 0.9 point 1 moves out to 1.04.
    return Vec3(i - 2.5f, y, 2.5f - out * (1 + 0.16f * std::sin(2 * kPi * i / kSteps)));
  };
  // Both Vec2 hold a distance from the sand and a height, not a place on the ground.
  const auto band = [&](Model& model, Vec2 inner, Vec2 outer, Color color) {
    for (int i = 0; i < kSteps; ++i) {
      model.Polygon(std::array{edge(i, inner.x, inner.y), edge(i + 1, inner.x, inner.y), edge(i + 1, outer.x, outer.y),
                               edge(i, outer.x, outer.y)},
                    color);
    }
  };
  constexpr float kWet = kWaterLevel + 0.01f;
  band(kit.trim, {0, 0}, {0.9f, kWet}, kSand.Shaded(0.95f));
  band(kit.trim, {0.9f, kWet}, {1.2f, kWet}, kFoam);
  band(kit.water, {1.2f, kWet}, {2.4f, kWet}, Color::Hex(0x84DCE6));
  // Lies over the shallow water of the band before it, hence the extra 0.01 of height.
  band(kit.fine, {1.9f, kWet + 0.01f}, {2, kWet + 0.01f}, kFoam);
  // A step with its top at -0.12, between the bed at -0.29 and the sand at 0.
  if (!variant) kit.Obstacle({0, kWaterBed, 2.2f}, {5, 0.17f, 0.6f});
}

void Parasol(SceneryKit& kit, int variant) {
  const Color color = Cycle(kBrightColors, variant);
  kit.small.Cylinder({}, 0.016f, 1, kSnow, 3);
  Canopy(kit.body, kUp * 0.82f, 0.6f, 0.24f, color);
  kit.small.Box({0.35f, 0.07f, -0.1f}, {0.26f, 0.025f, 0.5f}, kSnow).Box({0.35f, 0, -0.1f}, {0.2f, 0.07f, 0.4f}, kWood);
  kit.Obstacle({}, {0.08f, 1, 0.08f});
  // The model's own At moves just the shapes of that model. That will do here, since the tilted
  // board adds no obstacle.
  kit.small.At({0.35f, 0.08f, 0.14f}, {40, 0, 0}, [&] { kit.small.Box({}, {0.26f, 0.26f, 0.025f}, color); });
  kit.fine.Patch({-0.4f, 0.025f, -0.1f}, {0.32f, 0.62f}, Cycle(kPastels, variant))
      .Ball({-0.7f, 0.07f, -0.5f}, Vec3(0.07f), Cycle(kBrightColors, variant + 2), 6);
  kit.Obstacle({0.35f, 0, -0.1f}, {0.26f, 0.1f, 0.5f});
  // The seat is at the height of the obstacle's top, 0.1, so the two have to change together.
  kit.Seat({0.35f, 0.1f, 0});
  kit.LightPool(kUp * 0.01f, 1.3f, 0.5f);
}

void Sandcastle(SceneryKit& kit, int) {
  const Color sand = kSand.Shaded(0.93f);
  kit.small.Box({}, {0.4f, 0.12f, 0.4f}, sand).Cone({}, 0.12f, 0.07f, 0.32f, sand, 6);
  kit.small.Around(4, [&](int) { kit.small.Cone({0.2f, 0, 0.2f}, 0.08f, 0.05f, 0.2f, sand, 5); });
  // The flag's lowest corner touches the top of the keep at 0.32.
  Sheet(kit.fine, {{0, 0.45f, 0}, {0.12f, 0.4f, 0}, {0, 0.32f, 0}}, kRed);
  // The walls with their corner towers, and the keep.
  kit.Obstacle({}, {0.52f, 0.2f, 0.52f});
  kit.Obstacle({}, {0.24f, 0.32f, 0.24f});
}

void Surfboards(SceneryKit& kit, int) {
  for (int i = 0; i < 3; ++i) {
    // The boards stand at x -0.26, 0 and 0.26 and lean sideways by 6, 0 and -6 degrees.
    kit.small.At({i * 0.26f - 0.26f, 0.36f, 0}, {8, 0, 6.0f - i * 6},
                 [&] { kit.small.Ball({}, {0.12f, 0.4f, 0.025f}, Cycle(kBrightColors, i + 1), 8); });
  }
  kit.Obstacle({}, {0.75f, 0.7f, 0.1f});
}

void LifeguardHut(SceneryKit& kit, int) {
  kit.small.Around(4, [&](int) { kit.small.Beam({0.42f, 0, 0.42f}, {0.3f, 0.8f, 0.3f}, 0.05f, kSnow); });
  kit.body.Box(kUp * 0.8f, {1, 0.05f, 1}, kWood)
      .Box(kUp * 0.85f, {0.7f, 0.6f, 0.7f}, kSnow)
      .Taper(kUp * 1.45f, {1, 0.28f, 1}, {}, kRed);
  kit.Walls(kUp * 0.85f, Vec2(0.7f), [&](int, float) {
    kit.fine.Decal(kUp * 0.4f, {0.5f, 0.24f}, kLitWindow).Decal(kUp * 0.12f, {0.7f, 0.12f}, kRed);
  });
  // One box from the ground to the roof, which closes the space between the legs as well.
  kit.Obstacle({}, {0.8f, 1.45f, 0.8f});
}

/// The lantern's middle is 4.05 up.
void Lighthouse(SceneryKit& kit, int) {
  kit.body.Cylinder({}, 0.95f, 0.25f, kSnow);
  for (int band = 0; band < 5; ++band) {
    // Each band's upper radius is the lower radius of the next, since both shrink by 0.055 a band,
    // so the shaft has no steps. It ends at 3.65, just inside the gallery that starts at 3.6.
    kit.body.Cone(kUp * (0.25f + band * 0.68f), 0.7f - band * 0.055f, 0.645f - band * 0.055f, 0.68f,
                  Neon(band % 2 ? kSnow : kRed, 0.3f));
  }
  kit.body.Cone(kUp * 3.6f, 0.45f, 0.72f, 0.2f, kSnow).Cone(kUp * 4.3f, 0.52f, 0, 0.45f, kRed);
  kit.trim.Cylinder(kUp * 3.8f, 0.35f, 0.5f, {Color::Hex(0xFFF0B0), kWindowGlow});
  kit.fine.Box({0, 0.25f, -0.6f}, {0.3f, 0.55f, 0.12f}, kNavy);
  kit.Obstacle({}, {1.3f, 4, 1.3f});
  kit.RoundObstacle({}, 0.95f, 0.25f);
}

/// Afloat, with its bow to +x. Gives the height of the deck.
float Hull(SceneryKit& kit, Vec3 size, Color color) {
  const float deck = kWaterLevel + size.y;
  // An outline at one height: a square stern, straight sides and a pointed bow as long as the boat
  // is broad. The length must therefore exceed the breadth. `share` narrows the breadth in full
  // but the length by half: 0.75 leaves 0.875 of the length.
  const auto ring = [&](float y, float share) {
    const float x = size.x / 2 * Lerp(share, 1, 0.5f), z = size.z / 2 * share;
    return std::vector<Vec3>{{-x, y, -z}, {-x, y, z}, {x - size.z, y, z}, {x, y, 0}, {x - size.z, y, -z}};
  };
  // Both rings list their five points in the same order, so the loft can join them one to one.
  kit.body.Loft(std::array{ring(kWaterLevel, 0.75f), ring(deck, 1)}, color);
  // The planks stop short of the edge and leave a rim in the hull's colour, while the foam is
  // wider than the hull at the waterline and shows all round it.
  kit.trim.Polygon(ring(deck + 0.01f, 0.86f), kWood).Polygon(ring(kWaterLevel + 0.01f, 1.05f), kFoam);
  kit.Obstacle(kUp * kWaterLevel, size);
  return deck;
}

void Cabin(SceneryKit& kit, Vec3 base, Vec3 size, Color roof) {
  kit.Solid(base, size, kSnow);
  // The glass is a band round the whole cabin, from 0.5 to 0.8 of its height, and stands out by
  // 0.015 so that the walls do not hide it.
  kit.trim.Box(base + kUp * size.y * 0.5f, {size.x + 0.03f, size.y * 0.3f, size.z + 0.03f}, kLitWindow);
  kit.trim.Box(base + kUp * size.y, {size.x + 0.12f, 0.05f, size.z + 0.12f}, roof);
}

void Sailboat(SceneryKit& kit, int variant) {
  const float deck = Hull(kit, {1.9f, 0.24f, 0.62f}, kSnow);
  kit.trim.Cylinder({0.1f, deck, 0}, 0.025f, 2.1f, kBark, 3);
  Sheet(kit.body, {{0.06f, deck + 0.2f, 0}, {0.06f, deck + 2.05f, 0}, {-0.9f, deck + 0.2f, 0.2f}}, Neon(kSnow, 0.25f));
  Sheet(kit.body, {{0.16f, deck + 0.15f, 0.12f}, {0.14f, deck + 1.8f, 0}, {0.92f, deck + 0.1f, 0}},
        Neon(Cycle(kBrightColors, variant * 2), 0.3f));
}

void FishingBoat(SceneryKit& kit, int variant) {
  const float deck = Hull(kit, {2.6f, 0.36f, 0.9f}, variant ? kTeal : kBlue);
  Cabin(kit, {-0.45f, deck, 0}, {0.8f, 0.55f, 0.55f}, variant ? kOrange : kRed);
  kit.trim.Cylinder({0.45f, deck, 0}, 0.025f, 1.2f, kSnow, 3);
  // A string of lamps that falls from the mast towards the stern, from 1.05 above the deck to
  // 0.72, still above the cabin's roof at 0.6.
  for (int i = 0; i < 4; ++i)
    kit.fine.Box({0.35f - i * 0.22f, deck + 1.05f - i * 0.11f, 0}, Vec3(0.06f), {kCream, kWhite});
}

void Ferry(SceneryKit& kit, int) {
  const float deck = Hull(kit, {5.5f, 0.42f, 1.5f}, kNavy);
  Cabin(kit, {-0.5f, deck, 0}, {3.6f, 0.6f, 1.15f}, kSnow);
  // Stands on the roof of the lower cabin: 0.6 of wall and 0.05 of roof. The funnel's 1.2 comes
  // from adding 0.5 and 0.05 to that.
  Cabin(kit, {-0.3f, deck + 0.65f, 0}, {2.2f, 0.5f, 0.9f}, kTeal);
  kit.body.Cylinder({-0.9f, deck + 1.2f, 0}, 0.2f, 0.42f, kOrange, 6);
}

constexpr Vec3 kContainer{1.9f, 0.7f, 0.75f};

void CargoShip(SceneryKit& kit, int) {
  const float deck = Hull(kit, {15, 1.1f, 3}, Color::Hex(0xC8433F));
  for (int level = 0; level < 3; ++level) Cabin(kit, {-6, deck + level * 0.8f, 0}, {1.7f, 0.76f, 2.3f}, kSnow);
  kit.body.Cylinder({-6.2f, deck + 2.4f, 0}, 0.35f, 0.7f, kNavy, 6);
  // The seed is fixed, so the ship carries the same load whenever it is built.
  RandomSource random(3);
  for (int stack = 0; stack < 12; ++stack) {
    // The height is drawn once, and counting down to level 0 leaves no stack empty.
    for (int level = random.Range(0, 3); level >= 0; --level) {
      // Whole-number division gives four stacks along the ship and three across. Stack 7 is in
      // column 2 and row 1, at x 0.5 and z 0.
      kit.body.Box({stack / 3 * 2.05f - 3.6f, deck + level * kContainer.y, stack % 3 * 0.8f - 0.8f}, kContainer,
                   Cycle(kBrightColors, random.Range(0, 7)));
    }
  }
}

/// A quarter of a lot.
void Containers(SceneryKit& kit, int variant) {
  for (int row = 0; row < 2; ++row) {
    // The top level is included, so a row holds one to three containers, and the two rows never
    // match: variant 1 has two and three, variant 2 three and one.
    for (int level = 0; level <= (variant + row) % 3; ++level) {
      const Color color = Cycle(kBrightColors, variant * 2 + row * 3 + level);
      const Vec3 base{0, level * kContainer.y, row * 0.8f - 0.4f};
      kit.Solid(base, kContainer, color);
      kit.Walls(base, {kContainer.x, kContainer.z}, [&](int side, float) {
        if (side % 2) return void(kit.fine.Decal(kUp * 0.35f, {0.03f, 0.6f}, kSnow));
        for (int rib = -3; rib <= 3; ++rib)
          kit.fine.Decal({rib * 0.25f, 0.35f, 0}, {0.08f, 0.58f}, color.Shaded(0.78f));
      });
    }
  }
}

/// Its boom reaches out over the water in front.
void Crane(SceneryKit& kit, int variant) {
  constexpr float kBoom = 4.6f;
  const Paint steel = Neon(variant ? kOrange : kRed, 0.3f);
  kit.Mirrored([&] {
    // Only the legs are obstacles; the braces and beams are plain boxes and beams, so one can walk
    // through between the legs.
    for (const float z : {-1.2f, 1.2f}) kit.Solid({1.2f, 0, z}, {0.26f, kBoom, 0.26f}, steel);
    kit.body.Beam({1.2f, 1.8f, -1.2f}, {1.2f, kBoom, 1.2f}, 0.13f, steel)
        .Box({1.2f, 1.7f, 0}, {0.18f, 0.18f, 2.4f}, steel);
    // Ends on the middle line, where it meets its mirrored twin at the peak.
    kit.body.Beam({1.2f, kBoom, -1.2f}, {0, 7, -0.8f}, 0.16f, steel);
  });
  for (const float z : {-1.2f, 1.2f}) kit.body.Box({0, kBoom - 0.2f, z}, {2.7f, 0.26f, 0.3f}, steel);
  // Reaches from z -6.75 to 2.75, so most of it lies out in front.
  kit.body.Box({0, kBoom, -2}, {0.6f, 0.34f, 9.5f}, Neon(kSnow, 0.3f));
  for (const float z : {-6.0f, 2.5f}) kit.trim.Beam({0, 7, -0.8f}, {0, kBoom + 0.3f, z}, 0.06f, kSnow);
  Cabin(kit, {0, kBoom + 0.34f, 1.6f}, {1.1f, 0.65f, 1.4f}, kNavy);
  // The dark plate fills the gap from the container's top at 3.9 to the foot of the boom at 4.6.
  kit.trim.Box({0, 7, -0.8f}, Vec3(0.18f), Neon(kRed, 1)).Box({0, 3.9f, -4.6f}, {0.5f, 0.7f, 0.03f}, kSlate);
  kit.body.Box({0, 3.2f, -4.6f}, kContainer, kTeal);
}

void Buoy(SceneryKit& kit, int) {
  kit.small.Cone(kUp * kWaterLevel, 0.2f, 0.04f, 0.5f, kYellow, 5)
      .Box(kUp * (kWaterLevel + 0.5f), Vec3(0.08f), Neon(kRed, 1));
}

void Rocks(SceneryKit& kit, int) {
  kit.trim.Cone(kUp * kWaterBed, 1.1f, 0.45f, 1.1f, kStone, 5)
      .Cone({1, kWaterBed, 0.5f}, 0.7f, 0.25f, 0.65f, kStone.Shaded(0.9f), 5);
  kit.trim.Cone(kUp * 0.8f, 0.47f, 0.1f, 0.18f, kLeaf, 5).Cylinder({0.3f, kWaterLevel, 0.1f}, 1.55f, 0.01f, kFoam, 7);
  // Narrower than the foot of the rock, which tapers from a radius of 1.1 to 0.45.
  kit.Obstacle(kUp * kWaterBed, {1.3f, 1.1f, 1.3f});
  kit.Obstacle({1, kWaterBed, 0.5f}, {0.8f, 0.65f, 0.8f});
}

}  // namespace

std::span<const PropFamily> WatersideProps() {
  // An entry's number must fit what its builder does with `variant`; entries without one rely on
  // the default of PropFamily.
  static constexpr PropFamily kFamilies[] = {
      {"bridge-arch", BridgeArch},
      {"suspension-bridge", SuspensionBridge},
      {"surf", Surf, 2},
      {"parasol", Parasol, 5},
      {"sandcastle", Sandcastle},
      {"surfboards", Surfboards},
      {"lifeguard-hut", LifeguardHut},
      {"lighthouse", Lighthouse},
      {"sailboat", Sailboat, 3},
      {"fishing-boat", FishingBoat, 2},
      {"ferry", Ferry},
      {"cargo-ship", CargoShip},
      {"containers", Containers, 5},
      {"crane", Crane, 2},
      {"buoy", Buoy},
      {"rocks", Rocks},
  };
  return kFamilies;
}

}  // namespace vorn
