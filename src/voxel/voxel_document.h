#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/storage/bytes.h"
#include "voxel/sections.h"

namespace vorn {

/// The editable form of a voxel object: the box, its layers and, from version 4, its picture panels.
///
/// Version 4 (written): uint8 version, int32 width, height and depth, uint8 layer count, then for each layer a uint8
/// name length, the UTF-8 name, an int32 code length and the layer's whole box in the run-length code, voxel (x, y, z)
/// at x + w * (z + d * y); then the link section, the original pictures and the optimised pictures. Versions 1 to 3
/// are read too: version 2 follows each layer's code with an interior byte, and version 3 keeps 1,530 unused bytes
/// before the layer count.
struct VoxelDocument {
  static constexpr uint8_t kVersion = 4;
  static constexpr int kMaxSide = 256;
  static constexpr int kMaxLayers = 255;
  static constexpr size_t kMaxNameBytes = 255;

  struct Layer {
    std::string name;
    bool interior = false;  ///< Only version 2 stores it.
    Bytes code;             ///< Run-length coded; the reader has checked that it decodes to the whole box.

    /// The box's colour bytes.
    Bytes Block(Vec3i box) const;
  };

  /// The version a parsed document was stored with; Serialize always writes kVersion.
  uint8_t version = kVersion;
  Vec3i size{100, 200, 100};
  std::vector<Layer> layers;
  /// Entry i of each belongs to panel i. `links` is written with the newest section version; `linkVersion` is the one
  /// read, since the panels of older sections carry fewer of their settings.
  VornLinkFile links;
  uint8_t linkVersion = LinkObjectModelVersion::VORNLINKFILE_VER;
  VornLinkImageFile originalImages;
  VornLinkImageFile optimizedImages;

  /// Checks the whole document first: a known version, each side of the box 1 to kMaxSide, 1 to kMaxLayers layers with
  /// UTF-8 names, each code decoding to exactly the box, three panel sections of one count, and nothing read past the
  /// end. Anything else gives nothing.
  static std::optional<VoxelDocument> Parse(ByteSpan data);
  /// Names are cut to kMaxNameBytes at a character's start. Throws std::length_error beyond kMaxLayers layers.
  Bytes Serialize() const;
  /// A layer whose name is cut as Serialize does, and whose block is coded.
  static Layer MakeLayer(std::string_view name, ByteSpan block, bool interior = false);
};

/// At most `maxBytes` bytes of UTF-8 text, cut at the start of a character.
std::string_view CutUtf8(std::string_view text, size_t maxBytes);

}  // namespace vorn
