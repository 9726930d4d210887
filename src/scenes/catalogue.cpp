#include "scenes/catalogue.h"

#include "platform/scene/scenes.h"
#include "scenes/voxel/voxel_catalogue.h"

namespace vorn {

void RegisterCatalogue() { RegisterVoxelViewer(); }

}  // namespace vorn
