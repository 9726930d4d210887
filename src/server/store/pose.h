#pragma once

#include "core/xyz.h"

namespace vorn {

/// Where a building stands. Every record that carries a pose has these keys, so ReadJson lays a stored one over it.
struct BuildingPose {
  /// A missing key keeps its default. Refuses numbers that no scene could hold.
  static BuildingPose From(const Json& record);

  XYZ position;
  XYZW rotation{0, 0, 0, 1};
  XYZ scale{1, 1, 1};
  JSON_FIELDS(position, rotation, scale)
};

}  // namespace vorn
