#pragma once

#include "content/city/scenery_kit.h"
#include "map/tile_resource_utility.h"

namespace vorn {

/// The sides of a tile, a bit each. A quarter turn about y moves each bit up by one.
enum Sides : unsigned { kNorth = 1, kEast = 2, kSouth = 4, kWest = 8, kAllSides = 15 };

/// From a road's middle line to its kerb.
inline constexpr float kRoadHalfWidth = 1.5f;

/// Where the unturned tile's road, path or deck leaves it; of a quay, where the land lies. An outer corner's land lies
/// between the two.
unsigned SidesOf(TileKind kind);
/// Made when first asked for, and then kept. Land and decks lie at y = 0.
const SceneryModel& TileModel(TileKind kind);
/// A flat square in the kind's minimap colour.
MeshPtr MinimapTileMesh(TileKind kind);

}  // namespace vorn
