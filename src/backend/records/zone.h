#pragma once

#include "core/xyz.h"

namespace vorn {

/// Lengths are in tiles; their y is the world's z.
struct VornZoneData {
  std::string _id;
  std::string name;         ///< "seoul", "myeongdong" or "busan".
  std::string displayName;  ///< In Korean.
  int32_t xZoneLength = 0;
  int32_t yZoneLength = 0;
  int32_t xSectionLength = 0;
  int32_t ySectionLength = 0;
  std::string map;
  JSON_FIELDS(_id, name, displayName, xZoneLength, yZoneLength, xSectionLength, ySectionLength, map)

  /// Whole sections only, and none when a section has no size.
  int GetXSectionCount() const { return xSectionLength > 0 ? xZoneLength / xSectionLength : 0; }
  int GetYSectionCount() const { return ySectionLength > 0 ? yZoneLength / ySectionLength : 0; }
  int GetSectionIndex(Vec2i section) const { return section.x + section.y * GetXSectionCount(); }
  /// In the player's language.
  std::string GetDisplayName() const;
};

struct VornZoneSpawnPosition {
  std::string _id;
  std::string zoneId;
  float x = 0, y = 0, z = 0;
  std::string updated_at;
  JSON_FIELDS(_id, zoneId, x, y, z, updated_at)
};

struct VornSectionData {
  std::string _id;
  int32_t xIndex = 0;
  int32_t yIndex = 0;
  std::string zoneId;
  std::string blocks;   ///< The address of its block file.
  std::string statics;  ///< The address of its file of props; may be empty.
  JSON_FIELDS(_id, xIndex, yIndex, zoneId, blocks, statics)
};

struct VornBlockInfo {
  std::string _id;
  std::string sectionId;
  int32_t index = 0;
  bool rentableBlock = false;
  JSON_FIELDS(_id, sectionId, index, rentableBlock)
};

struct VornBlockInfoArray {
  std::vector<VornBlockInfo> vornBlockInfoArr;  ///< In block order.
  JSON_FIELDS(vornBlockInfoArr)
};

struct VornBlockPrice {
  std::string _id;
  std::string adminid;
  std::string blockInformationId;
  double amount = 0;
  std::string description;
  std::string customMessage;
  JSON_FIELDS(_id, adminid, blockInformationId, amount, description, customMessage)
};

struct VornStaticObjectData {
  std::string zoneId;
  XYZ position;
  XYZW rotation;
  XYZ scale;
  std::string resourcePath;
  JSON_FIELDS(zoneId, position, rotation, scale, resourcePath)
};

struct VornStaticObjectDataArray {
  std::string zoneId;
  std::vector<VornStaticObjectData> data;
  JSON_FIELDS(zoneId, data)
};

/// A prop that moves.
struct VornDynamicObjectData {
  XYZ position;
  XYZW rotation;
  XYZ scale;
  std::string resourcePath;
  JSON_FIELDS(position, rotation, scale, resourcePath)
};

}  // namespace vorn
