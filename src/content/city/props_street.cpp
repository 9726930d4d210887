/*
 * Builds the furniture of streets, markets and fairgrounds, from lamps and benches to a circus
 * tent. A builder draws into the kit's models and then registers what else the prop needs, such as
 * obstacles, seats and lights. Obstacles are simpler than the shapes and often smaller, so that
 * overhanging parts don't block the way. Colours and texts follow from the variant, and the table
 * at the end says how many variants a builder gets.
 */
#include "content/city/ornaments.h"
#include "content/city/props.h"
#include "content/modelling/lettering.h"

namespace vorn {
namespace {

using namespace palette;

void StreetLamp(SceneryKit& kit, int) {
  constexpr Vec3 kHead{0, 1.5f, -0.34f};
  kit.small.Cone({}, 0.06f, 0.035f, 0.22f, kSlate, 5).Cone({}, 0.028f, 0.02f, 1.68f, kSlate, 4);
  // The arm ends at the top of the cap, 0.17 above the head's base: 0.1 for the glowing part and
  // 0.07 for the cap.
  kit.small.Beam(kUp * 1.58f, kHead + kUp * 0.17f, 0.025f, kSlate)
      .Cone(kHead + kUp * 0.1f, 0.12f, 0.03f, 0.07f, kSlate, 4);
  kit.trim.Cone(kHead, 0.055f, 0.09f, 0.1f, {kCream, kWindowGlow}, 4);
  Sheet(kit.fine, {{0, 1.35f, 0.03f}, {0, 1.35f, 0.2f}, {0, 0.98f, 0.2f}, {0, 0.98f, 0.03f}}, kPink);

  // Centred under the head, not the post, since the arm carries the light 0.34 forward.
  kit.LightPool({0, 0, kHead.z}, 1.9f);
  kit.minor = true;
  kit.Lamp(kHead - kUp * 0.05f);
  kit.Obstacle({}, {0.08f, 1.5f, 0.08f});
}

void ParkLamp(SceneryKit& kit, int) {
  kit.small.Cone({}, 0.07f, 0.03f, 0.18f, kNavy, 6).Cylinder({}, 0.022f, 1.1f, kNavy, 4);
  kit.trim.Cone(kUp * 1.1f, 0.06f, 0.1f, 0.17f, {kCream, kWindowGlow}, 4);
  kit.small.Cone(kUp * 1.27f, 0.14f, 0, 0.1f, kNavy, 4);

  kit.LightPool({}, 1.8f);
  kit.minor = true;
  kit.Lamp(kUp * 1.05f);
  kit.Obstacle({}, {0.08f, 1.1f, 0.08f});
}

void Bench(SceneryKit& kit, int) {
  // The upper surface of the seat. The slab hangs below it, the legs stop at its underside, and
  // both the obstacle and the sitting point use this same height, so they must change together.
  constexpr float kSeat = 0.15f;
  kit.small.Box(kUp * (kSeat - 0.025f), {0.7f, 0.025f, 0.2f}, kWood);
  for (const float y : {0.2f, 0.27f}) kit.small.Box({0, y, 0.11f}, {0.7f, 0.05f, 0.02f}, kWood);
  kit.Mirrored([&] {
    kit.fine.Box({0.29f, 0, 0}, {0.03f, 0.125f, 0.18f}, kSlate).Box({0.29f, 0, 0.13f}, {0.03f, 0.32f, 0.02f}, kSlate);
  });
  kit.Obstacle({}, {0.7f, kSeat, 0.2f});
  kit.Seat(kUp * kSeat);
}

void Planter(SceneryKit& kit, int variant) {
  kit.fine.Box({}, {0.9f, 0.12f, 0.26f}, variant % 2 ? kBrick : kCream).Box(kUp * 0.12f, {0.84f, 0.04f, 0.2f}, kLeaf);
  for (int i = 0; i < 7; ++i)
    Flower(kit.fine, {i * 0.12f - 0.36f, 0.12f, i % 2 * 0.1f - 0.05f}, Cycle(kFlowerColors, variant + i % 2));
  kit.Obstacle({}, {0.9f, 0.16f, 0.26f});
}

void PostBox(SceneryKit& kit, int) {
  kit.small.Box({}, {0.1f, 0.1f, 0.1f}, kSlate).SoftBox(kUp * 0.1f, {0.2f, 0.28f, 0.17f}, 0.03f, kRed);
  // The front of the box is at -0.085; the decals sit 0.003 before it.
  kit.fine.Decal({0, 0.3f, -0.088f}, {0.12f, 0.02f}, kInk).Decal({0, 0.2f, -0.088f}, {0.08f, 0.06f}, kSnow);
  kit.Obstacle({}, {0.2f, 0.38f, 0.17f});
}

void VendingMachine(SceneryKit& kit, int variant) {
  kit.small.Box({}, {0.38f, 0.66f, 0.24f}, Cycle(kBrightColors, variant * 3));
  kit.fine.Decal({0, 0.44f, -0.125f}, {0.3f, 0.32f}, Neon(kSnow)).Decal({0, 0.12f, -0.125f}, {0.24f, 0.06f}, kInk);
  for (int i = 0; i < 8; ++i) {
    // Four columns and two rows. The integer division has to come first: i = 5 gives column 1, row
    // 1, at x -0.035 and y 0.51. The depth puts them before the lit panel, which is itself before
    // the case.
    kit.fine.Decal({i % 4 * 0.07f - 0.105f, 0.36f + i / 4 * 0.15f, -0.13f}, {0.04f, 0.09f},
                   Neon(Cycle(kBrightColors, i)));
  }
  kit.Obstacle({}, {0.38f, 0.66f, 0.24f});
}

/// Its arm reaches over the road in front.
void TrafficLight(SceneryKit& kit, int) {
  kit.small.Cylinder({}, 0.03f, 1.75f, kSteel, 4).Box({0, 1.68f, -0.6f}, {0.03f, 0.03f, 1.2f}, kSteel);
  kit.small.Box({0, 1.61f, -1}, {0.08f, 0.16f, 0.46f}, kInk);
  kit.Walls({0, 1.69f, -1}, {0.07f, 0.46f}, [&](int side, float) {
    // Even sides are just 0.07 wide. The lights go on the two long ones, which look along x,
    // across the arm.
    if (side % 2 == 0) return;
    kit.fine.Decal({-0.14f, 0, 0}, Vec2(0.1f), kRed.Shaded(0.7f)).Decal({}, Vec2(0.1f), kYellow.Shaded(0.7f));
    // Green alone shines; the other two are darkened to look switched off.
    kit.fine.Decal({0.14f, 0, 0}, Vec2(0.1f), Neon(Color::Hex(0x3CF09A)));
  });
  kit.Obstacle({}, {0.08f, 1.7f, 0.08f});
}

void BusShelter(SceneryKit& kit, int) {
  kit.small.Box({0, 0.85f, -0.02f}, {1.6f, 0.05f, 0.55f}, kTeal)
      .Box({0, 0.12f, 0.2f}, {1.45f, 0.66f, 0.02f}, Neon(kGlass, 0.4f));
  kit.Mirrored([&] { kit.small.Box({0.74f, 0, 0.2f}, {0.04f, 0.85f, 0.04f}, kSlate); });
  Signboard(kit, "버스", {0, 0.66f, 0.2f}, {0.6f, 0.18f}, kBlue);
  kit.Obstacle({0, 0, 0.2f}, {1.5f, 0.85f, 0.05f});
  // Brings its own obstacle and seat, and fits in front of the glass, which stands at z 0.2.
  Bench(kit, 0);
}

void CafeTable(SceneryKit& kit, int variant) {
  kit.small.Cylinder({}, 0.012f, 0.9f, kSnow, 3).Cylinder(kUp * 0.24f, 0.19f, 0.02f, kSnow, 6);
  // The rim is at 0.78 and the peak at 0.96, so the pole, 0.9 high, ends hidden inside the
  // parasol.
  Canopy(kit.small, kUp * 0.78f, 0.48f, 0.18f, Cycle(kBrightColors, variant));
  kit.Mirrored([&] { kit.small.Cone({0.32f, 0, 0}, 0.06f, 0.085f, 0.14f, kWood, 5); });
  // Covers the table but leaves out the stools, whose inner edge is at about 0.235.
  kit.Obstacle({}, {0.3f, 0.35f, 0.3f});
}

void Stall(SceneryKit& kit, int variant) {
  constexpr std::string_view kWares[] = {"떡볶이", "호떡", "어묵", "과일", "붕어빵"};
  const Color color = Cycle(kBrightColors, variant);
  kit.Solid({}, {1.2f, 0.32f, 0.55f}, kWood);
  // A top without depth turns the block into a gable roof with its ridge along x.
  kit.body.Taper(kUp * 0.98f, {1.3f, 0.16f, 0.6f}, {1.3f, 0}, Neon(color, 0.3f));
  kit.Walls(kUp * 0.98f, {1.3f, 0.56f}, [&](int side, float width) {
    // Awnings hang on the long sides, front and back, and leave the short ends bare.
    if (side % 2 == 0) Awning(kit.small, {}, width, 0.24f, color);
  });
  kit.Mirrored([&] {
    kit.small.Box({0.57f, 0.32f, 0}, {0.035f, 0.66f, 0.035f}, kBark);
    kit.fine.Cylinder({0.45f, 0.7f, -0.3f}, 0.05f, 0.11f, {kCream, kWindowGlow}, 5);
  });
  for (int i = 0; i < 4; ++i) {
    kit.fine.Taper({i * 0.27f - 0.4f, 0.32f, -0.08f}, {0.23f, 0.08f, 0.3f}, {0.14f, 0.18f},
                   Neon(Cycle(kFlowerColors, variant + i), 0.4f));
  }
  Signboard(kit, Cycle(kWares, variant), {0, 0.17f, -0.27f}, {0.9f, 0.22f}, color);
  kit.LightPool({0, 0, -0.4f}, 1.2f);
}

void ParkedCar(SceneryKit& kit, int variant) {
  const Color color = Cycle(kBrightColors, variant);
  kit.small.SoftBox(kUp * 0.07f, {0.6f, 0.24f, 1.3f}, 0.05f, color);
  kit.small.Taper({0, 0.31f, 0.08f}, {0.54f, 0.2f, 0.8f}, {0.46f, 0.52f}, kGlass)
      .Box({0, 0.51f, 0.08f}, {0.48f, 0.025f, 0.54f}, color);
  kit.Mirrored([&] {
    for (const float z : {-0.4f, 0.4f}) {
      // The quarter turn about z lays the wheel's axis along x. Its centre is 0.11 up with a
      // radius of 0.115, so the tyre sinks a little into the ground. Two positions, mirrored, make
      // four wheels.
      kit.fine.At({0.31f, 0.11f, z}, {0, 0, 90}, [&] { kit.fine.Cylinder({}, 0.115f, 0.08f, kInk, 8); });
    }
    kit.fine.Decal({0.17f, 0.21f, -0.655f}, {0.11f, 0.06f}, kCream);
  });
  kit.Obstacle({}, {0.6f, 0.5f, 1.3f});
}

void Fountain(SceneryKit& kit, int) {
  const Paint spray{kFoam, Color::Hex(0x3D8FC4)};
  kit.body.Cylinder({}, 1.1f, 0.14f, kCream, 10);
  // Narrower than the basin by 0.12, which leaves a rim of stone round the water.
  kit.trim.Cylinder(kUp * 0.14f, 0.98f, 0.005f, {kWater, Color::Hex(0x1F6A9C)}, 10);
  kit.small.Cone({}, 0.2f, 0.09f, 0.4f, kCream, 6).Cone(kUp * 0.36f, 0.1f, 0.42f, 0.12f, kCream, 8);
  kit.fine.Cone(kUp * 0.48f, 0.38f, 0.03f, 0.04f, {kWater, spray.glow}, 8)
      .Cone(kUp * 0.5f, 0.05f, 0.01f, 0.36f, spray, 4);
  // Two straight pieces stand in for the arc of a jet: from the bowl's edge at 0.48 down to 0.42,
  // then steeply to the water at 0.14. They share the point between them, so move both ends
  // together.
  kit.fine.Around(8, [&](int) {
    kit.fine.Beam({0, 0.48f, 0.38f}, {0, 0.42f, 0.54f}, 0.022f, spray)
        .Beam({0, 0.42f, 0.54f}, {0, 0.14f, 0.68f}, 0.018f, spray);
  });
  kit.RoundObstacle({}, 1.1f, 0.35f);
}

/// A string between two poles 7 apart: of paper lanterns, or of pennants.
void Garland(SceneryKit& kit, int variant) {
  constexpr int kSpans = 12;
  constexpr float kReach = 3.5f, kHeight = 2.3f;
  constexpr Color kColors[] = {kRed, kYellow, kTeal, kPink, kBlue};
  // Takes fractions, so a lamp can hang between two knots. The string is a parabola that sags 0.4:
  // i = 0 gives height 2.3, i = 3 gives 2.0 and i = 6, the middle, gives 1.9.
  const auto point = [](float i) {
    const float x = 2 * i / kSpans - 1;
    return Vec3(x * kReach, kHeight - 0.4f * (1 - x * x), 0);
  };
  kit.Mirrored([&] {
    kit.small.Cylinder({kReach, 0, 0}, 0.03f, kHeight + 0.1f, kBark, 4);
    kit.Obstacle({kReach, 0, 0}, {0.07f, kHeight, 0.07f});
  });
  kit.LightPool({}, 3.2f, 0.6f);
  for (int i = 0; i < kSpans; ++i) {
    Sheet(kit.fine, {point(i), point(i + 1), point(i + 1) - kUp * 0.012f, point(i) - kUp * 0.012f}, kSlate);
    const Vec3 hook = point(i + 0.5f);
    if (variant == 0) kit.fine.Ball(hook - kUp * 0.1f, {0.1f, 0.085f, 0.1f}, Neon(Cycle(kColors, i)), 6);
    // A pennant takes the middle 0.6 of its span, with the tip 0.28 below the string.
    if (variant == 1)
      Sheet(kit.fine, {point(i + 0.2f), point(i + 0.8f), hook - kUp * 0.28f}, Neon(Cycle(kColors, i), 0.5f));
  }
}

/// A city's name in letters that one can walk up to.
void CityLetters(SceneryKit& kit, int variant) {
  constexpr std::string_view kNames[] = {"서울", "부산", "명동"};
  constexpr Color kColors[] = {kBlue, kRed, kViolet};
  kit.Solid({}, {2, 0.1f, 0.45f}, kSnow);
  kit.Obstacle({}, {1.8f, 0.9f, 0.15f});
  // Flat letters, one behind another, look solid.
  for (int layer = 0; layer < 5; ++layer) {
    // Layer 0 is the front and has the bright colour; the four behind it, up to 0.08 back, are
    // navy and read as the letters' sides.
    const Paint paint = Neon(layer ? kNavy : kColors[variant]);
    // Laid a second time with z mirrored, for those who look from behind.
    for (const float facing : {1.0f, -1.0f}) {
      kit.small.At({0, 0.53f, layer * 0.02f}, {}, {1, 1, facing},
                   [&] { Lettering(kit.small, kNames[variant], {}, 0.72f, paint, {.pen = 0.15f}); });
    }
  }
}

void FairGate(SceneryKit& kit, int) {
  kit.Mirrored([&] {
    kit.Solid({2, 0, 0}, {0.7f, 2.3f, 0.7f}, kCream);
    for (const float y : {0.4f, 1.2f, 2.0f}) kit.trim.Box({2, y, 0}, {0.74f, 0.25f, 0.74f}, Neon(kPink, 0.5f));
    Canopy(kit.body, {2, 2.3f, 0}, 0.65f, 0.95f, kRed);
    Sheet(kit.fine, {{2, 3.5f, 0}, {2.4f, 3.38f, 0}, {2, 3.22f, 0}}, kYellow);
  });
  // Fills the gap between the pillars exactly, from -1.65 to 1.65, and leaves 1.75 to walk under.
  kit.body.Box(kUp * 1.75f, {3.3f, 0.62f, 0.2f}, Neon(kYellow));
  for (const float turn : {0.0f, 180.0f}) {
    // The board is centred on the beam's face, and the half turn repeats it for people leaving.
    kit.At({}, turn, [&] { Signboard(kit, "놀이공원", {0, 2.06f, -0.1f}, {3.1f, 0.5f}, kViolet); });
  }
}

void CircusTent(SceneryKit& kit, int variant) {
  const Color color = Cycle(kBrightColors, variant * 3);
  kit.body.Cylinder({}, 1.6f, 1.1f, Neon(kCream, 0.35f));
  kit.trim.Cylinder(kUp * 0.95f, 1.75f, 0.16f, Neon(kYellow));
  Canopy(kit.body, kUp * 1.1f, 1.95f, 1.3f, color);
  kit.trim.Polygon(std::array{Vec3(-0.45f, 0, -1.5f), Vec3(0, 0.95f, -1.5f), Vec3(0.45f, 0, -1.5f)},
                   {kNavy, kWindowGlow});
  // The lowest corner, at 2.38, is just inside the roof's peak at 2.4, so the flag seems to grow
  // out of it.
  Sheet(kit.fine, {{0, 2.75f, 0}, {0.45f, 2.6f, 0}, {0, 2.38f, 0}}, kYellow);
  // Follows the wall, not the roof, which reaches 0.35 further; there is room to stand under the
  // edge.
  kit.RoundObstacle({}, 1.6f, 1.4f);
}

}  // namespace

// Raising a count isn't enough for all builders: CityLetters indexes arrays of three directly, and
// Garland hangs something on its string for variants 0 and 1 alone. Those that pick through Cycle
// have no such fixed table to extend.
std::span<const PropFamily> StreetProps() {
  static constexpr PropFamily kFamilies[] = {
      {"street-lamp", StreetLamp},
      {"park-lamp", ParkLamp},
      {"bench", Bench},
      {"planter", Planter, 4},
      {"post-box", PostBox},
      {"vending-machine", VendingMachine, 2},
      {"traffic-light", TrafficLight},
      {"bus-shelter", BusShelter},
      {"cafe-table", CafeTable, 3},
      {"stall", Stall, 5},
      {"parked-car", ParkedCar, 5},
      {"fountain", Fountain},
      {"garland", Garland, 2},
      {"city-letters", CityLetters, 3},
      {"fair-gate", FairGate},
      {"circus-tent", CircusTent, 2},
  };
  return kFamilies;
}

}  // namespace vorn
