/*
 * Draws each starting building with a function that fills a coarse voxel grid with boxes, drums
 * and stepped roofs, then paints doors, windows and faces on them. Later calls overwrite earlier
 * ones, and paint lands only on voxels that are already there, so a shape has to come before its
 * paint. A table ties each function to a key and a title. A design taken from it runs its function
 * on a fresh sketch whenever a mesh or an editor document is asked for, so both come from the same
 * voxels.
 */
#include "content/buildings/building_designs.h"

#include "content/modelling/palette.h"

namespace vorn {
namespace {

using enum Ramp;
constexpr uint8_t Of(Ramp ramp, int shade = 2) { return VoxelColor(ramp, shade); }
constexpr uint8_t kWhitewash = Of(Snow, 0), kLit = Glowing(Of(Yellow, 1)), kBlueLit = Glowing(Of(Ramp::Sky, 1)),
                  kDoor = Of(Wood, 3);

/// A sun over hills or waves.
Image Poster(Color sky, Color land) {
  Image image(128, 64, kBlack, PixelFormat::Rgb);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      Color color = Lerp(palette::kCream, sky, y / 56.0f);
      if (glm::distance(Vec2(x, y), Vec2(84, 34)) < 14) color = palette::kYellow;
      if (y < 24 + 7 * std::sin(x * 0.07f)) color = Lerp(land, kWhite, 0.3f);
      if (y < 12 + 5 * std::sin(x * 0.11f + 2)) color = land;
      image.At(x, y) = color;
    }
  }
  return image;
}

// Designs call this last, so that the door replaces any window band behind it. It covers x -2 to 1
// and five rows from `y`, on whatever stands furthest forward there.
void Entrance(VoxelSketch& s, int y = 0) { s.Front({0, y}, {4, 5}, kDoor).Front({0, y + 2}, {2, 2}, kLit); }

// Even widths keep the pair symmetrical about the grid's middle, which lies between cells -1 and
// 0: at x = 6 and two wide, they cover 5 to 6 and -7 to -6.
void WindowPair(VoxelSketch& s, int x, int y, Vec2i size = {2, 3}) {
  s.AllRound({-x, y}, size, kLit).AllRound({x, y}, size, kLit);
}

void StripedAwning(VoxelSketch& s, Vec3i base, int width, uint8_t colour) {
  // Each box covers x - 1 and x. A width of 16 gives eight stripes from -8 to 7, white first: x =
  // -7 makes 9 / 2 = 4, which is even. Adding the width keeps the dividend positive.
  for (int x = 1 - width / 2; x < width / 2; x += 2)
    s.Box(base + Vec3i(x, 0, 0), {2, 1, 4}, (x + width) / 2 % 2 ? colour : kWhitewash);
}

void Teacup(VoxelSketch& s) {
  s.Drum({}, 22, 1, Of(Mint)).Drum({0, 1, 0}, 16, 14, kWhitewash).Drum({0, 10, 0}, 16, 3, Of(Teal));
  // Colour 0 empties cells. The handle fills x 8 to 11 and y 4 to 12, and the second box clears x
  // 8 to 9 and y 6 to 10, which leaves a loop against the cup.
  s.Drum({0, 14, 0}, 14, 1, Of(Wood)).Box({10, 4, 0}, {4, 9, 2}, kWhitewash).Box({9, 6, 0}, {2, 5, 2}, 0);
  s.Box({-2, 16, 0}, {2, 3, 2}, Of(Snow, 1)).Box({1, 19, 0}, {2, 3, 2}, Of(Snow, 1));
  s.AllRound({0, 7}, {8, 2}, kLit);
  // The saucer fills row 0 and sticks out in front of the cup, so the door starts one row up.
  Entrance(s, 1);
}

void Cake(VoxelSketch& s) {
  // Tiers are 22, 16 and 10 wide and start at y = 0, 7 and 14: five rows of cake, then two of
  // icing.
  for (int tier = 0; tier < 3; ++tier) {
    s.Drum({0, tier * 7, 0}, 22 - tier * 6, 5, tier == 1 ? Of(Cream) : Of(Pink, 1))
        .Drum({0, tier * 7 + 5, 0}, 22 - tier * 6, 2, kWhitewash);
    s.AllRound({0, tier * 7 + 2}, {10 - tier * 4, 2}, kLit);
  }
  // These rest on the lowest tier at z -11 to -10, where the drum is only 14 wide, x -7 to 6.
  // Further out they would hang in the air.
  for (const int x : {-6, 6}) s.Box({x, 7, -10}, Vec3i(2), Of(Red));
  s.Box({0, 21, 0}, {2, 5, 2}, Of(Ramp::Sky)).Box({0, 26, 0}, Vec3i(2), Glowing(Of(Orange)));
  Entrance(s);
}

void Cinema(VoxelSketch& s) {
  s.Box({0, 0, 1}, {22, 20, 18}, Of(Red, 3)).Steps({0, 20, 1}, {24, 20}, {4, 2}, 3, Of(Gold, 1));
  s.Box({0, 6, -9}, {20, 2, 6}, Glowing(Of(Yellow)))
      .Front({0, 9}, {18, 10}, Glowing(Of(Violet, 1)))
      .AllRound({0, 1}, {14, 4}, kLit);
  // As wide as the body, so these boxes run through it unseen and show only as lit strips on its
  // two sides.
  for (const int z : {-3, 5}) s.Box({0, 10, z}, {22, 7, 2}, Glowing(Of(Yellow, 1)));
  // The poster is 16 by 8 cells and its plane is the wall's front, z = -8. The violet field behind
  // it is 18 by 10, which leaves a glowing border one cell wide.
  s.Panel({0, 14, -8}, 16, Poster(palette::kViolet, palette::kNavy));
  Entrance(s);
}

void Gallery(VoxelSketch& s) {
  s.Box({}, {18, 7, 18}, kWhitewash).Box({1, 7, 0}, {22, 10, 20}, Of(Yellow)).Box({-3, 17, 2}, {14, 7, 14}, Of(Blue));
  s.Box({7, 17, -4}, Vec3i(4), Of(Red)).AllRound({0, 1}, {14, 4}, kBlueLit).AllRound({-2, 19}, {6, 3}, kLit);
  s.Panel({1, 12, -10}, 16, Poster(palette::kPink, palette::kTeal));
  Entrance(s);
}

void ClockTower(VoxelSketch& s) {
  // The copper steps are solid right across, so the shaft comes after them and takes back their
  // middle.
  s.Box({}, {20, 7, 20}, Of(Brick, 1))
      .Steps({0, 7, 0}, {22, 22}, {2, 2}, 3, Of(Copper))
      .Box({0, 7, 0}, {10, 20, 10}, Of(Brick, 1));
  s.Box({0, 26, 0}, {12, 10, 12}, Of(Cream, 1)).Steps({0, 36, 0}, {14, 14}, {2, 2}, 4, Of(Copper), 2);
  // The face comes first and the hands over it. Both hands start at (0, 30), the long one going up
  // and the short one towards +x.
  s.AllRound({0, 27}, {8, 8}, Glowing(Of(Yellow, 0)))
      .AllRound({0, 30}, {1, 4}, Of(Slate, 4))
      .AllRound({1, 30}, {3, 1}, Of(Slate, 4));
  s.AllRound({0, 14}, {2, 8}, kLit);
  WindowPair(s, 6, 2);
  Entrance(s);
}

void Rocket(VoxelSketch& s) {
  // An inset of 0 in z keeps the side fins two cells thick while they narrow from 24 to 20 to 16.
  // The third fin is at the back, which leaves the front to the door.
  s.Steps({}, {24, 2}, {2, 0}, 3, Of(Red), 4)
      .Box({0, 0, 6}, {2, 8, 12}, Of(Red))
      .Drum({}, 12, 30, kWhitewash)
      .Drum({0, 10, 0}, 12, 2, Of(Red));
  for (int i = 0; i < 3; ++i) s.Drum({0, 30 + i * 3, 0}, 10 - i * 4, 3, Of(Red));
  s.AllRound({0, 15}, {4, 4}, kBlueLit).AllRound({0, 23}, {4, 4}, kBlueLit);
  Entrance(s);
}

void Mushroom(VoxelSketch& s) {
  s.Drum({}, 14, 11, Of(Cream, 1))
      .Drum({0, 11, 0}, 24, 4, Of(Red))
      .Drum({0, 15, 0}, 18, 3, Of(Red))
      .Drum({0, 18, 0}, 10, 2, Of(Red));
  // Each spot stays within the rows of one cap layer: y 12 to 13 on the widest, 15 to 16 on the
  // middle one. Paint takes the nearest voxel, so a taller spot would break across the step.
  s.AllRound({-4, 12}, {4, 2}, kWhitewash)
      .AllRound({5, 12}, {2, 2}, kWhitewash)
      .AllRound({1, 15}, {4, 2}, kWhitewash)
      .AllRound({0, 6}, {4, 3}, kLit);
  Entrance(s);
}

void Castle(VoxelSketch& s) {
  s.Box({}, {18, 10, 18}, Of(Lavender, 1))
      .Box({0, 10, 0}, {8, 14, 8}, kWhitewash)
      .Steps({0, 24, 0}, {10, 10}, {2, 2}, 3, Of(Pink), 3);
  s.AllRound({0, 17}, {2, 4}, kLit).AllRound({0, 6}, {6, 2}, kLit);
  // The corner towers reach past the 18-wide walls, and their 6-wide roofs span x -12 to -7 and 6
  // to 11.
  for (const int x : {-9, 9}) {
    for (const int z : {-9, 9})
      s.Box({x, 0, z}, {4, 14, 4}, kWhitewash).Steps({x, 14, z}, {6, 6}, {2, 2}, 2, Of(Blue, 1), 3);
  }
  Entrance(s);
}

void Cat(VoxelSketch& s) {
  const uint8_t fur = Of(Orange, 1);
  s.Box({0, 0, 1}, {16, 9, 16}, fur)
      .Box({0, 9, 0}, {18, 1, 18}, Of(Red))
      .Box({0, 10, 0}, {20, 13, 16}, fur)
      .Box({5, 2, 10}, {2, 14, 2}, Of(Orange, 3));
  s.AllRound({0, 5}, {8, 2}, kLit).Front({0, 11}, {8, 4}, kWhitewash).Front({0, 14}, {2, 1}, Of(Pink));
  for (const int side : {-1, 1}) {
    s.Steps({side * 7, 23, -3}, {6, 4}, {1, 0}, 3, fur, 2).Front({side * 7, 23}, {2, 3}, Of(Pink, 1));
    // The pupil goes over the eye, so the order counts. The paws leave x -4 to 3 free, where the
    // door fits.
    s.Front({side * 5, 16}, {4, 4}, Glowing(Of(Lime, 0)))
        .Front({side * 5, 16}, {2, 3}, Of(Slate, 4))
        .Box({side * 6, 0, -9}, {4, 3, 4}, kWhitewash);
  }
  Entrance(s);
}

void Robot(VoxelSketch& s) {
  s.Box({0, 0, 0}, {14, 20, 12}, Of(Steel, 1))
      .Box({0, 21, 0}, {12, 9, 10}, Of(Ramp::Sky))
      .Box({0, 20, 0}, {4, 13, 4}, Of(Ramp::Sky));
  s.Box({0, 33, 0}, Vec3i(2), Glowing(Of(Red)))
      .AllRound({0, 11}, {8, 6}, kBlueLit)
      .Front({0, 22}, {6, 1}, Of(Slate, 3));
  for (const int side : {-1, 1}) {
    s.Box({side * 9, 9, 0}, {4, 10, 4}, Of(Red))
        .Box({side * 5, 0, -2}, {6, 3, 16}, Of(Red))
        .Front({side * 3, 25}, {2, 3}, Glowing(Of(Yellow)));
  }
  Entrance(s);
}

void Burger(VoxelSketch& s) {
  s.Box({}, {18, 7, 16}, kWhitewash)
      .AllRound({0, 2}, {12, 3}, kLit)
      .Drum({0, 7, 0}, 20, 3, Of(Orange, 1))
      .Drum({0, 10, 0}, 22, 3, Of(Wood, 3));
  // The cheese is a square box between round layers, so its corners stick out.
  s.Box({0, 13, 0}, {20, 1, 20}, Of(Yellow)).Drum({0, 14, 0}, 20, 1, Of(Red)).Drum({0, 15, 0}, 22, 1, Of(Lime));
  s.Drum({0, 16, 0}, 20, 3, Of(Orange, 1)).Drum({0, 19, 0}, 14, 2, Of(Orange, 1));
  Entrance(s);
}

void Bookshop(VoxelSketch& s) {
  constexpr Ramp kCovers[] = {Blue, Coral, Green};
  s.Box({}, {18, 7, 16}, Of(Wood, 1)).AllRound({0, 2}, {12, 3}, kLit);
  for (int i = 0; i < 3; ++i) {
    // Books shift by one cell to alternate sides, x = -1, 1, -1, and shrink by two as they go up,
    // for an untidy pile.
    const Vec3i base{i % 2 * 2 - 1, 7 + i * 5, 0};
    s.Box(base, {20 - 2 * i, 5, 18 - 2 * i}, Of(kCovers[i]))
        .Box(base + Vec3i(1, 1, 0), {19 - 2 * i, 3, 18 - 2 * i}, Of(Cream, 0));
  }
  StripedAwning(s, {0, 6, -10}, 16, Of(Green));
  Entrance(s);
}

void GardenHouse(VoxelSketch& s) {
  // Insetting in x alone makes a gable: the roof narrows from 22 to 6 but keeps its depth, so its
  // front stays flat for the attic window.
  s.Box({0, 0, 1}, {18, 12, 16}, Of(Yellow, 0))
      .Steps({0, 12, 1}, {22, 18}, {2, 0}, 5, Of(Terracotta), 2)
      .Box({6, 14, 4}, {2, 8, 2}, Of(Brick));
  s.Front({0, 14}, {4, 3}, kLit);
  WindowPair(s, 5, 2);
  WindowPair(s, 5, 8);
  // The hedges stop at x = -4 and start again at 3, which clears the door, and are two high, just
  // below the lower windows.
  for (const int x : {-7, 7}) s.Box({x, 0, -10}, {8, 2, 2}, Of(Hedge, 1));
  Entrance(s);
}

void Whale(VoxelSketch& s) {
  const uint8_t skin = Of(Ramp::Sky, 3);
  // The pale belly has the body's footprint and overwrites its lowest five rows.
  s.Box({0, 0, -3}, {16, 13, 16}, skin)
      .Box({0, 0, -3}, {16, 5, 16}, kWhitewash)
      .Box({0, 13, -3}, {12, 2, 12}, skin)
      .Box({0, 0, 7}, {8, 8, 6}, skin);
  s.Box({0, 8, 10}, {4, 8, 4}, skin).Box({0, 16, 10}, {14, 3, 2}, skin).Box({0, 3, -2}, {24, 2, 4}, skin);
  s.Box({0, 15, -4}, {2, 5, 2}, kBlueLit).Box({0, 20, -4}, {8, 2, 2}, kBlueLit).Front({0, 5}, {12, 1}, Of(Blue, 4));
  // The glint is one cell wide, so it lands on `x` itself, the +x column of either eye.
  for (const int x : {-5, 5}) s.Front({x, 8}, {2, 3}, Of(Slate, 4)).Front({x, 10}, {1, 1}, kWhitewash);
  Entrance(s);
}

void IceCream(VoxelSketch& s) {
  s.Box({0, 0, 1}, {18, 8, 16}, Of(Mint, 1)).Box({0, 8, 1}, {20, 1, 18}, kWhitewash).AllRound({0, 2}, {12, 3}, kLit);
  // The cone stands on its narrow end and widens upwards: 4, 6, then 8 cells.
  for (int i = 0; i < 3; ++i) s.Box({0, 9 + i * 3, 0}, {4 + 2 * i, 3, 4 + 2 * i}, Of(Sand, 3));
  s.Drum({0, 18, 0}, 12, 5, Glowing(Of(Pink, 1)))
      .Drum({0, 23, 0}, 10, 5, Of(Cream, 0))
      .Box({0, 28, 0}, Vec3i(2), Of(Red));
  StripedAwning(s, {0, 6, -9}, 16, Of(Pink));
  Entrance(s);
}

void Hotel(VoxelSketch& s) {
  s.Box({}, {20, 6, 20}, kWhitewash)
      .Box({0, 6, 0}, {16, 28, 16}, Of(Coral, 1))
      .Box({0, 34, 0}, {18, 1, 18}, kWhitewash);
  // Rows of windows are five apart, from y = 8 to 28; the even ones are lit and the odd ones plain
  // glass.
  for (int floor = 0; floor < 5; ++floor) s.AllRound({0, 8 + floor * 5}, {12, 3}, floor % 2 ? Of(Glass) : kLit);
  s.Box({0, 35, -6}, {18, 10, 2}, Of(Blue, 4)).Panel({0, 40, -7}, 16, Poster(palette::kOrange, palette::kBlue));
  Entrance(s);
}

/// A festival sign on two posts, its board lit round the edge: Busan's event sign.
void EventSign(VoxelSketch& s) {
  // As wide as the sketch's grid, so that nothing of it is cut off.
  for (const int x : {-9, 9}) s.Box({x, 0, 0}, {2, 22, 2}, kDoor);
  s.Box({0, 22, 0}, {22, 12, 2}, Of(Red));
  for (const int y : {21, 34}) s.Box({0, y, 0}, {24, 1, 3}, Of(Gold, 1));
  for (int x = -10; x <= 10; x += 4) {
    // The bulbs stand one cell in front of the board, in rows that clear the poster, which is 7
    // high and spans y 24.5 to 31.5.
    for (const int y : {23, 32}) s.Box({x, y, -2}, {1, 1, 1}, kLit);
  }
  s.Panel({0, 28, -2}, 14, Poster(palette::kBlue, palette::kTeal));
}

// Keys are what lookups compare, so they must stay unique: the first match wins.
constexpr BuildingDesign kDesigns[] = {
    {"teacup", "찻잔 카페", Teacup},
    {"cake", "딸기 케이크 하우스", Cake},
    {"cinema", "별빛 극장", Cinema},
    {"gallery", "네모 미술관", Gallery},
    {"clock-tower", "약속의 시계탑", ClockTower},
    {"rocket", "달나라 로켓", Rocket},
    {"mushroom", "버섯 오두막", Mushroom},
    {"castle", "솜사탕 성", Castle},
    {"cat", "치즈 고양이 집", Cat},
    {"robot", "깡통 로봇 연구소", Robot},
    {"burger", "왕버거 가게", Burger},
    {"bookshop", "책더미 책방", Bookshop},
    {"garden-house", "노란 정원 주택", GardenHouse},
    {"whale", "파란 고래 수족관", Whale},
    {"ice-cream", "구름 아이스크림", IceCream},
    {"hotel", "노을 호텔", Hotel},
    {"event-sign", "부산 축제 간판", EventSign},
};

}  // namespace

std::span<const BuildingDesign> BuildingDesign::All() { return kDesigns; }

const BuildingDesign& BuildingDesign::Named(std::string_view key) {
  // Returns a reference into the constant table, which stays valid for the whole run.
  const auto* found = std::ranges::find(kDesigns, key, &BuildingDesign::key);
  if (found == std::end(kDesigns)) throw std::out_of_range("There is no building design named " + std::string(key));
  return *found;
}

Bytes BuildingDesign::Document() const {
  VoxelSketch drawing;
  sketch(drawing);
  return drawing.Document();
}

OptimizedVoxelData BuildingDesign::Build() const {
  VoxelSketch drawing;
  sketch(drawing);
  return drawing.Finish();
}

}  // namespace vorn
