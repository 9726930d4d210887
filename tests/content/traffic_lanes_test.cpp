#include <gmock/gmock.h>

#include "content/zones/traffic_lanes.h"
#include "content/zones/zone_plan.h"

namespace vorn {
namespace {

/// One section of paving, with these rows at its south end.
ZoneLayout Layout(std::vector<std::string> rows) {
  rows.insert(rows.begin(), 9 - rows.size(), "");
  std::string text = "zone test 시험\n";
  for (const std::string& row : rows) text += fmt::format("0 {:.<9}\n", row);
  return ZoneLayout::Parse(text);
}

std::vector<Vec3> Positions(const TrafficLane& lane) {
  std::vector<Vec3> positions;
  for (const LaneNode& node : lane.nodes) positions.push_back(node.position);
  return positions;
}

TEST(TrafficLanes, ALoopRunsOnTheRightOfEachStraightRunOfThreeOrMoreTiles) {
  // An east-west street with an avenue tile, an avenue running north from it, and a street too short for a car.
  const std::vector<TrafficLane> lanes = TrafficLanes(Layout({".=", ".=", ".=", "+=++", "", "++"}));
  ASSERT_EQ(lanes.size(), 2u);
  // Eastward on the south side from halfway, round the east end, westward on the north side, round the west end.
  EXPECT_THAT(Positions(lanes[0]),
              testing::ElementsAre(Vec3(7.5f, 0, 8.75f), Vec3(16.25f, 0, 8.75f), Vec3(16.25f, 0, 11.25f),
                                   Vec3(-1.25f, 0, 11.25f), Vec3(-1.25f, 0, 8.75f)));
  // Northward on the east side.
  EXPECT_THAT(Positions(lanes[1]),
              testing::ElementsAre(Vec3(6.25f, 0, 17.5f), Vec3(6.25f, 0, 26.25f), Vec3(3.75f, 0, 26.25f),
                                   Vec3(3.75f, 0, 8.75f), Vec3(6.25f, 0, 8.75f)));
  for (const TrafficLane& lane : lanes) {
    EXPECT_FALSE(lane.nodes[0].curve);
    EXPECT_EQ(lane.nodes[1].speed, TrafficLane::kAvenueSpeed);
    EXPECT_EQ(lane.nodes[2].speed, TrafficLane::kTurningSpeed);
    for (size_t i = 1; i < lane.nodes.size(); ++i) EXPECT_TRUE(lane.nodes[i].curve);
  }
  EXPECT_EQ(TrafficLanes(Layout({"+++"}))[0].nodes[1].speed, TrafficLane::kStreetSpeed);
}

TEST(TrafficLanes, EveryCityHasCarsOnItsRoadsBelowTwelveUnitsASecond) {
  for (const ZoneLayout& layout : ZoneLayout::All()) {
    const std::vector<TrafficLane> lanes = TrafficLanes(layout);
    EXPECT_GE(lanes.size(), 2u) << layout.zone.name;
    for (const TrafficLane& lane : lanes) {
      // The straight sides' ends lie on the road.
      for (const LaneNode& node : lane.nodes) {
        EXPECT_LT(node.speed, 12);
        const Vec2i tile(static_cast<int>(std::lround(node.position.x / 5)),
                         static_cast<int>(std::lround(node.position.z / 5)));
        EXPECT_TRUE(HasLetter("=+", layout.At(tile))) << layout.zone.name << " " << tile.x << " " << tile.y;
      }
    }
  }
}

}  // namespace
}  // namespace vorn
