#pragma once

#include "voxel/bound.h"
#include "voxel/optimized_data.h"

namespace vorn {

/// A plot's worth of coarse cells, painted box over box. x and z count from the plot's middle, and a solid is placed by
/// the middle of its underside, so its width and depth should be even. The front faces -z.
class VoxelSketch {
 public:
  static constexpr int kVoxelsPerCell = 4;
  static constexpr Vec3i kCells{24, 50, 24};

  /// Colour 0 carves.
  VoxelSketch& Box(Vec3i base, Vec3i size, uint8_t colour);
  /// A square with its corners stepped off.
  VoxelSketch& Drum(Vec3i base, int width, int height, uint8_t colour);
  /// Up to `layers` slabs of `layerHeight`, each smaller by `inset` all round.
  VoxelSketch& Steps(Vec3i base, Vec2i plan, Vec2i inset, int layers, uint8_t colour, int layerHeight = 1);
  /// Colours the first cells that one meets from the front, over a rectangle given by the middle of its lower edge.
  VoxelSketch& Front(Vec2i base, Vec2i size, uint8_t colour);
  /// The same from all four sides.
  VoxelSketch& AllRound(Vec2i base, Vec2i size, uint8_t colour);
  /// Hangs a picture, facing the front, by its middle.
  VoxelSketch& Panel(Vec3i center, int widthInCells, const Image& picture);

  OptimizedVoxelData Finish() const;
  /// The editor's document of the same building: one layer of fine voxels, and the panels.
  Bytes Document() const;

 private:
  void Spray(int side, Vec2i base, Vec2i size, uint8_t colour);

  Bound grid{-kCells.x / 2, 0, -kCells.z / 2, kCells.x, kCells.y, kCells.z};
  Bytes cells = Bytes(grid.Volume());
  OptimizedVoxelData attachments;
};

}  // namespace vorn
