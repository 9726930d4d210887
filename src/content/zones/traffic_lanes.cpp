#include "content/zones/traffic_lanes.h"

#include "content/zones/zone_plan.h"

#include <algorithm>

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

BusStopNames NamesOfStop(const Place& stop) {
  std::string korean = stop.name, english;
  if (const size_t bar = korean.find('|'); bar != std::string::npos) {
    english = korean.substr(bar + 1);
    korean.resize(bar);
  }
  std::ranges::replace(korean, '_', ' ');
  std::ranges::replace(english, '_', ' ');
  return {korean, english.empty() ? korean : english};
}

namespace {

/// Where a stop falls on one straight side of a loop, from `from` to `to`: the distance along it, if within reach and
/// clear of the turns at its ends.
std::optional<float> AlongSide(Vec3 stop, Vec3 from, Vec3 to) {
  const float length = glm::distance(from, to);
  const Vec3 direction = (to - from) / length;
  const float along = glm::dot(stop - from, direction);
  const float off = glm::length(stop - from - direction * along);
  const float clear = 2 * TrafficLane::kTurnDistance;
  if (off > TrafficLane::kStopReach || along < clear || along > length - clear) return std::nullopt;
  return along;
}

}  // namespace

std::optional<TrafficLane> BusRoute(const ZoneLayout& layout) {
  const std::vector<Place> stops = layout.PlacesOf(place_kind::kBusStop);
  if (stops.empty()) return std::nullopt;
  // The loops' corners: 1 and 4 end the outward side, 2 and 3 the way back.
  std::optional<TrafficLane> best;
  float nearest = 0;
  for (const TrafficLane& lane : TrafficLanes(layout)) {
    const Vec3 from = lane.nodes[4].position, to = lane.nodes[1].position;
    if (!AlongSide(stops[0].position, from, to)) continue;
    const Vec3 direction = glm::normalize(to - from);
    const Vec3 offset = stops[0].position - from;
    const float off = glm::length(offset - direction * glm::dot(offset, direction));
    if (!best || off < nearest) best = lane, nearest = off;
  }
  if (!best) return std::nullopt;

  const std::vector<LaneNode> corners = best->nodes;
  const float speed = corners[1].speed;
  std::vector<std::pair<float, LaneNode>> outward, back;
  for (const Place& stop : stops) {
    const Vec3 from = corners[4].position, to = corners[1].position;
    if (const auto along = AlongSide(stop.position, from, to)) {
      outward.push_back({*along, {from + glm::normalize(to - from) * *along, speed, false, true}});
    } else if (const auto backAlong = AlongSide(stop.position, corners[2].position, corners[3].position)) {
      const Vec3 start = corners[2].position, direction = glm::normalize(corners[3].position - start);
      back.push_back({*backAlong, {start + direction * *backAlong, speed, false, true}});
    }
  }
  std::ranges::sort(outward, {}, &std::pair<float, LaneNode>::first);
  std::ranges::sort(back, {}, &std::pair<float, LaneNode>::first);
  // From the first stop onward, round the loop, and back to it.
  const auto first = std::ranges::find_if(outward, [&](const auto& entry) {
    return glm::distance(entry.second.position, stops[0].position) <= TrafficLane::kStopReach;
  });
  TrafficLane route;
  for (auto it = first; it != outward.end(); ++it) route.nodes.push_back(it->second);
  route.nodes.insert(route.nodes.end(), {corners[1], corners[2]});
  for (const auto& [along, node] : back) route.nodes.push_back(node);
  route.nodes.insert(route.nodes.end(), {corners[3], corners[4]});
  for (auto it = outward.begin(); it != first; ++it) route.nodes.push_back(it->second);
  // The bus eases in over the last stretch before each stop, from a node of its own, and not over the whole way from
  // the node before, which would have it crawl along most of a long street. The first stop's comes at the loop's end.
  std::vector<LaneNode> eased;
  for (size_t i = 0; i < route.nodes.size(); ++i) {
    const LaneNode& node = route.nodes[i];
    const LaneNode& next = route.nodes[(i + 1) % route.nodes.size()];
    eased.push_back(node);
    if (next.stop && glm::distance(node.position, next.position) > TrafficLane::kStopApproach + 1) {
      eased.push_back(
          {next.position - glm::normalize(next.position - node.position) * TrafficLane::kStopApproach, speed});
    }
  }
  route.nodes = std::move(eased);
  return route;
}

}  // namespace vorn
