/*
 * Fits four walls to the zone when the map loader signals its size, moving each wall's centre by
 * half of what its length gains.
 */
#include "map/wall_composer.h"

#include "map/map_loader.h"

namespace vorn {

void WallComposer::OnStart() { MapLoader::Inst()->OnZoneSize.Connect(*this, &WallComposer::SetWallSize); }

void WallComposer::SetWallSize(int x, int y) {
  const auto stretch = [](Object& wall, Vec3 along, Vec3 across) {
    wall.SetLocalScale(wall.LocalScale() + along);
    wall.SetLocalPosition(wall.LocalPosition() + along * 0.5f + across);
  };
  const Vec3 width(x, 0, 0), depth(0, 0, y);
  stretch(*wallPrefab[0], width, {});
  stretch(*wallPrefab[1], width, depth);
  // A y of 10 adds 10 to this wall's z scale and 5 to its z position.
  stretch(*wallPrefab[2], depth, {});
  stretch(*wallPrefab[3], depth, width);
}

}  // namespace vorn
