/*
 * Looks a design up by key, builds its voxels once, and makes both the mesh and the thumbnail from
 * that result.
 */
#include "content/buildings/building_designs.h"
#include "content/buildings/thumbnail.h"
#include "scenes/my_world/my_world_scene.h"

namespace vorn {

BuildingFiles DesignFiles(std::string_view key) {
  const BuildingDesign& design = BuildingDesign::Named(key);
  const OptimizedVoxelData building = design.Build();
  return {design.Document(), building.Serialize(), PaintThumbnail(building).EncodePng()};
}

}  // namespace vorn
