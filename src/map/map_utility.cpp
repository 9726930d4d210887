/*
 * Converts between world positions, tiles, sections and blocks, works out how the window of
 * sections changes, and finds or makes the scene's holder objects. A position becomes a tile by a
 * shift of half a tile and a division, and a tile becomes a section by a second division and a
 * clamp. Holders are made from the top down, from root to section to kind of content, and a null
 * zone gives null all the way. Only the root holder is remembered between calls.
 */
#include "map/map_utility.h"

#include "core/language.h"
#include "map/map_objects.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

constexpr Vec3 kHalfTile{MapUtility::tileRadius, 0, MapUtility::tileRadius};

/// Toward zero. A position that no int could hold, which a peer may send, lands far outside every zone.
int Truncate(float value) {
  constexpr float kFar = 1e6f;
  // NaN fails the comparison and becomes -kFar. Calling std::min first would not do, as it would
  // hand NaN on to the cast.
  return static_cast<int>(value > -kFar ? std::min(value, kFar) : -kFar);
}

Vec2i SectionLengths(const VornZoneData& zone) { return {zone.xSectionLength, zone.ySectionLength}; }
Vec2i LastSection(const VornZoneData& zone) { return {zone.GetXSectionCount() - 1, zone.GetYSectionCount() - 1}; }

/// From the centre of the first of that many tiles to the middle of them all.
Vec3 ToMiddle(Vec2i tiles) { return MapUtility::GetTilePosition(tiles) / 2.0f - kHalfTile; }

/// Both corners belong to it.
struct Window {
  // Cut off at the zone's edges: round the corner section (0, 0) it holds at most 2 x 2 sections.
  Window(Vec2i section, const VornZoneData& zone)
      : min(glm::max(section - 1, 0)), max(glm::min(section + 1, LastSection(zone))) {}

  /// What `other` lacks, column by column: first the whole columns, then the ends of the shared ones.
  std::vector<Vec2i> Without(const Window& other) const {
    // For a step from (5, 5) to (6, 6), the new column gives (7, 5), (7, 6) and (7, 7), and then
    // the shared columns give (5, 7) and (6, 7).
    std::vector<Vec2i> columns, ends;
    for (int x = min.x; x <= max.x; ++x) {
      for (int y = min.y; y <= max.y; ++y) {
        if (x < other.min.x || x > other.max.x) {
          columns.emplace_back(x, y);
        } else if (y < other.min.y || y > other.max.y) {
          ends.emplace_back(x, y);
        }
      }
    }
    columns.insert(columns.end(), ends.begin(), ends.end());
    return columns;
  }

  Vec2i min, max;
};

Ref<Object> ChildOf(Ref<Object> holder, const std::string& name, Vec3 localPosition = {}) {
  if (!holder) return nullptr;
  // Looking first makes repeated calls share one holder. `localPosition` counts only for a new
  // one.
  const Ref<Object> child = holder->FindChild(name);
  return child ? child : Ref<Object>(holder->AddChild(name, localPosition));
}

}  // namespace

Vec2i MapUtility::GetTileIndexByPosition(Vec3 position) {
  // The shift puts the border midway between two centres: x = 7.4 is tile 1, and 7.5 is tile 2.
  // Below zero the rounding widens tile 0, so -7.4 still gives 0.
  const Vec3 tiles = (position + kHalfTile) / tileDiameter;
  return {Truncate(tiles.x), Truncate(tiles.z)};
}

Vec3 MapUtility::GetZoneCenterPosition(const VornZoneData& zone) {
  return ToMiddle({zone.xZoneLength, zone.yZoneLength});
}

bool MapUtility::HasSection(Vec2i section, const VornZoneData& zone) {
  const Vec2i last = LastSection(zone);
  return section.x >= 0 && section.y >= 0 && section.x <= last.x && section.y <= last.y;
}

Vec2i MapUtility::GetSectionIndexByPosition(Vec3 position, const VornZoneData& zone) {
  // The lower bound of 1 keeps a zone with a section length of zero from dividing by zero.
  const Vec2i section = GetTileIndexByPosition(position) / glm::max(SectionLengths(zone), 1);
  // The maximum comes last, so a zone without sections, whose last index is -1, gives 0.
  return glm::max(glm::min(section, LastSection(zone)), 0);
}

int MapUtility::Get1DSectionIndexByPosition(Vec3 position, const VornZoneData& zone) {
  return zone.GetSectionIndex(GetSectionIndexByPosition(position, zone));
}

Vec3 MapUtility::GetSectionOffsetPosition(Vec2i section, const VornZoneData& zone) {
  return GetTilePosition(section * SectionLengths(zone));
}

Vec3 MapUtility::GetSectionCenterPositionBySectionIndex(Vec2i section, const VornZoneData& zone) {
  // With 10 tiles to a side, section (1, 0) starts at x = 50 and has its middle at 50 + 22.5 =
  // 72.5, halfway between the centres at 50 and 95.
  return GetSectionOffsetPosition(section, zone) + ToMiddle(SectionLengths(zone));
}

Vec2i MapUtility::GetBlockIndexInSectionByPosition(Vec3 position, Vec2i section, const VornZoneData& zone) {
  // Not clamped, so a position outside the section can give an index outside it.
  return GetTileIndexByPosition(position - GetSectionOffsetPosition(section, zone));
}

int MapUtility::Get1DBlockIndexInSectionByPosition(Vec3 position, Vec2i section, const VornZoneData& zone) {
  const Vec2i block = GetBlockIndexInSectionByPosition(position, section, zone);
  // Widened because a far position times the row length can exceed an int.
  return static_cast<int>(block.x + int64_t{block.y} * zone.xSectionLength);
}

std::vector<Vec2i> MapUtility::GetNearBySectionsIndex(Vec2i section, const VornZoneData& zone) {
  const Window window(section, zone);
  std::vector<Vec2i> sections;
  for (int y = window.min.y; y <= window.max.y; ++y) {
    for (int x = window.min.x; x <= window.max.x; ++x) sections.emplace_back(x, y);
  }
  return sections;
}

std::optional<Vector2Int2D> MapUtility::GetUpdatedSectionIndexes(Vec2i previous, Vec2i current,
                                                                 const VornZoneData& zone) {
  if (previous == current) {
    Log::Info("어느경우에?");
    return {};
  }
  const Vec2i step = glm::abs(current - previous);
  // The two windows may overlap here: from (5, 5) to (7, 5), column 6 is in both lists. A caller
  // must expect sections that are both entering and leaving.
  if (step.x > 1 || step.y > 1) {
    return Vector2Int2D{GetNearBySectionsIndex(current, zone), GetNearBySectionsIndex(previous, zone)};
  }
  const Window before(previous, zone), after(current, zone);
  return Vector2Int2D{after.Without(before), before.Without(after)};
}

std::string_view MapUtility::GetStreetSuffix(int number) {
  return number == 1 ? "st" : number == 2 ? "nd" : number == 3 ? "rd" : "th";
}

std::string MapUtility::MakeUIAddressbyIndex(Vec2i tile, const VornZoneData& zone) {
  if (!Language::IsEnglish()) return fmt::format("{} {}길 {}번지", zone.displayName, tile.y, tile.x);
  // The tile's y is the street and its x the number: (12, 3) reads "12, 3rd Street".
  return fmt::format("{}, {}{} Street, {}", tile.x, tile.y, GetStreetSuffix(tile.y), zone.GetDisplayName());
}

std::string MapUtility::MakeUIAddress(const VornTile& tile, const VornZoneData& zone) {
  return MakeUIAddressbyIndex(GetTileIndexByPosition(tile.object.Position()), zone);
}

Ref<Object> MapUtility::GetSectionsRootHierarchy(const VornZoneData* loadedZone) {
  constexpr const char* kName = "[VornSections]";
  static Ref<Object> vornSectionsRoot;
  if (!loadedZone) return nullptr;
  // A root already in the scene is taken over before a new one is made. It is moved to the zone's
  // centre only at this point, not on later calls.
  if (!vornSectionsRoot) {
    vornSectionsRoot = Object::Find(kName);
    if (!vornSectionsRoot) vornSectionsRoot = Object::Create(kName);
    vornSectionsRoot->SetPosition(GetZoneCenterPosition(*loadedZone));
  }
  return vornSectionsRoot;
}

Ref<Object> MapUtility::GetSectionRootHierarchy(Vec2i section, const VornZoneData* loadedZone) {
  const Ref<Object> root = GetSectionsRootHierarchy(loadedZone);
  if (!root) return nullptr;
  // The centre is a world position, while children are placed relative to the root.
  return ChildOf(root, fmt::format("({}, {})", section.x, section.y),
                 root->ToLocal(GetSectionCenterPositionBySectionIndex(section, *loadedZone)));
}

Ref<Object> MapUtility::GetBlocksRootHierarchy(Vec2i section, const VornZoneData* loadedZone) {
  return ChildOf(GetSectionRootHierarchy(section, loadedZone), "Blocks");
}

Ref<Object> MapUtility::GetStaticsRootHierarchy(Vec2i section, const VornZoneData* loadedZone) {
  return ChildOf(GetSectionRootHierarchy(section, loadedZone), "Statics");
}

// Like the two above, makes the root and the section's holder on the way if they are not there
// yet.
Ref<Object> MapUtility::GetVoxelsRootHierarchy(Vec2i section, const VornZoneData* loadedZone) {
  return ChildOf(GetSectionRootHierarchy(section, loadedZone), "Voxels");
}

}  // namespace vorn
