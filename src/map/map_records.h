#pragma once

#include <optional>

#include "backend/records/voxel_object.h"
#include "backend/records/zone.h"

namespace vorn {

/// The ground of one block.
struct VornBlockData {
  Vec3 position;  ///< The tile's centre in the world.
  Quat rotation;
  uint8_t resourceKind = 0;  ///< A TileKind.

  bool operator==(const VornBlockData&) const = default;
};

/// One fixed prop.
struct VornStaticData {
  Vec3 position;  ///< From its section's centre.
  Quat rotation;
  Vec3 scale{1};
  std::string resourcePath;  ///< The key of its template and of its pool.

  bool operator==(const VornStaticData&) const = default;
};

struct VornSection {
  /// Whether there is a sound record and rental information for each of its blocks.
  bool CanBeBuilt(const VornZoneData& zone) const;

  VornSectionData data;
  /// Both in block order, and empty until they arrive.
  std::vector<VornBlockData> vornBlocksDataArr;
  std::vector<VornBlockInfo> vornBlockInfoArr;
  std::vector<VornStaticData> vornStaticDataList;
  std::vector<VornVoxelObjectData> vornVoxelDataList;
};

struct VornZone {
  /// With an empty section in every place. Nothing for a zone without a whole section, or too large to be one.
  static std::optional<VornZone> From(VornZoneData data);
  /// Null outside the zone.
  VornSection* FindSection(Vec2i index);

  VornZoneData data;
  std::vector<VornSection> sectionArr;  ///< By VornZoneData::GetSectionIndex.
};

struct VoxelListData {
  std::vector<VornVoxelObjectData> voxelListData;
};

/// The buildings of a whole zone.
struct VornSectionAllVoxelData {
  std::vector<VoxelListData> voxelDataList;  ///< By VornZoneData::GetSectionIndex.
};

/// The low four bits name directions; the high four mark each as present.
enum class RoadWorldDirection : int32_t {
  WORLD_RIGHT = 1,
  WORLD_LEFT = 2,
  WORLD_FRONT = 4,
  WORLD_BACK = 8,
  WORLD_ALL = 15,
  WORLD_RIGHT_EXIST = 17,
  WORLD_LEFT_EXIST = 34,
  WORLD_FRONT_EXIST = 68,
  WORLD_BACK_EXIST = 136,
  WORLD_ALL_EXIST = 255,
};

struct Road {
  RoadWorldDirection roadDirection{};
};

}  // namespace vorn
