/*
 * Checks how zone texts become layouts, and then that the shipped content keeps the rules set
 * here. The first tests parse small maps made by Text and read letters, places and ground from
 * them. The later ones walk over the real zones and building designs, so a change to that content
 * can fail them too.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/buildings/building_designs.h"
#include "content/city/props.h"
#include "content/city/tiles.h"
#include "content/zones/zone_plan.h"
#include "map/map_utility.h"

namespace vorn {
namespace {

/// One section of paving, with these rows at its south end.
std::string Text(std::vector<std::string> rows, std::string places = "") {
  // Missing rows are added in front, at the north end. The count is unsigned, so more than nine
  // rows would wrap round to a huge number.
  rows.insert(rows.begin(), 9 - rows.size(), "");
  std::string text = "# A comment\nzone test 시험\n";
  for (const std::string& row : rows) text += fmt::format("0 {:.<9}\n", row);
  return text + places;
}

TEST(ZoneLayout, ReadsTheMapFromTheNorthAndRepeatsPlaces) {
  const auto layout = ZoneLayout::Parse(Text({"S", ".T"}, "spawn 1 2 3\nbench 1 0 2 90 name a repeat 2 3 4 scale 0.5"));
  EXPECT_EQ(layout.zone._id, "zone-test");
  EXPECT_EQ(layout.spawn, Vec3(1, 2, 3));
  // The last row of the text is y = 0, so S in the row before it lies at y = 1. A tile off the map
  // takes the letter of the nearest edge: y = -7 counts as row 0, while wrapping round would find
  // a dot in row 2.
  EXPECT_EQ(layout.At({0, 1}), 'S');
  EXPECT_EQ(layout.At({1, -7}), 'T');
  // repeat 2 3 4 makes two places, the second 3 further along x and 4 along z: (1, 0, 2) becomes
  // (4, 0, 6).
  const Place second = layout.PlacesOf("bench").at(1);
  EXPECT_EQ(std::tie(second.position, second.turn, second.scale, second.name),
            std::tuple(Vec3(4, 0, 6), 90, 0.5f, "a"));
}

TEST(ZoneLayout, RefusesWhatItCannotRead) {
  // In turn: a coordinate that is no number, a missing turn, an unknown word, a row of three
  // tiles, a tenth row, and far too many repeats.
  for (const char* line : {"bench 1 2 x 0", "bench 1 2 3", "bench 1 2 3 0 size 2", "0 ...", "0 .........",
                           "bench 1 2 3 0 repeat 900000000 1 0"}) {
    EXPECT_THROW(ZoneLayout::Parse(Text({}, line)), std::invalid_argument) << line;
  }
  EXPECT_THROW(GroundAt(ZoneLayout::Parse(Text({"?"})), {0, 0}), std::invalid_argument);
}

TEST(ZoneLayout, RoadsAndQuaysTurnToMeetTheirNeighbours) {
  // The last row is y = 0. The street at (1, 2) has neighbours to the east and south and bends;
  // the one at (2, 2) also meets a street to the north and forks. Water at (5, 2) has land to the
  // west, and at (7, 1) to the east and south.
  const auto layout = ZoneLayout::Parse(Text({"..+..~~~", ".+++.~~~", ".+...~~~", ""}));
  const auto at = [&](int x, int y) {
    const Ground ground = GroundAt(layout, {x, y});
    return std::pair(ground.kind, ground.quarterTurns);
  };
  EXPECT_EQ(at(1, 2), std::pair(TileKind::StreetBend, 1));
  EXPECT_EQ(at(2, 2), std::pair(TileKind::StreetFork, 3));
  EXPECT_EQ(at(5, 2), std::pair(TileKind::Quay, 3));
  EXPECT_EQ(at(7, 1), std::pair(TileKind::QuayInnerCorner, 1));
  EXPECT_EQ(at(6, 2), std::pair(TileKind::Water, 0));
}

TEST(Zones, EveryPlaceIsOfAKnownKindAndEveryKindOfTileIsUsed) {
  using namespace place_kind;
  // These kinds are known without being props. A new kind that is no prop must be added here
  // before a zone can use it.
  const std::set<std::string_view> others{kFerrisWheel, kSwing,       kCarousel,    kWindmill,  kBeacon,
                                          kBalloon,     kAirship,     kVideoScreen, kNewsStand, kLoopCar,
                                          kBridgeLight, kView,        kViewTarget,  kBuilding,  kBusStop,
                                          kTreasure,    kMissionFlag, kEventArch,   kFireworks, kRoulette};
  std::set<TileKind> kinds;
  for (const ZoneLayout& layout : ZoneLayout::All()) {
    for (const Place& place : layout.places)
      EXPECT_TRUE(IsProp(place.kind) || others.contains(place.kind)) << place.kind;
    for (int i = 0; i < layout.zone.xZoneLength * layout.zone.yZoneLength; ++i) {
      kinds.insert(GroundAt(layout, {i % layout.zone.xZoneLength, i / layout.zone.xZoneLength}).kind);
    }
  }
  // The kinds are gathered over all zones together, so one zone with a given tile is enough.
  for (int kind = 0; kind < kTileKindCount; ++kind) EXPECT_TRUE(kinds.contains(static_cast<TileKind>(kind))) << kind;
}

TEST(Zones, EachCityHasTwelveDesignsAndFreePlotsNearItsSpawn) {
  for (const char* name : {"seoul", "busan"}) {
    const ZoneLayout& layout = *ZoneLayout::Find(name);
    std::set<std::string> designs;
    std::set<std::pair<int, int>> taken;
    for (const Place& building : layout.PlacesOf(place_kind::kBuilding)) {
      const Vec2i tile = MapUtility::GetTileIndexByPosition(building.position);
      designs.insert(building.name);
      taken.emplace(tile.x, tile.y);
    }
    int freePlots = 0;
    for (int i = 0; i < 49; ++i) {
      // i runs through a square of 7 by 7 tiles around the spawn: 0 gives the offset (-3, -3) and
      // 48 gives (3, 3). The zone must have a spawn, as it is read unchecked.
      const Vec2i tile = MapUtility::GetTileIndexByPosition(*layout.spawn) + Vec2i(i % 7, i / 7) - 3;
      freePlots += layout.At(tile) == 'o' && !taken.contains({tile.x, tile.y});
    }
    EXPECT_GE(designs.size(), 12) << name;
    EXPECT_GE(freePlots, 3) << name;
  }
}

TEST(Zones, BuildingsAreFilesThatTheGameReads) {
  size_t panels = 0;
  for (const BuildingDesign& design : BuildingDesign::All()) {
    const auto file = OptimizedVoxelData::Parse(design.Build().Serialize());
    ASSERT_TRUE(file) << design.key;
    EXPECT_TRUE(file->size.x <= 100 && file->size.y <= 200 && file->size.z <= 100);
    // A colour's glow stands kPaletteWidth entries after the colour itself, and the default
    // Color32 there means none.
    const auto glows = [&](auto vertex) { return file->palette[kPaletteWidth + vertex.colour] != Color32(); };
    EXPECT_TRUE(std::ranges::any_of(file->vertices, glows)) << design.key;
    panels += file->links.size();
  }
  EXPECT_GE(panels, 3);
}

}  // namespace
}  // namespace vorn
