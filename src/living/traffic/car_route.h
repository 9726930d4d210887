#pragma once

#include <optional>
#include <vector>

#include "platform/math/math.h"

// The arithmetic of node paths, which needs no scene.
namespace vorn::car_route {

/// How fast a vehicle turns towards its next route point and how near it must come for the point to count as reached.
/// An empty value leaves the one in force.
struct SpeedClass {
  std::optional<float> rotationSpeed;
  std::optional<float> threshold;
};

/// When the class is taken: the path build before the first frame, or a recalculation, whose thresholds differ.
enum class Moment { Build, Recalculation };

/// The class of a path whose nodes' mean speed is `meanSpeed`. The band from 12 to 20 sets nothing.
SpeedClass ClassOf(float meanSpeed, Moment moment);

/// Appends `count` points of the quadratic curve from `start` to `end` bent towards `control`: the first is `start`,
/// the last exactly `end`. A count below 2 counts as 2.
void AppendCurve(Vec3 start, Vec3 control, Vec3 end, int count, std::vector<Vec3>& points);

/// Where a curve node's curve starts or ends: `distance` from the node towards its neighbour, or the neighbour itself
/// when that is nearer.
Vec3 CurveEnd(Vec3 node, Vec3 neighbour, float distance);

/// Whether two points are the same for the path (their squared difference below 1e-10).
bool Same(Vec3 a, Vec3 b);

}  // namespace vorn::car_route
