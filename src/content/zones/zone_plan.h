#pragma once

#include "content/zones/zone_layout.h"
#include "map/tile_resource_utility.h"

namespace vorn {

struct Ground {
  Quat Rotation() const { return Euler(0, 90.0f * quarterTurns, 0); }

  TileKind kind = TileKind::Paving;
  int quarterTurns = 0;
};

/// A step north, east, south and west: the order of the bits of Sides.
inline constexpr Vec2i kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

/// The tile that a letter of the map stands for, turned to meet its neighbours. Throws std::invalid_argument for a
/// letter that the legend lacks.
Ground GroundAt(const ZoneLayout& layout, Vec2i tile);
/// The sides on which the neighbour has one of the letters.
unsigned SidesToward(const ZoneLayout& layout, Vec2i tile, std::string_view letters);

/// Every fixed prop, with its key for a kind: those that the layout places, those that its letters stand for, and the
/// country beyond its edges. The same each time.
std::vector<Place> PropsOf(const ZoneLayout& layout);

inline bool HasLetter(std::string_view group, char letter) { return group.find(letter) != group.npos; }

namespace letters {
inline constexpr std::string_view kRoads = "=+-B";
inline constexpr std::string_view kWaters = "~wBFP";
inline constexpr std::string_view kSands = "sb";
}  // namespace letters

}  // namespace vorn
