/*
 * Turns a zone's letter map into a list of placed props. PropsOf first copies the props the layout
 * names itself, then runs a Furnisher over each tile, which picks props by the tile's letter, adds
 * surf for water, and dresses the outer edges with hills and skyline. Every prop goes through Put,
 * which reads offsets in a frame turned about the tile's middle, so the frame must be set before
 * Put is called. Random choices are seeded by tile position, which makes the result the same each
 * time for a given layout.
 */
#include "content/city/props.h"
#include "content/city/tiles.h"
#include "content/zones/zone_plan.h"
#include "map/map_utility.h"
#include "platform/math/random.h"

namespace vorn {
namespace {

/// What a house likes to look at, best first.
constexpr std::string_view kOutlooks[] = {"=+", "-:", "Mg.psb~", "o,*kct"};
constexpr float kQuarter = MapUtility::tileRadius / 2;
// A quarter of a unit outside the road's edge, where lamps and street trees stand.
constexpr float kKerbside = kRoadHalfWidth + 0.25f;
// Asks Put to draw a variant at random; a given variant uses up no random number.
constexpr int kAny = -1;

/// Turns one tile's letter into props. It works in a frame that is turned so that the front is to the south.
class Furnisher {
 public:
  // Each tile has its own random source, so an extra draw in one tile's code alters later choices
  // in that tile but not in its neighbours.
  Furnisher(const ZoneLayout& zoneLayout, Vec2i at, std::vector<Place>& list)
      : layout(zoneLayout), tile(at), props(list), random(at.x * 977 + at.y), bySea(layout.zone.name == "busan") {}

  void Furnish() {
    const char letter = layout.At(tile);
    FaceOutlook();
    switch (letter) {
      case '=':
      case '+':
      case '-': Roadside(); break;
      case 'S': Shops(); break;
      case 'T': Put("tower", 0, 0); break;
      case 'A': Put("flats", 0, 0.5f), Put("tree", -1.5f, -1.7f), Put("bush", 1.3f, -1.3f); break;
      case 'H': Put("hanok", 0, -1), Put("cherry", 1.4f, 1.3f), Put("pine", -1.3f, 1.4f), Put("bush", 0, 1); break;
      case 'h': Hillside(); break;
      case 'W': Put("warehouse", 0, 0); break;
      case 'C': Scatter("containers", 4, 0); break;
      case 'M': Scatter("stall", 3, 0), Put("cafe-table", kQuarter, kQuarter); break;
      case 'k': Scatter("parked-car", 3, 0.1f), Put("tree", kQuarter, kQuarter); break;
      case 't': Scatter("tree", 3, 0.6f), Put("bush", kQuarter, kQuarter); break;
      case 'c': Scatter("cherry", 2, 0.6f), Put("bush", -0.5f, kQuarter); break;
      case '^': Scatter("pine", 3, 0.7f); break;
      case 'b':
        Scatter("parasol", 3, 0.5f), Put(random.Chance(0.5f) ? "sandcastle" : "palm", kQuarter, kQuarter);
        break;
      case 'g': Square(); break;
      case 'p': Promenade(); break;
      default: break;
    }
    // Shore and Outskirts set the frame for each side themselves, so they run after the letter's
    // own props, which rely on the outlook chosen above.
    if (letter == '~' || letter == 'P') Shore();
    Outskirts();
  }

 private:
  void Put(std::string_view family, float x, float z, float turn = 0, int variant = kAny, float scale = 1,
           float y = 0) {
    const PropFamily& choice = FamilyOfProps(family);
    // The offset turns with the frame: at 90 degrees a prop put at z = 2 lands 2 along +x from the
    // tile's middle.
    const Vec3 position = MapUtility::GetTilePosition(tile) + Euler(0, frame, 0) * Vec3(x, y, z);
    props.push_back(
        {choice.Key(variant == kAny ? random.Range(0, choice.variants) : variant), position, frame + turn, scale});
  }

  // The front of a prop is its -z, hence the half turn added to the side. Side 1 gives 270
  // degrees, which carries -z round to +x.
  void Face(int side) { frame = 90.0f * (side + 2); }

  void FaceOutlook() {
    for (const std::string_view outlook : kOutlooks) {
      // The first group with a match wins, and within it the lowest-numbered side: a mask of 1010
      // in binary picks side 1. With no match the frame stays at 0.
      if (const unsigned sides = SidesToward(layout, tile, outlook)) return Face(std::countr_zero(sides));
    }
  }

  /// One to each quarter of the tile, leaving the back right one for last.
  void Scatter(std::string_view family, int count, float jitter) {
    constexpr Vec2 kQuarters[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // The count may be at most 4. With 3, the quarter at (1, 1) stays free for the prop that
    // Furnish adds there.
    for (const Vec2& quarter : std::span(kQuarters).first(count)) {
      const Vec2 at = quarter * kQuarter + Vec2{random.Range(-jitter, jitter), random.Range(-jitter, jitter)};
      const bool grows = family == "tree" || family == "pine" || family == "cherry";
      // Jitter also limits the turn: 0 keeps containers square, 0.1 turns parked cars by up to 4
      // degrees and 0.6 turns trees by up to 24.
      Put(family, at.x, at.y, random.Range(-40.0f, 40.0f) * jitter, kAny, grows ? random.Range(1.0f, 1.45f) : 1);
    }
  }

  void Roadside() {
    const Ground ground = GroundAt(layout, tile);
    const unsigned arms = SidesOf(ground.kind);
    frame = 90.0f * ground.quarterTurns;
    // Bends, ends and junctions get only a corner lamp, with two traffic lights besides where all
    // four arms meet.
    if (arms != (kNorth | kSouth)) {
      Put("street-lamp", -kKerbside, -kKerbside, 225);
      if (arms == kAllSides)
        Put("traffic-light", kKerbside, -kKerbside, 90), Put("traffic-light", -kKerbside, kKerbside, 270);
      return;
    }
    // From here on the road runs along x, and the pavement at +z gets the lamp or the bench.
    frame += 90;
    if (ground.kind == TileKind::LaneBusStop) return Put("bus-shelter", 0, 2.1f);
    // Where a square meets the road, the way across stays clear.
    if (std::popcount(SidesToward(layout, tile, ":")) == 2) return;
    const int count = tile.x + tile.y;
    // Swaps the two pavements after every two steps of the count: 0 and 1 keep the side, 2 and 3
    // change it, 4 and 5 keep it again.
    frame += 180.0f * (count / 2 % 2);
    // The coordinate across the road, which stays the same along a straight street, so the whole
    // street shares one kind of tree.
    const int row = ground.quarterTurns ? tile.y : tile.x;
    if (row % 3 == 0) Put(bySea ? "palm" : "cherry", -1.25f, -kKerbside);
    if (row % 3 != 0) Put("tree", -1.25f, -kKerbside, 0, row % 4);
    Put(layout.At(tile) == '-' ? "bush" : "planter", 1.5f, -kKerbside);
    if (count % 2 == 0) return Put("street-lamp", 1.25f, kKerbside);
    constexpr std::string_view kComforts[] = {"bench", "bench", "bench", "post-box", "vending-machine", "hedge"};
    Put(Cycle(kComforts, random.Range(0, 6)), 1.3f, kKerbside + 0.1f);
  }

  /// A shop on each quarter that has a street or a square before it, and a yard on the others.
  void Shops() {
    const unsigned streets = SidesToward(layout, tile, "=+-:Mgp.");
    const int first = tile.x * 5 + tile.y * 7;
    // Corner n lies between sides n and n + 1, so either side can serve it, and the two offsets
    // below reach the same quarter from different fronts. With a street on side 0 alone, corners 0
    // and 3 get shops, corner 1 a tree and corner 2 nothing.
    for (int corner = 0; corner < 4; ++corner) {
      const int next = (corner + 1) % 4;
      const int variant = first + corner * 5;
      if (streets >> corner & 1) {
        Face(corner), Put("shop", -kQuarter, -1.1f, 0, variant);
      } else if (streets >> next & 1) {
        Face(next), Put("shop", kQuarter, -1.1f, 0, variant);
      } else if (corner % 2) {
        Face(corner), Put("tree", -kQuarter, -kQuarter, 0, kAny, 1.3f);
      }
    }
  }

  /// Cottages on terraces that rise toward the middle of the district. Each looks downhill.
  void Hillside() {
    constexpr int kMaxLevel = 6;
    constexpr float kStep = 0.8f;
    for (int i = 0; i < 4; ++i) {
      // Works on a grid twice as fine as the tiles, so that each quarter has its own height.
      const Vec2i quarter = tile * 2 + Vec2i(i % 2, i / 2);
      int level = kMaxLevel, downhill = 2;
      for (int side = 0; side < 4; ++side) {
        for (int steps = 0; steps < level; ++steps) {
          // Lowering the level also ends this search, so the level becomes the number of hill
          // quarters before the nearest edge, at most 6, and downhill the side of that edge. On a
          // tie the earlier side stays.
          if (layout.At((quarter + kSteps[side] * (steps + 1)) / 2) != 'h') level = steps, downhill = side;
        }
      }
      // Quarters are placed by the map's own axes, so the outlook's turn has to be undone. Each
      // house gets its direction through its own turn instead.
      frame = 0;
      const float x = (i % 2 * 2 - 1) * kQuarter, z = (i / 2 * 2 - 1) * kQuarter;
      if (level > 0) Put("terrace", x, z, 0, level - 1);
      // The house stands on top of its terrace: level 3 uses terrace variant 2 and lifts the house
      // by 2.4.
      Put(random.Chance(0.15f) ? "tree" : "cottage", x, z, 90.0f * (downhill + 2), kAny, 1, level * kStep);
    }
  }

  void Square() {
    Put("fountain", 0, 0);
    for (int side = 0; side < 4; ++side) {
      // Turning the frame lets one pair of offsets serve all four sides and corners.
      Face(side);
      Put(side % 2 ? "planter" : "bench", 0, 1.9f);
      Put(side % 2 ? "park-lamp" : bySea ? "palm" : "tree", 2, 2);
    }
  }

  void Promenade() {
    const Ground ground = GroundAt(layout, tile);
    const int count = tile.x + tile.y;
    // The odd tiles are turned by a further 180 degrees, so trees and seats change sides along the
    // walk.
    frame = 90.0f * (ground.quarterTurns + 1 + count % 2 * 2);
    Put(bySea ? "palm" : "cherry", -1.4f, 1.6f, 0, kAny, 1.15f);
    if (count % 2) Put("bench", 1.4f, 1.1f);
    if (count % 2 == 0) Put("park-lamp", 1.2f, 1.1f);
    Put("bush", 1.4f, -1.6f);
  }

  void Shore() {
    const unsigned sands = SidesToward(layout, tile, letters::kSands);
    for (int side = 0; side < 4; ++side) {
      const int next = (side + 1) % 4;
      frame = 90.0f * side;
      if (sands >> side & 1) {
        Put("surf", 0, 0, 0, 0);
      } else if (!(sands >> next & 1) && HasLetter(letters::kSands, layout.At(tile + kSteps[side] + kSteps[next]))) {
        Put("surf", 0, 0, 0, 1);
      }
    }
  }

  /// The ground goes on past the far clip, and on land a skyline and hills hide where it ends.
  void Outskirts() {
    const auto isWet = [&](Vec2i at) { return HasLetter(letters::kWaters, layout.At(at)); };
    constexpr float kEdge = MapUtility::tileRadius;
    for (int side = 0; side < 4; ++side) {
      // Only sides that face out of the layout are dressed, and the frame then has +z pointing
      // outward.
      if (layout.Contains(tile + kSteps[side])) continue;
      const Vec2i right = kSteps[(side + 1) % 4];
      const bool wet = isWet(tile);
      frame = 90.0f * side;
      Put("beyond", 0, kEdge, 0, wet);
      // Variants 0 and 1 are the straight pieces on land and water, 2 and 3 the corner ones.
      // Testing only the neighbour to the right gives a corner of the map one piece, not one from
      // each of its two sides.
      if (!layout.Contains(tile + right)) Put("beyond", kEdge, kEdge, 0, 2 + wet);
      if (wet != isWet(tile + right)) Put("far-bank", kEdge, kEdge);
      if (wet) continue;
      if (!layout.Contains(tile + right)) Put("hill", 17, 17, 0, 0, 1.1f);
      if (isWet(tile + right) || isWet(tile - right)) Waterfront();
      // Looks both ways along the edge, so that hills and mountains keep their distance from
      // water.
      const auto isDryWithin = [&](int tiles) {
        for (int i = -tiles; i <= tiles; ++i) {
          if (isWet(tile + right * i)) return false;
        }
        return true;
      };
      const int count = tile.x + tile.y;
      Put("hedge", 0.6f, kEdge + 0.3f, 0, kAny, 1.5f), Put("pine", -1.8f, kEdge + 1, 0, kAny, 1.3f);
      if (HasLetter("STAW", layout.At(tile))) Put("skyline", 0, random.Range(6.0f, 11.0f));
      // The sum of the coordinates spaces these out, to every fourth tile for hills and every
      // ninth for mountains, and also varies their turn.
      if (count % 4 == 0 && isDryWithin(3) && !IsLandmarkNear()) Put("hill", 0, 24, count * 40.0f, 0, 1.1f);
      if (count % 9 == 0 && isDryWithin(5)) Put("mountain", 0, 58, count * 40.0f);
    }
  }

  /// Trees along a bank that runs on beyond the edge.
  void Waterfront() {
    // Eleven trees, from 8 to 68 out, in the frame that Outskirts has set for the side.
    for (float out = 8; out < 70; out += 6) Put(bySea ? "palm" : "cherry", 0, out, 0, kAny, 1.6f);
  }

  /// Whether the layout has put a hill of its own beyond this edge.
  bool IsLandmarkNear() const {
    return std::ranges::any_of(layout.places, [&](const Place& place) {
      return place.kind.starts_with("hill") && glm::distance(place.position, MapUtility::GetTilePosition(tile)) < 22;
    });
  }

  const ZoneLayout& layout;
  Vec2i tile;
  std::vector<Place>& props;
  RandomSource random;
  bool bySea;
  float frame = 0;
};

}  // namespace

// The layout's own props come first, followed by those of the tiles, row by row.
std::vector<Place> PropsOf(const ZoneLayout& layout) {
  std::vector<Place> props;
  std::ranges::copy_if(layout.places, std::back_inserter(props), [](const Place& place) { return IsProp(place.kind); });
  for (int y = 0; y < layout.zone.yZoneLength; ++y) {
    for (int x = 0; x < layout.zone.xZoneLength; ++x) Furnisher(layout, {x, y}, props).Furnish();
  }
  return props;
}

}  // namespace vorn
