#pragma once

#include <span>

#include "platform/image/image.h"
#include "voxel/optimized_data.h"

namespace vorn {

/// The size of a world's stored thumbnail.
inline constexpr Vec2i kMyWorldPictureSize{960, 540};

/// A building as it stands on a plot.
struct PaintedBuilding {
  const OptimizedVoxelData* building = nullptr;
  int slot = 0;
  Quat rotation{1, 0, 0, 0};
};

/// A world by day as its thumbnail camera sees it: the diorama `look` (see MyWorldGroundModel) with its plots and the
/// buildings on them, painted without GL for a server. A slot outside the plots is left out.
Image PaintMyWorld(int look, std::span<const PaintedBuilding> buildings);

}  // namespace vorn
