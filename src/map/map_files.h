#pragma once

#include "map/map_records.h"
#include "platform/storage/bytes.h"

// A section's two files. Neither has a header or a count, and every number is little-endian.
namespace vorn {

/// A record a block, row after row: position (3 floats), rotation (4 floats), tile kind (1 byte).
struct VornBlocksFile {
  static constexpr size_t kRecordBytes = 29;

  /// Ignores bytes after the last whole record. VornSection::CanBeBuilt judges the values.
  static std::vector<VornBlockData> DerializeData(ByteSpan bytes);
  static Bytes SerializeData(std::span<const VornBlockData> blocks);
};

/// A record a prop: position (3 floats), rotation (4), scale (3), the key's length in bytes (int32), the key in UTF-8.
struct VornStaticFile {
  /// Stops at a record that is cut short or has a negative length, and skips one whose pose is not finite.
  static std::vector<VornStaticData> DerializeData(ByteSpan bytes);
  static Bytes SerializeData(std::span<const VornStaticData> records);
};

}  // namespace vorn
