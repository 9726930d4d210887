#pragma once

#include <array>
#include <string>

#include "platform/math/color.h"

namespace vorn {

/// The numbers are stored in block files.
enum class TileKind : uint8_t {
  Paving,
  Plaza,
  Grass,
  Buildable,  ///< The only land that can be rented and built on.
  Meadow,
  Footpath,
  FootpathCrossing,
  Avenue,
  AvenueCrosswalk,
  AvenueJunction,
  Street,
  StreetBend,
  StreetFork,
  StreetJunction,
  StreetCrosswalk,
  Lane,
  LaneBend,
  LaneFork,
  LaneJunction,
  LaneCrosswalk,
  LaneEnd,
  LaneBusStop,
  Water,
  Quay,
  QuayInnerCorner,
  QuayOuterCorner,
  Bridge,
  Pier,
  PierHead,
  Footbridge,
  OpenWater,
  Beach,
};
inline constexpr int kTileKindCount = 32;

/// Tables by tile kind.
struct TileResourceUtility {
  template <class T>
  using Table = std::array<T, kTileKindCount>;

  /// Resource paths of templates. Three kinds have no minimap template of their own, and name their ground template.
  static const Table<std::string> tileKind;
  static const Table<std::string> minimapTileKind;
  static const Table<Color> minimapColor;
};

}  // namespace vorn
