#pragma once

namespace vorn {

/// The building, its two kinds of picture panel, and the props.
void RegisterVoxelTemplates();
/// The scene "VoxelLoader".
void RegisterVoxelViewer();

}  // namespace vorn
