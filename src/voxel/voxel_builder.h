#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/storage/files.h"
#include "voxel/border_faces.h"
#include "voxel/bound.h"
#include "voxel/optimized_data.h"
#include "voxel/region_mesher.h"
#include "voxel/slice_outlines.h"

namespace vorn {

/// Turns a grid of voxels into the compact mesh that is shown outside the editor: each flat region of one colour
/// becomes a polygon with holes, so a wall is a few triangles whatever its size.
///
///     builder.Build(cells, 100, 200, 100);
///     OptimizedVoxelData building = builder.ToData(StandardPalette());
///     building.links = ...;
///     Bytes file = building.Serialize();
class VoxelBuilder {
 public:
  static constexpr int VOXELFORMAT_VER = OptimizedVoxelData::kWideIndexVersion;

  /// `bytes` is a dense block (see DenseIndex); one that is too short throws std::length_error.
  void Build(ByteSpan bytes, int w, int h, int d);
  /// In voxels; a box of no size at the origin for an empty mesh.
  Bounds GetVoxelBounds() const;

  /// The mesh with no panels or props yet.
  OptimizedVoxelData ToData(const VoxelPalette& color) const;
  /// The first part of a file, to which the panel and picture sections are appended.
  Bytes ExportBin(const VoxelPalette& color) const { return ToData(color).SerializeMesh(); }
  /// For modelling tools: mirrored in x, with texture coordinates into the picture that ExportPalettePNG writes.
  /// Both are false when the file cannot be written.
  bool ExportObj(const Path& filename, Vec3 pivot, float scale) const;
  /// Element k - 1 is palette entry k, up to 511.
  static bool ExportPalettePNG(const Path& filename, std::span<const Color32, 2 * kPaletteWidth - 1> color);

  /// 0 outside the grid.
  static uint8_t GetColor(Vec3i cell, ByteSpan bytes, Vec3i size) {
    return Bound(Vec3i(0), size).IsIncluded(cell) ? bytes[DenseIndex(cell, size)] : 0;
  }

  int m_Width = 0;
  int m_Height = 0;
  int m_Depth = 0;
  // Slices across z come first, then y, then x. Regions share no vertex.
  std::vector<Vec3> m_Vertex;
  std::vector<Vec3> m_Normal;
  std::vector<uint8_t> m_Colors;
  std::vector<uint32_t> m_Triangles;

 private:
  void AddRegions(ByteSpan bytes, Vec3i size);
  template <SliceAxes kAxes>
  void AddSlices(const BorderFaces& faces, Vec3i size);
  /// One side of one slice: lattice point (a, b) lies at `plane` along the axis and at a and b along the others.
  template <SliceAxes kAxes, bool kFar>
  void AddPolygon(std::span<const Vec2i> points, std::span<const int> triangles, float plane, uint8_t colour);
  /// `count` points and `corners` triangle corners, each a number or a constant.
  template <SliceAxes kAxes, bool kFar>
  void AddPolygon(const Vec2i* points, auto count, const int* triangles, auto corners, float plane, uint8_t colour);

  // Kept from one build to the next, so that a builder used again takes no fresh memory.
  BorderFaceFinder borderFaces;
  std::array<std::optional<SliceOutlines>, 3> outlinesByAxis;
  RegionMesher mesher;
  size_t vertexCount = 0, indexCount = 0;  ///< Written so far by the build at hand.
};

}  // namespace vorn
