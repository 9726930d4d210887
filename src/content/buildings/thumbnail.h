#pragma once

#include "voxel/optimized_data.h"

namespace vorn {

/// A building from the front and above, 128 pixels square. It needs no GL, which a server lacks.
Image PaintThumbnail(const OptimizedVoxelData& building);

}  // namespace vorn
