#pragma once

#include <vector>

#include "content/zones/zone_layout.h"

namespace vorn {

/// A node of a traffic lane: where it stands, the speed towards it, and whether the lane curves round it.
struct LaneNode {
  Vec3 position;
  float speed = 0;
  bool curve = false;
  /// A bus stop: the bus eases in, waits and eases out.
  bool stop = false;
};

/// A loop for one car: from halfway along the right-hand side of a straight road, round at its far end, back along the
/// other side and round again.
struct TrafficLane {
  /// How far a curve node's curve starts before it and ends after it.
  static constexpr float kTurnDistance = 1.25f;
  /// From the road's middle to a lane's.
  static constexpr float kLaneOffset = 1.25f;
  static constexpr float kAvenueSpeed = 9;
  static constexpr float kStreetSpeed = 6;
  static constexpr float kTurningSpeed = 4;
  /// How far from a lane a stop may stand, and how long the bus waits at it.
  static constexpr float kStopReach = 4;
  static constexpr float kStopSeconds = 8;
  /// How far before a stop the bus begins to ease in.
  static constexpr float kStopApproach = 8;

  std::vector<LaneNode> nodes;
};

/// A bus stop's two names, from its place's name.
struct BusStopNames {
  std::string korean, english;
};
BusStopNames NamesOfStop(const Place& stop);

/// A lane for each straight run of three or more avenue or street tiles (`=` `+`) along a row or a column of the map,
/// rows first, south to north and west to east. A run with an avenue tile in it is driven at the avenue's speed.
std::vector<TrafficLane> TrafficLanes(const ZoneLayout& layout);

/// The bus's loop: the lane whose outward side passes nearest the zone's first bus stop, starting at that stop and
/// stopping beside each stop within reach of either side, with a node kStopApproach before each from which it eases
/// in. None without a stop or a lane.
std::optional<TrafficLane> BusRoute(const ZoneLayout& layout);

}  // namespace vorn
