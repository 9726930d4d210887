#pragma once

#include <vector>

#include "content/zones/zone_layout.h"

namespace vorn {

/// A node of a traffic lane: where it stands, the speed towards it, and whether the lane curves round it.
struct LaneNode {
  Vec3 position;
  float speed = 0;
  bool curve = false;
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

  std::vector<LaneNode> nodes;
};

/// A lane for each straight run of three or more avenue or street tiles (`=` `+`) along a row or a column of the map,
/// rows first, south to north and west to east. A run with an avenue tile in it is driven at the avenue's speed.
std::vector<TrafficLane> TrafficLanes(const ZoneLayout& layout);

}  // namespace vorn
