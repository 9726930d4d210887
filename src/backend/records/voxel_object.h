#pragma once

#include "core/xyz.h"

namespace vorn {

/// A building that a player made. Its document, mesh and picture are files of their own.
struct VornVoxelObjectData {
  std::string _id;
  std::string ownerId;
  std::string name;
  XYZ position;
  XYZW rotation;
  XYZ scale;
  bool approved = false;  ///< Only approved buildings can be placed.
  bool published = false;
  std::string babylonDataAssetId;  ///< Its GLB export.
  JSON_FIELDS(_id, ownerId, name, position, rotation, scale, approved, published, babylonDataAssetId)

  /// The record of a building that another player is seen to place. The caller fills in the pose.
  static VornVoxelObjectData Approved(std::string id, std::string ownerId, std::string name);

  std::string OriginaldDataUrl() const;
  std::string OptimizedDataUrl() const;
  std::string ThumbnailUrl() const;
};

struct VornVoxelObjectDataArray {
  std::string zoneId;
  std::vector<VornVoxelObjectData> data;
  JSON_FIELDS(zoneId, data)
};

/// The back end calls a like a visit.
struct LikeCount {
  int32_t count = 0;
  bool userVisited = false;
  JSON_FIELDS(count, userVisited)
};

}  // namespace vorn
