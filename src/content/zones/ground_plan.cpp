/*
 * Turns a map letter into a kind of ground and a number of quarter turns. GroundAt takes plain
 * letters from a table; for the others SidesToward gathers the neighbours into a four-bit mask,
 * which Fit or Along matches with a turned tile. The mask, kSteps and the turning share one bit
 * order, so they must change together.
 */
#include "content/city/tiles.h"
#include "content/zones/zone_plan.h"

namespace vorn {
namespace {

using enum TileKind;

/// The first of the kinds that has just these sides when it is turned.
std::optional<Ground> Fit(unsigned sides, std::initializer_list<TileKind> kinds) {
  for (const TileKind kind : kinds) {
    for (int turns = 0; turns < 4; ++turns) {
      // Each quarter turn moves a side to the next bit, west wrapping round to north: north and
      // east, 0b0011, turned once are east and south, 0b0110. An earlier kind wins, then the
      // smaller turn.
      const unsigned own = SidesOf(kind);
      if (((own << turns | own >> (4 - turns)) & kAllSides) == sides) return Ground{kind, turns};
    }
  }
  return {};
}

/// A kind that runs straight through, along whichever axis has more of the sides.
Ground Along(unsigned sides, TileKind kind) {
  // The comparison itself is the turn: 1 for east to west, 0 for north to south and for a tie.
  return {kind, std::popcount(sides & (kEast | kWest)) > std::popcount(sides & (kNorth | kSouth))};
}

unsigned RoadArms(const ZoneLayout& layout, Vec2i tile) { return SidesToward(layout, tile, letters::kRoads); }

Ground RoadAt(const ZoneLayout& layout, Vec2i tile) {
  const unsigned arms = RoadArms(layout, tile);
  // Junctions have crosswalks of their own; a long block gets one more, and so does a square that the road cuts.
  const auto leadsToJunction = [&](Vec2i step) {
    // Looking only east and north, two tiles off, gives a block between two junctions one extra
    // crossing instead of one near each end.
    const Vec2i next = tile + step * 2;
    return HasLetter(letters::kRoads, layout.At(next)) && std::popcount(RoadArms(layout, next)) == 4;
  };
  const bool crosswalk =
      leadsToJunction({1, 0}) || leadsToJunction({0, 1}) || std::popcount(SidesToward(layout, tile, ":")) == 2;
  if (layout.At(tile) == '-') {
    const TileKind straight = crosswalk ? LaneCrosswalk : (tile.x + tile.y) % 11 == 0 ? LaneBusStop : Lane;
    return Fit(arms, {straight, LaneBend, LaneFork, LaneJunction, LaneEnd}).value_or(Ground{LaneEnd});
  }
  const bool avenue = layout.At(tile) == '=';
  const TileKind crossing = avenue ? AvenueCrosswalk : StreetCrosswalk;
  const TileKind straight = crosswalk ? crossing : avenue ? Avenue : Street;
  return Fit(arms, {straight, StreetBend, StreetFork, avenue ? AvenueJunction : StreetJunction})
      .value_or(Along(arms, crossing));
}

Ground WaterAt(const ZoneLayout& layout, Vec2i tile) {
  const std::string soft = std::string(letters::kWaters) + std::string(letters::kSands);
  const unsigned banks = ~SidesToward(layout, tile, soft) & kAllSides;
  if (banks) return Fit(banks, {Quay, QuayInnerCorner}).value_or(Ground{Quay, std::countr_zero(banks)});
  // All four neighbours are water or sand here, so only a diagonal can still hold land: side 0
  // looks north-east, side 3 north-west.
  for (int side = 0; side < 4; ++side) {
    if (!HasLetter(soft, layout.At(tile + kSteps[side] + kSteps[(side + 1) % 4]))) return {QuayOuterCorner, side};
  }
  return {Water};
}

}  // namespace

unsigned SidesToward(const ZoneLayout& layout, Vec2i tile, std::string_view letters) {
  unsigned sides = 0;
  // At repeats the edge tile beyond the map, so a road tile on the western edge counts itself as
  // its west neighbour and runs on outward.
  for (int side = 0; side < 4; ++side) sides |= HasLetter(letters, layout.At(tile + kSteps[side])) << side;
  return sides;
}

Ground GroundAt(const ZoneLayout& layout, Vec2i tile) {
  constexpr std::pair<std::string_view, TileKind> kPlainLetters[] = {
      {".STHMCWk", Paving}, {":g", Plaza},    {",Ahtc^", Grass},       {"o", Buildable},
      {"*", Meadow},        {"w", OpenWater}, {letters::kSands, Beach}};
  const char letter = layout.At(tile);
  for (const auto& [group, kind] : kPlainLetters) {
    if (HasLetter(group, letter)) return {kind, kind == Beach || kind == Meadow ? (tile.x + 2 * tile.y) % 4 : 0};
  }
  // Bridge and pier letters count as dry, so a bridge tile between water north and south and
  // bridge east and west runs east to west.
  const unsigned dry = ~SidesToward(layout, tile, "~w") & kAllSides;
  if (letter == '~') return WaterAt(layout, tile);
  if (letter == 'B') return Along(dry, Bridge);
  if (letter == 'F') return Along(dry, Footbridge);
  if (letter == 'P') return Fit(dry, {PierHead}).value_or(Along(dry, Pier));
  if (letter == 'p') {
    const unsigned arms = SidesToward(layout, tile, "p");
    return arms & (kNorth | kSouth) && arms & (kEast | kWest) ? Ground{FootpathCrossing} : Along(arms, Footpath);
  }
  if (HasLetter(letters::kRoads, letter)) return RoadAt(layout, tile);
  throw std::invalid_argument(fmt::format("The map of {} has the unknown letter {}", layout.zone.name, letter));
}

}  // namespace vorn
