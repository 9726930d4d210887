#pragma once

#include "platform/render/material.h"
#include "voxel/optimized_data.h"

namespace vorn {

/// A corner cafe with glowing windows, for the viewer. Its front looks along -z.
OptimizedVoxelData CafeModel();

/// The ornaments that a building's file can name, numbered from 1: a potted tree, a lantern, a bench and a flag.
inline constexpr int kPropCount = 4;
inline constexpr int kLanternProp = 2;
inline constexpr int kBenchProp = 3;
/// In voxels, up to the sitting surface. It faces -z.
inline constexpr Vec3 kBenchSeatSize{12, 4, 4};
OptimizedVoxelData PropModel(int propID);

/// What every stored building and prop is drawn with: the standard palette that their meshes point into.
const MaterialPtr& BuildingMaterial();

}  // namespace vorn
