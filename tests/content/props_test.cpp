/*
 * Looks up each prop's model by its key and checks that one of its obstacles contains a point
 * where the prop looks solid.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "content/city/props.h"

namespace vorn {
namespace {

/// A point inside the prop's body, in its own space, at a walker's knee or higher.
struct SolidSpot {
  std::string_view key;
  Vec3 point;
};

TEST(Props, WhatLooksSolidStopsAWalker) {
  // Several spots on one prop probe its shape. The fountain's ring is tried along x and z at 1.05
  // and on the diagonal, where 0.74 on both axes is also about 1.05 from the middle, so a ring
  // that blocks along the axes alone fails. The circus tent's 1.55 and 1.1 work the same way.
  constexpr SolidSpot kSpots[] = {
      {"bench", {0.3f, 0.1f, 0}},
      {"bus-shelter", {0.7f, 0.5f, 0.2f}},
      {"street-lamp", {0, 0.8f, 0}},
      {"park-lamp", {0, 0.8f, 0}},
      {"traffic-light", {0, 0.8f, 0}},
      {"post-box", {0, 0.2f, 0}},
      {"vending-machine-0", {0.15f, 0.3f, 0.1f}},
      {"cafe-table-0", {0, 0.2f, 0}},
      {"stall-0", {0.5f, 0.2f, 0.2f}},
      {"parked-car-0", {0.25f, 0.3f, 0.6f}},
      {"fountain", {1.05f, 0.1f, 0}},
      {"fountain", {0, 0.1f, -1.05f}},
      {"fountain", {0.74f, 0.1f, 0.74f}},
      {"fountain", {0, 0.3f, 0}},
      {"planter-0", {0.4f, 0.1f, 0}},
      {"hedge", {0.9f, 0.2f, 0}},
      {"city-letters-0", {0.8f, 0.5f, 0}},
      {"tree-0", {0, 0.5f, 0}},
      {"cherry-0", {0, 0.5f, 0}},
      {"pine", {0, 0.5f, 0}},
      {"palm", {0, 0.5f, 0}},
      {"pagoda", {0, 0.5f, 0}},
      {"circus-tent-0", {1.55f, 0.5f, 0}},
      {"circus-tent-0", {0, 0.5f, 1.55f}},
      {"circus-tent-0", {1.1f, 0.5f, 1.1f}},
      {"garland-0", {3.5f, 1, 0}},
      {"parasol-0", {0, 0.4f, 0}},
      {"parasol-0", {0.35f, 0.05f, 0.1f}},
      {"sandcastle", {0, 0.25f, 0}},
      {"sandcastle", {0.22f, 0.15f, 0.22f}},
      {"sandcastle", {0, 0.1f, -0.2f}},
      {"surfboards", {0.26f, 0.4f, 0}},
      {"lifeguard-hut", {0.38f, 0.4f, 0.38f}},
      {"lighthouse", {0.6f, 1, 0}},
      {"lighthouse", {0.9f, 0.1f, 0}},
      {"rocks", {0, 0, 0}},
      {"rocks", {1, 0, 0.5f}},
  };
  for (const auto& [key, point] : kSpots) {
    // One obstacle around the point is enough. A model without obstacles fails, as any_of is false
    // for an empty list.
    EXPECT_TRUE(std::ranges::any_of(StaticPropModel(key).obstacles, [&](const Bounds& it) {
      return it.Contains(point);
    })) << fmt::format("{} at ({}, {}, {})", key, point.x, point.y, point.z);
  }
}

}  // namespace
}  // namespace vorn
