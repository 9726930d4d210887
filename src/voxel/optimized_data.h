#pragma once

#include "voxel/palette.h"
#include "voxel/sections.h"

namespace vorn {

/// A voxel object as it is stored and sent for showing: a ready mesh, then its panels, pictures and props.
///
///   version   palettes            indices   sections
///   10        colours             16 bits   none
///   11        colours and light   16 bits   none
///   12        none                16 bits   panels, pictures
///   13        colours and light   32 bits   panels, pictures
///   14 on     colours and light   32 bits   panels, pictures, props
struct OptimizedVoxelData {
  static constexpr uint8_t kOldestVersion = 10;
  static constexpr uint8_t kEmissionVersion = 11;
  static constexpr uint8_t kPanelVersion = 12;
  static constexpr uint8_t kWideIndexVersion = 13;
  static constexpr uint8_t kPropVersion = 14;

  /// A corner of the voxel lattice.
  struct Vertex {
    int16_t x = 0, y = 0, z = 0;
    uint8_t colour = 0;

    bool operator==(const Vertex&) const = default;
  };

  /// For bytes that nobody vouches for. In what it gives, every index names a vertex and every panel has a picture.
  static std::optional<OptimizedVoxelData> Parse(ByteSpan bytes);
  /// The whole file. Throws std::length_error for a mesh or a list that the version cannot hold.
  Bytes Serialize() const;
  /// Its first part, up to the end of the indices.
  Bytes SerializeMesh() const;

  uint8_t version = kWideIndexVersion;
  Vec3i size{0};
  VoxelPalette palette;  ///< A half that the version does not store is read as transparent black.
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<VornLinkData> links;
  std::vector<VornLinkImageData> pictures;
  std::vector<VornPropData> props;
};

}  // namespace vorn
