/*
 * Builds the houses, towers and sheds of a town as meshes with obstacles, and lists them by name
 * in TownProps. A builder gets a kit and a variant number, from which size, colours and roof may
 * follow; builders with random windows also seed their random source with it. They set down the
 * main block first, then hang flat decoration on its faces through Walls. In there x runs along
 * the wall, y starts at its foot and a smaller z lies further out. Where decals overlap, the outer
 * one lies a further kCoat out.
 */
#include "content/city/ornaments.h"
#include "content/city/props.h"

namespace vorn {
namespace {

using namespace palette;

constexpr float kStorey = 0.85f;
constexpr float kCoat = SceneryKit::kCoat;

// How the faces of a block are glazed. Heights count from the foot of the wall as given to Walls,
// which need not be the foot of the glass: a tower passes its podium's height as the sill.
struct Glazing {
  float sill;  ///< The foot of the lowest storey.
  int storeys;
  int columns;
  Color wall;
  float glass = 0.55f;  ///< Its share of a storey's height.
  float pier = 0.22f;
};

/// A ribbon of glass a storey, lit in part, behind piers of wall: far fewer faces than a pane for each window.
void Windows(SceneryKit& kit, float width, const Glazing& glazing, RandomSource& random) {
  // The glass leaves 0.15 of bare wall at each end. A shop's front of 2.3 with 3 columns gets bays
  // of 0.667 that start at x -1, so its piers stand at -0.333 and 0.333.
  const float bay = (width - 0.3f) / glazing.columns, left = -bay * glazing.columns / 2;
  const float height = glazing.storeys * kStorey;
  for (int storey = 0; storey < glazing.storeys; ++storey) {
    // With more than two columns a storey can change between lit and dark at the column `split`,
    // and the two ribbons get opposite states. A split of 0 leaves the whole storey to the second
    // ribbon. The source belongs to the caller, so the next wall carries on its sequence instead
    // of repeating this one.
    const int split = glazing.columns > 2 ? random.Range(0, glazing.columns) : 0;
    const bool lit = random.Chance(split ? 0.5f : 0.7f);
    const auto ribbon = [&](int from, int to, bool isLit) {
      // The product with the bay is a float before it is halved, so an odd sum of columns still
      // gives the true middle. Columns 0 to 2 of a shop's front centre on x -0.333.
      const Vec3 center{left + bay * (from + to) / 2, glazing.sill + (storey + 0.5f) * kStorey, 0};
      kit.trim.Decal(center, {bay * (to - from), kStorey * glazing.glass}, isLit ? kLitWindow : kDarkWindow);
    };
    ribbon(0, split, !lit);
    ribbon(split, glazing.columns, lit);
  }
  for (int pier = 1; pier < glazing.columns; ++pier) {
    // A pier runs up past all the storeys in one piece, one coat in front of the ribbons, and so
    // cuts them into windows.
    kit.trim.Decal({left + bay * pier, glazing.sill + height / 2, -kCoat}, {glazing.pier, height - 0.1f},
                   glazing.wall.Shaded(0.95f));
  }
}

void Door(SceneryKit& kit, float x, Color frame) {
  // The frame takes the first coat over the wall and the pane the second. Whatever else is painted
  // one coat out must keep clear of the frame, 0.46 wide and 0.72 high, or the two would flicker.
  kit.fine.Decal({x, 0.36f, -kCoat}, {0.46f, 0.72f}, frame).Decal({x, 0.44f, -2 * kCoat}, {0.32f, 0.44f}, kLitWindow);
}

void RoofClutter(SceneryKit& kit, Vec3 roof, int variant) {
  kit.fine.Box(roof + Vec3(0.5f, 0, 0.45f), {0.6f, 0.4f, 0.6f}, kSnow);
  kit.fine.Cylinder(roof + Vec3(-0.5f, 0, 0.5f), 0.22f, 0.4f, variant % 2 ? kYellow : kBlue, 6);
}

/// A flat roof with a rim.
void Cornice(SceneryKit& kit, float y, Vec2 plan, Color rim, Color deck) {
  // The rim hangs 0.07 over the walls, and the deck on top is smaller than the plan, so a border
  // 0.14 wide stays visible round it. Things on the roof start 0.12 above `y`.
  kit.trim.Box(kUp * y, {plan.x + 0.14f, 0.12f, plan.y + 0.14f}, rim);
  kit.trim.Patch(kUp * (y + 0.12f + kCoat), plan - 0.14f, deck);
}

void ShopFront(SceneryKit& kit, float width, std::string_view name, Color color, int variant) {
  kit.trim.Decal({0, 0.42f, 0}, {width - 0.3f, 0.56f}, {Color::Hex(0xC4E6F2), kWindowGlow.Shaded(0.75f)});
  kit.fine.Decal({0, 0.07f, 0}, {width, 0.14f}, color.Shaded(0.7f)).Decal({-0.28f, 0.4f, -kCoat}, {1.2f, 0.02f}, kBark);
  // Two rows of four goods. For i = 5 the column is 1 and the row 1, which gives x -0.42 and y
  // 0.48; the foot of that row is then 0.41, right on top of the shelf. The goods end at x 0.215,
  // short of the door's frame at 0.45.
  for (int i = 0; i < 8; ++i) {
    kit.fine.Decal({i % 4 * 0.28f - 0.7f, 0.22f + i / 4 * 0.26f, -kCoat}, {0.15f, 0.14f},
                   Neon(Cycle(kBrightColors, variant + i), 0.5f));
  }
  Door(kit, 0.68f, color.Shaded(0.7f));
  Awning(kit.fine, kUp * 0.92f, width - 0.1f, 0.36f, color);
  Signboard(kit, name, {0, 1.12f, 0}, {width - 0.3f, 0.36f}, color);
  kit.LightPool({0, 0, -0.2f}, 1.2f, 0.7f);
}

/// A quarter of a lot.
void Shop(SceneryKit& kit, int variant) {
  constexpr std::string_view kNames[] = {"카페", "치킨", "분식", "서점",   "꽃집", "빵집",
                                         "약국", "마트", "김밥", "노래방", "국수", "사진관"};
  constexpr std::string_view kUpstairs[] = {"만화", "다방", "당구", "미용", "피자"};
  constexpr Color kWalls[] = {kCream,      kBrick,      kPastels[1], kPastels[0], kSnow,
                              kPastels[2], kPastels[3], kPastels[6], kPastels[5]};
  constexpr Vec2 kPlan{2.3f, 2.2f};
  constexpr float kShopHeight = 1.32f;
  RandomSource random(variant);
  // One to three storeys above the shop floor: variant 5 has three and is 3.87 high.
  const int storeys = 1 + variant % 3;
  const float height = kShopHeight + storeys * kStorey;
  const Color wall = Cycle(kWalls, variant), accent = Cycle(kBrightColors, variant);
  kit.Solid({}, {kPlan.x, height, kPlan.y}, wall);
  // Variants 3, 7 and 11 get a ridged roof, the others a flat one with clutter. Among the three, 7
  // is slate and the other two are brick.
  if (variant % 4 == 3) {
    kit.body.Taper(kUp * height, {2.5f, 0.65f, 2.5f}, {2.5f, 0}, variant % 8 == 3 ? kBrick : kSlate);
  } else {
    Cornice(kit, height, kPlan, kSnow, variant % 2 ? Color::Hex(0x7DBE8C) : kStone);
    RoofClutter(kit, kUp * (height + 0.12f), variant);
  }
  kit.Walls({}, kPlan, [&](int side, float width) {
    // The front has three columns and the other walls two, with broader piers. Two columns are
    // never split, so a storey there is lit or dark as a whole.
    Windows(kit, width, {kShopHeight, storeys, side ? 2 : 3, wall, 0.55f, side ? 0.5f : 0.22f}, random);
    if (side == 0) ShopFront(kit, width, Cycle(kNames, variant), accent, variant);
    if (side % 2) {
      kit.fine.Decal({0, 0.52f, 0}, {1.5f, 0.62f}, accent).Decal({0, 0.52f, -kCoat}, {1.38f, 0.5f}, kLitWindow);
      kit.fine.Decal({0, 0.52f, -2 * kCoat}, {0.05f, 0.5f}, accent);
    }
    if (side != 0) return;
    for (int storey = 0; storey < storeys; ++storey) {
      // The ledge ends 0.185 above the foot of its storey, just below the glass, which starts at
      // 0.19.
      kit.fine.Box({0, kShopHeight + storey * kStorey + 0.14f, -0.02f}, {width - 0.22f, 0.045f, 0.07f}, kSnow);
    }
  });
  if (storeys == 1) return;
  // A sign that sticks out over the pavement, to be read from both ways.
  for (const float turn : {90.0f, 270.0f}) {
    // The middle of the sign is 0.2 in front of the front wall. Turned sideways, its width of 0.34
    // runs away from the wall and leaves a gap of 0.03. The two turns put a readable face on
    // either side.
    kit.At({-1.08f, 2.05f, -1.3f}, turn,
           [&] { Signboard(kit, Cycle(kUpstairs, variant), {}, {0.34f, 0.8f}, Cycle(kBrightColors, variant + 3)); });
  }
}

/// A whole lot.
void Tower(SceneryKit& kit, int variant) {
  constexpr Color kWalls[] = {
      kSnow, Color::Hex(0x5C8FD0), kCream, Color::Hex(0x4FA8B5), Color::Hex(0xD9E2EF), Color::Hex(0xE9A98C), kNavy};
  constexpr float kPodium = 1.2f;
  RandomSource random(variant);
  // The product is taken first, then the remainder. Variants 0 to 6 give 5, 8, 11, 7, 10, 6 and 9
  // storeys: seven different heights, since 3 and 7 share no factor.
  const int storeys = 5 + variant * 3 % 7;
  const Vec2 plan = variant % 2 ? Vec2(3.2f, 3.2f) : Vec2(3.6f, 2.9f);
  const float top = kPodium + storeys * kStorey;
  const Color wall = Cycle(kWalls, variant), accent = Cycle(kBrightColors, variant + 1);
  kit.Solid({}, {4.2f, kPodium, 4.2f}, variant % 2 ? kCream : kSnow);
  kit.trim.Patch(kUp * (kPodium + kCoat), Vec2(4), kGrass);
  kit.Solid(kUp * kPodium, {plan.x, top - kPodium, plan.y}, wall);
  kit.Walls({}, Vec2(4.2f), [&](int, float) {
    kit.trim.Decal({0, 0.45f, 0}, {3.7f, 0.7f}, {Color::Hex(0xA5D8F0), kWindowGlow.Shaded(0.7f)});
    // The bars share the door frame's depth, so none stands in the middle, where the door goes.
    for (const float x : {-1.2f, -0.5f, 0.5f, 1.2f}) kit.fine.Decal({x, 0.45f, -kCoat}, {0.08f, 0.7f}, kSnow);
    kit.small.Box({0, 0.82f, -0.17f}, {1.3f, 0.07f, 0.36f}, Neon(accent, 0.5f));
    Door(kit, 0, kSlate);
  });
  kit.Walls({}, plan, [&](int, float width) { Windows(kit, width, {kPodium, storeys, 4, wall, 0.7f, 0.12f}, random); });
  kit.trim.Box(kUp * top, {plan.x + 0.08f, 0.14f, plan.y + 0.08f}, {kSnow, accent.Shaded(0.8f)});
  kit.trim.Patch(kUp * (top + 0.16f), plan - 0.2f, kStone);
  // Variants 0, 3 and 6 end in a glass wedge and the others in a box. Variants 1 and 4 add a mast,
  // which starts at 0.8, the height of that box.
  if (variant % 3 == 0)
    kit.trim.Taper(kUp * top, {plan.x - 0.5f, 1.5f, plan.y - 0.5f}, {0.1f, plan.y - 0.5f}, Neon(kGlass, 0.3f), {1, 0});
  if (variant % 3 != 0) kit.trim.Box(kUp * top, {1.7f, 0.8f, 1.5f}, wall);
  if (variant % 3 == 1) kit.trim.Cone(kUp * (top + 0.8f), 0.1f, 0, 2, Neon(kRed), 3);
}

/// A whole lot: a slab of flats with a coloured stripe on its ends.
void Flats(SceneryKit& kit, int variant) {
  constexpr Vec2 kPlan{4.2f, 2.4f};
  RandomSource random(variant);
  const int storeys = 5 + variant;
  const float height = 0.2f + storeys * kStorey;
  const Color wall = variant % 2 ? kCream : kSnow, stripe = Cycle(kPastels, variant * 3).Shaded(0.92f);
  kit.Solid({}, {kPlan.x, height, kPlan.y}, wall);
  Cornice(kit, height, kPlan, stripe, Color::Hex(0x7DBE8C));
  RoofClutter(kit, kUp * (height + 0.12f), variant);
  kit.Walls({}, kPlan, [&](int side, float width) {
    // The cast drops the model that Decal returns, so this early way out and the end of the lambda
    // both return nothing.
    if (side % 2) return void(kit.trim.Decal({-0.4f, height / 2, 0}, {0.8f, height}, stripe));
    Windows(kit, width, {0.1f, storeys, 4, wall}, random);
    for (int storey = 1; storey < storeys; ++storey)
      kit.fine.Box({0, 0.12f + storey * kStorey, -0.06f}, {3.9f, 0.2f, 0.14f}, stripe);
    // With four columns a pier stands at x 0, one coat out like a door's frame. Moving the door
    // out by another coat keeps the two apart.
    kit.At({0, 0, -kCoat}, 0, [&] { Door(kit, 0, kSlate); });
  });
}

/// Stands beyond the zone's walls, where nobody comes close.
void Skyline(SceneryKit& kit, int variant) {
  constexpr Color kWalls[] = {kSnow, Color::Hex(0x8DB4E2), kCream, Color::Hex(0xB9D3E6), Color::Hex(0xF0C9B5)};
  RandomSource random(variant);
  // Gives 4, 7, 5, 8 and 6 storeys. The wall table is indexed without Cycle, so it needs an entry
  // for each variant that TownProps lists.
  const int storeys = 4 + variant * 3 % 5;
  // Goes into the trim instead of through Solid, so it neither casts a shadow nor adds an
  // obstacle.
  kit.trim.Box({}, {3, storeys * kStorey + 0.4f, 3}, kWalls[variant])
      .Box(kUp * (storeys * kStorey + 0.4f), {1.6f, 0.5f, 1.6f}, kWalls[variant]);
  kit.Walls({}, Vec2(3), [&](int, float width) { Windows(kit, width, {0.1f, storeys, 2, kWalls[variant]}, random); });
}

/// The tallest of all, narrowing to a split crown.
void Skyscraper(SceneryKit& kit, int) {
  constexpr int kSections = 9;
  // Narrows slowly at first and faster towards the top: 3.8 at the ground, 3.125 half way up and
  // 1.1 at section 9.
  const auto width = [](float section) { return 3.8f - 2.7f * section * section / (kSections * kSections); };
  for (int i = 0; i < kSections; ++i) {
    kit.body.Taper(kUp * (i * 2.0f), {width(i), 2, width(i)}, Vec2(width(i + 1)),
                   {Color::Hex(0xA9D5F2), Color::Hex(0x2C4478)});
    for (const float rise : {0.45f, 0.95f}) {
      // The straight side of a section lies a little inside the curve, so a band sized by the
      // curve plus 0.06 stands out from the glass.
      kit.trim.Box(kUp * ((i + rise) * 2), {width(i + rise) + 0.06f, 0.1f, width(i + rise) + 0.06f},
                   {kSnow, kWindowGlow});
    }
  }
  // The crown starts at 18, which is nine sections of 2; a change to kSections has to change this
  // height too.
  kit.Mirrored([&] { kit.trim.Taper({0.35f, 18, 0}, {0.4f, 1.8f, 1.1f}, {0.05f, 0.4f}, Neon(kSnow), {-0.1f, 0}); });
  kit.Walls({}, Vec2(3.8f), [&](int, float) { Door(kit, 0, kSlate); });
  kit.Obstacle({}, {3.8f, 12, 3.8f});
}

/// A quarter of a lot.
void Cottage(SceneryKit& kit, int variant) {
  constexpr Color kRoofs[] = {kBlue, kOrange, kTeal, kRed, Color::Hex(0x5FB8E8)};
  constexpr Vec2 kPlan{1.85f, 1.6f};
  const float height = variant % 3 ? 1 : 1.55f;
  const Color roof = Cycle(kRoofs, variant);
  kit.Solid({}, {kPlan.x, height, kPlan.y}, Neon(Cycle(kPastels, variant), 0.1f));
  if (variant % 2) kit.body.Taper(kUp * height, {2.1f, 0.42f, 1.9f}, {1.2f, 0}, roof);
  if (variant % 2 == 0)
    kit.body.Box(kUp * height, {2, 0.1f, 1.75f}, roof),
        kit.small.Cylinder({0.5f, height + 0.1f, 0.3f}, 0.17f, 0.3f, kYellow, 6);
  kit.Walls({}, kPlan, [&](int side, float) {
    for (const float x : {-0.42f, 0.42f}) {
      // On a low cottage this window would reach from 0.41 to 0.75 and run into the door. At a
      // height of 1.55 its frame starts at 0.9, clear above the door's 0.72.
      if (side == 0 && x > 0 && height == 1) continue;
      // The pane is trim and the frame around it fine, so from afar the window remains without its
      // frame. One pane in three along this count is dark, with no random source needed.
      kit.trim.Decal({x, height - 0.42f, -kCoat}, {0.36f, 0.34f},
                     (side + variant + (x > 0)) % 3 ? kLitWindow : kDarkWindow);
      kit.fine.Decal({x, height - 0.42f, 0}, {0.48f, 0.46f}, kSnow);
    }
    if (side == 0) Door(kit, 0.42f, roof.Shaded(0.8f));
  });
}

/// A quarter of a lot, 0.8 higher with each variant: a step of a hillside.
void Terrace(SceneryKit& kit, int variant) {
  const float height = 0.8f * (variant + 1);
  kit.Solid({}, {2.5f, height, 2.5f}, Color::Hex(0xE5D5BC));
  kit.trim.Patch(kUp * (height + kCoat), Vec2(2.5f), kGrass);
}

void Warehouse(SceneryKit& kit, int variant) {
  kit.Solid({}, {4.3f, 1.6f, 3.6f}, variant ? kBrick : Color::Hex(0xDCE6F0));
  kit.body.Taper(kUp * 1.6f, {4.5f, 0.7f, 3.9f}, {4.5f, 0}, variant ? kSlate : kBlue);
  kit.Walls({}, {4.3f, 3.6f}, [&](int side, float width) {
    if (side % 2) return void(kit.trim.Decal({0, 1.1f, 0}, {width - 0.8f, 0.35f}, kLitWindow));
    for (const float x : {-1.1f, 1.1f}) {
      kit.trim.Decal({x, 0.5f, 0}, {1.5f, 1}, kSteel);
      for (int slat = 1; slat < 5; ++slat) kit.fine.Decal({x, slat * 0.2f, -kCoat}, {1.5f, 0.02f}, kSlate);
    }
    Signboard(kit, variant ? "어시장" : "부산항", {0, 1.3f, 0}, {1.8f, 0.42f}, variant ? kTeal : kNavy);
  });
}

}  // namespace

std::span<const PropFamily> TownProps() {
  // Static, so the span returned stays valid after the call. The numbers are counts of variants.
  static constexpr PropFamily kFamilies[] = {
      {"shop", Shop, 12},         {"tower", Tower, 7},      {"flats", Flats, 4},     {"skyline", Skyline, 5},
      {"skyscraper", Skyscraper}, {"cottage", Cottage, 16}, {"terrace", Terrace, 6}, {"warehouse", Warehouse, 2},
  };
  return kFamilies;
}

}  // namespace vorn
