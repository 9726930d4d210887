#pragma once

#include <limits>

#include "platform/render/mesh.h"
#include "voxel/voxel_store.h"

namespace vorn {

/// Makes the editor's mesh of one render leaf: a quad for every exposed face, in voxel units.
/// A vertex's first texture coordinate is its colour's column of the palette.
class LeafMesher {
 public:
  static constexpr int kNoClip = std::numeric_limits<int>::max();
  using Tints = std::array<Color32, 4>;
  /// The corners of a selected voxel's faces. Each channel runs from one edge to the other, which tells the shader
  /// where the edges are.
  static constexpr Tints _selected = {{{255, 255, 0, 0}, {0, 255, 255, 0}, {0, 0, 255, 255}, {255, 0, 0, 255}}};
  static constexpr Tints _unselected = {kWhite, kWhite, kWhite, kWhite};

  /// Voxels from `clipHeight` up count as empty, so the cut shows top faces. Each array is made at its final size.
  MeshData Build(const VoxelStore& layer, const KdNode& leaf, int clipHeight = kNoClip);

 private:
  struct Face;
  void UpdateMesh8x8x8(const VoxelStore& layer, Vec3i chunk, int clipHeight);
  void AddTriangles(Vec3 voxel, const Face& face, uint8_t colour, bool selected);
  void Grow(size_t faces);

  MeshData mesh;
  size_t quads = 0;  ///< Written so far.
};

}  // namespace vorn
