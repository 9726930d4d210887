/*
 * Arithmetic of node paths without any scene state: speed classes from a table of bands, sampled
 * curves, and the point comparison by which the driver recognises nodes.
 */
#include "living/traffic/car_route.h"

#include <array>

namespace vorn::car_route {
namespace {

struct Band {
  float from;
  SpeedClass build, recalculation;
};

// Lowest first; a mean speed takes the last band that it reaches.
constexpr float kNoBand = 0;
// The order matters, because ClassOf keeps the last band whose lower bound is met.
const std::array kBands = {
    Band{kNoBand, {30.0f, 0.35f}, {30.0f, 0.35f}}, Band{12, {}, {}},
    Band{20, {100.0f, 0.95f}, {100.0f, 0.95f}},    Band{50, {120.0f, 1.35f}, {120.0f, 1.55f}},
    Band{100, {150.0f, 1.55f}, {150.0f, 1.95f}},   Band{200, {250.0f, 2.75f}, {250.0f, 2.75f}},
    Band{300, {350.0f, 2.5f}, {350.0f, 2.5f}},
};

}  // namespace

SpeedClass ClassOf(float meanSpeed, Moment moment) {
  const Band* taken = &kBands.front();
  // A mean of 60 passes 0, 12, 20 and 50 and takes the band from 50: threshold 1.35 for a build,
  // 1.55 for a recalculation.
  for (const Band& band : kBands) {
    if (meanSpeed >= band.from) taken = &band;
  }
  return moment == Moment::Build ? taken->build : taken->recalculation;
}

void AppendCurve(Vec3 start, Vec3 control, Vec3 end, int count, std::vector<Vec3>& points) {
  const int n = std::max(count, 2);
  for (int j = 0; j < n; ++j) {
    const float t = static_cast<float>(j) / static_cast<float>(n - 1);
    // The last point is copied, not computed, so that rounding cannot keep Same from matching it
    // with the node's CurveEndPoint.
    points.push_back(j == n - 1 ? end : (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end);
  }
}

Vec3 CurveEnd(Vec3 node, Vec3 neighbour, float distance) {
  const Vec3 toward = neighbour - node;
  const float length = glm::length(toward);
  // With a distance of zero or more, this also catches a neighbour in the node's own place, before
  // the division by length.
  return length <= distance ? neighbour : node + toward / length * distance;
}

bool Same(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace vorn::car_route
