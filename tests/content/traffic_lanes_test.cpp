#include <gmock/gmock.h>

#include "content/zones/traffic_lanes.h"
#include "content/zones/zone_plan.h"

namespace vorn {
namespace {

/// One section of paving, with these rows at its south end.
ZoneLayout Layout(std::vector<std::string> rows, std::string places = "") {
  rows.insert(rows.begin(), 9 - rows.size(), "");
  std::string text = "zone test 시험\n";
  for (const std::string& row : rows) text += fmt::format("0 {:.<9}\n", row);
  return ZoneLayout::Parse(text + places);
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

TEST(TrafficLanes, TheBusStartsAtTheFirstStopAndStopsBesideEachOnEitherSide) {
  // An avenue along y = 1 (z = 5), from x = 0 to 40: stops by the eastward side at x = 30 and 10, and one by the way
  // back at x = 20; a fourth is too far from the road.
  const ZoneLayout layout = Layout({"", "", "", "", "", "", "", "=========", ""},
                                   "bus-stop 30 0 2.2 180 name 시청|City_Hall\n"
                                   "bus-stop 10 0 2.2 180 name 광화문\n"
                                   "bus-stop 20 0 7.8 0 name 종로|Jongno\n"
                                   "bus-stop 20 0 20 0 name 먼곳|Far\n");
  const std::optional<TrafficLane> route = BusRoute(layout);
  ASSERT_TRUE(route);
  std::vector<std::pair<Vec3, bool>> nodes;
  for (const LaneNode& node : route->nodes) nodes.emplace_back(node.position, node.stop);
  // Each stop is eased into from a node 8 units before it.
  EXPECT_THAT(nodes,
              testing::ElementsAre(std::pair(Vec3(30, 0, 3.75f), true), std::pair(Vec3(41.25f, 0, 3.75f), false),
                                   std::pair(Vec3(41.25f, 0, 6.25f), false), std::pair(Vec3(28, 0, 6.25f), false),
                                   std::pair(Vec3(20, 0, 6.25f), true), std::pair(Vec3(-1.25f, 0, 6.25f), false),
                                   std::pair(Vec3(-1.25f, 0, 3.75f), false), std::pair(Vec3(2, 0, 3.75f), false),
                                   std::pair(Vec3(10, 0, 3.75f), true), std::pair(Vec3(22, 0, 3.75f), false)));

  const BusStopNames names = NamesOfStop(layout.PlacesOf(place_kind::kBusStop)[0]);
  EXPECT_EQ(names.korean, "시청");
  EXPECT_EQ(names.english, "City Hall");
  EXPECT_EQ(NamesOfStop(layout.PlacesOf(place_kind::kBusStop)[1]).english, "광화문");  // Without an English name.
  EXPECT_FALSE(BusRoute(Layout({"========="})));
}

TEST(TrafficLanes, SeoulAndBusanHaveABusThroughTheirStopsAndMyeongdongNone) {
  for (const char* zone : {"seoul", "busan"}) {
    const ZoneLayout& layout = *ZoneLayout::Find(zone);
    const std::optional<TrafficLane> route = BusRoute(layout);
    ASSERT_TRUE(route) << zone;
    const auto stops = std::ranges::count_if(route->nodes, &LaneNode::stop);
    EXPECT_EQ(stops, std::ssize(layout.PlacesOf(place_kind::kBusStop))) << zone;
    // A player at the shelter is within 3 units of the bus standing at it.
    for (const Place& stop : layout.PlacesOf(place_kind::kBusStop)) {
      const auto beside = std::ranges::find_if(route->nodes, [&](const LaneNode& node) {
        return node.stop && glm::distance(node.position, stop.position) < 3;
      });
      EXPECT_NE(beside, route->nodes.end()) << stop.name;
    }
  }
  EXPECT_FALSE(BusRoute(*ZoneLayout::Find("myeongdong")));
}

}  // namespace
}  // namespace vorn
