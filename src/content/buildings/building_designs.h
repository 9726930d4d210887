#pragma once

#include "content/buildings/voxel_sketch.h"

namespace vorn {

/// A voxel building of the kind that players make, which the cities start with.
struct BuildingDesign {
  static std::span<const BuildingDesign> All();
  /// Throws std::out_of_range for an unknown key.
  static const BuildingDesign& Named(std::string_view key);

  OptimizedVoxelData Build() const;
  /// The editor's document, which opens as the building stands.
  Bytes Document() const;

  std::string_view key;    ///< As a layout names it.
  std::string_view title;  ///< As its builder named it.
  void (*sketch)(VoxelSketch&);
};

}  // namespace vorn
