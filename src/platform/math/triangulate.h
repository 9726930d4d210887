#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/math/math.h"

namespace vorn {

/// Two indices into a list of points.
using Border = std::pair<int, int>;

/// Cuts the area inside `borders`, by the even-odd rule, into triangles that use every point and no other.
/// The borders form closed rings, which may touch at a shared point. Points are distinct, and the result is exact while
/// they lie within 4096 of each other. Gives three indices a triangle, counter-clockwise; none when borders cross.
std::vector<int> Triangulate(std::span<const Vec2i> points, std::span<const Border> borders);

}  // namespace vorn
