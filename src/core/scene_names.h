#pragma once

/// The scenes that lead to one another.
namespace vorn {

/// The game starts here, and comes back here.
inline constexpr int kTitleSceneIndex = 0;
inline constexpr const char* kTitleScene = "Title";
inline constexpr const char* kCityScene = "rswScene";
inline constexpr const char* kMyWorldScene = "MyWorld";
inline constexpr const char* kVoxelEditorScene = "VoxelEditor";

}  // namespace vorn
