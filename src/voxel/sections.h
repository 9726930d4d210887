#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/storage/bytes.h"

// What a voxel object carries besides its voxels: picture panels, their pictures and props. Each list is stored as a
// section: a version byte, a count byte and the records. A rotation byte holds quarter turns, two bits each for x, y,
// z.
namespace vorn {

struct LinkObjectModelVersion {
  static constexpr uint8_t VORNLINKFILE_VER = 3;
  static constexpr uint8_t VORNLINKIMAGEFILE_VER = 1;
};
struct PropObjectModelVersion {
  static constexpr uint8_t VORNPROPFILE_VER = 1;
};

/// A picture panel. A building shows it at half its stored position.
struct VornLinkData {
  Vec2 scale{1};
  Vec3 position;
  uint8_t rotation = 0;
  int32_t linkByteLength = 0;  ///< As read. The writer measures `linkURL` itself.
  std::string linkURL;

  bool operator==(const VornLinkData&) const = default;
};

struct VornLinkImageData {
  static constexpr int32_t kRgb24 = 3;
  static constexpr int32_t kRgba32 = 4;

  int32_t imageDataLength = 0;  ///< As read. The writer measures `imageData` itself.
  int32_t textureFormat = 0;
  Bytes imageData;  ///< PNG.

  bool operator==(const VornLinkImageData&) const = default;
};

struct VornPropData {
  int16_t propID = 0;  ///< Its template is "Prefabs/Prop/" and this number.
  Vec3 position;
  uint8_t rotation = 0;
  float scale = 1;

  bool operator==(const VornPropData&) const = default;
};

// A writer stores the first `count` records, and throws std::out_of_range when the list has fewer.

struct VornLinkFile {
  VornLinkFile() = default;
  VornLinkFile(uint8_t count, std::vector<VornLinkData> list) : dataCount(count), linkDatas(std::move(list)) {}

  uint8_t ver = LinkObjectModelVersion::VORNLINKFILE_VER;
  uint8_t dataCount = 0;
  std::vector<VornLinkData> linkDatas;
};

/// Picture i belongs to panel i.
struct VornLinkImageFile {
  VornLinkImageFile() = default;
  VornLinkImageFile(uint8_t count, std::vector<VornLinkImageData> list)
      : imageCount(count), linkImages(std::move(list)) {}

  uint8_t ver = LinkObjectModelVersion::VORNLINKIMAGEFILE_VER;
  uint8_t imageCount = 0;
  std::vector<VornLinkImageData> linkImages;
};

struct VornPropFile {
  VornPropFile() = default;
  VornPropFile(uint8_t count, std::vector<VornPropData> list) : dataCount(count), propDatas(std::move(list)) {}

  uint8_t ver = PropObjectModelVersion::VORNPROPFILE_VER;
  uint8_t dataCount = 0;
  std::vector<VornPropData> propDatas;
};

// A reader gives the offset after its section. For bytes that are cut short, or hold a number that is not finite, it
// gives nothing and leaves `file` alone.

struct VornLinkFileConverter {
  static Bytes SerializeData(const VornLinkFile& file);
  static std::optional<size_t> DerializeData(ByteSpan data, size_t offset, VornLinkFile& file);
};

struct VornLinkImageFileConverter {
  static Bytes SerializeData(const VornLinkImageFile& file);
  static std::optional<size_t> DerializeData(ByteSpan data, size_t offset, VornLinkImageFile& file);
};

struct VornPropFileConverter {
  static Bytes SerializeData(const VornPropFile& file);
  static std::optional<size_t> DerializeData(ByteSpan data, size_t offset, VornPropFile& file);
};

}  // namespace vorn
