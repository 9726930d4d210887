#include "content/zones/traffic_lanes.h"

#include "content/zones/zone_plan.h"

namespace vorn {
namespace {

constexpr std::string_view kCarRoads = "=+";
constexpr int kShortestRun = 3;
constexpr float kTile = 5;

/// The loop of a run from tile `from` to tile `to`, stepping `along` (east or north).
TrafficLane Loop(Vec2i from, Vec2i to, Vec2i along, bool avenue) {
  const auto world = [](Vec2 tile) { return Vec3(tile.x * kTile, 0, tile.y * kTile); };
  const Vec2 forward(along), right(along.y, -along.x);
  const Vec2 start(from), end(to);
  const float speed = avenue ? TrafficLane::kAvenueSpeed : TrafficLane::kStreetSpeed;
  const float reach = TrafficLane::kLaneOffset / kTile, side = TrafficLane::kLaneOffset / kTile;
  TrafficLane lane;
  // The car starts halfway along, so that no curve ends on a node.
  lane.nodes = {
      {world((start + end) * 0.5f + right * side), speed, false},
      {world(end + forward * reach + right * side), speed, true},
      {world(end + forward * reach - right * side), TrafficLane::kTurningSpeed, true},
      {world(start - forward * reach - right * side), speed, true},
      {world(start - forward * reach + right * side), TrafficLane::kTurningSpeed, true},
  };
  return lane;
}

}  // namespace

std::vector<TrafficLane> TrafficLanes(const ZoneLayout& layout) {
  std::vector<TrafficLane> lanes;
  const int height = static_cast<int>(layout.rows.size());
  int width = 0;
  for (const std::string& row : layout.rows) width = std::max(width, static_cast<int>(row.size()));
  // Rows, then columns: each a line of tiles from its first, stepping along.
  for (const bool rows : {true, false}) {
    const Vec2i along = rows ? Vec2i(1, 0) : Vec2i(0, 1);
    for (int line = 0; line < (rows ? height : width); ++line) {
      const int length = rows ? width : height;
      for (int i = 0; i < length;) {
        const auto tileAt = [&](int at) { return rows ? Vec2i(at, line) : Vec2i(line, at); };
        const auto isRoad = [&](int at) {
          return layout.Contains(tileAt(at)) && HasLetter(kCarRoads, layout.At(tileAt(at)));
        };
        if (!isRoad(i)) {
          ++i;
          continue;
        }
        int last = i;
        bool avenue = false;
        while (last + 1 < length && isRoad(last + 1)) ++last;
        for (int at = i; at <= last; ++at) avenue |= layout.At(tileAt(at)) == '=';
        if (last - i + 1 >= kShortestRun) lanes.push_back(Loop(tileAt(i), tileAt(last), along, avenue));
        i = last + 1;
      }
    }
  }
  return lanes;
}

}  // namespace vorn
