#pragma once

#include <optional>

#include "backend/records/zone.h"
#include "platform/scene/ref.h"

namespace vorn {

class Object;
class VornTile;

/// How the 3 x 3 window of sections changes.
struct Vector2Int2D {
  /// Bit 0: something enters. Bit 1: something leaves.
  int GetValueFlag() const {
    return (willLoadedSectionIndex.empty() ? 0 : 1) | (willRemovedSectionIndex.empty() ? 0 : 2);
  }

  std::vector<Vec2i> willLoadedSectionIndex;
  std::vector<Vec2i> willRemovedSectionIndex;
};

/// The grid of a zone. Tile (i, j) has its centre at (5i, 0, 5j): the y of every index runs along the world's z.
/// A block is a tile counted from its section's first.
struct MapUtility {
  static constexpr float tileRadius = 2.5f;
  static constexpr float tileDiameter = 5;

  /// Not clamped to the zone, and rounded toward zero.
  static Vec2i GetTileIndexByPosition(Vec3 position);
  static Vec3 GetTilePosition(Vec2i tile) { return tileDiameter * Vec3(tile.x, 0, tile.y); }
  static Vec3 GetBlockCenterPosition(Vec3 position) { return GetTilePosition(GetTileIndexByPosition(position)); }
  static Vec3 GetZoneCenterPosition(const VornZoneData& zone);

  static bool HasSection(Vec2i section, const VornZoneData& zone);
  /// Never leaves the zone.
  static Vec2i GetSectionIndexByPosition(Vec3 position, const VornZoneData& zone);
  static int Get1DSectionIndexByPosition(Vec3 position, const VornZoneData& zone);
  static int GetSectionIndex(Vec2i section, const VornZoneData& zone) { return zone.GetSectionIndex(section); }
  /// The centre of the section's first tile.
  static Vec3 GetSectionOffsetPosition(Vec2i section, const VornZoneData& zone);
  static Vec3 GetSectionCenterPositionBySectionIndex(Vec2i section, const VornZoneData& zone);
  static Vec2i GetBlockIndexInSectionByPosition(Vec3 position, Vec2i section, const VornZoneData& zone);
  static int Get1DBlockIndexInSectionByPosition(Vec3 position, Vec2i section, const VornZoneData& zone);

  /// The window round a section, row by row, as far as it lies in the zone.
  static std::vector<Vec2i> GetNearBySectionsIndex(Vec2i section, const VornZoneData& zone);
  /// After a jump of more than one section, both whole windows. Nothing when the section is the same.
  static std::optional<Vector2Int2D> GetUpdatedSectionIndexes(Vec2i previous, Vec2i current, const VornZoneData& zone);

  static std::string_view GetStreetSuffix(int number);
  /// In the player's language.
  static std::string MakeUIAddressbyIndex(Vec2i tile, const VornZoneData& zone);
  static std::string MakeUIAddress(const VornTile& tile, const VornZoneData& zone);

  /// Holders for the content of sections, made when first asked for. Each gives nothing without a loaded zone.
  static Ref<Object> GetSectionsRootHierarchy(const VornZoneData* loadedZone);
  static Ref<Object> GetSectionRootHierarchy(Vec2i section, const VornZoneData* loadedZone);
  static Ref<Object> GetBlocksRootHierarchy(Vec2i section, const VornZoneData* loadedZone);
  static Ref<Object> GetStaticsRootHierarchy(Vec2i section, const VornZoneData* loadedZone);
  static Ref<Object> GetVoxelsRootHierarchy(Vec2i section, const VornZoneData* loadedZone);
};

}  // namespace vorn
