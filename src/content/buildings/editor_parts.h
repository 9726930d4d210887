#pragma once

#include <string>

#include "platform/math/math.h"
#include "voxel/voxel_presets.h"

namespace vorn {

/// The editor's packaged parts, for a box of the given size: a door, a window, an awning, a roof, a tree and a lamp,
/// each with a thumbnail painted from its voxels.
VoxelEditorData::PresetData MakeEditorParts(Vec3i box);
/// The same as the text that the editor reads.
std::string EditorPartsText(Vec3i box);

}  // namespace vorn
