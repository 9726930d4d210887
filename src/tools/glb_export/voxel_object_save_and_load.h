#pragma once

#include "voxel/palette.h"
#include "voxel/voxel_builder.h"
#include "voxel/voxel_object.h"

namespace vorn {

/// A check of the chain that a building takes to a GLB: an empty 100 x 200 x 100 volume through the mesh builder, the
/// two empty sections that a save appends, the building's loader and the GLB writer.
///
///     call OBJECT SaveVoxelData
///
/// It has done its work when the chain runs without an error; the GLB is dropped.
class VoxelObjectSaveAndLoad : public Component {
 public:
  Ref<VornVoxelObject> vornVoxelObject;

  void SaveGLBData();
  /// The data that the check hands the loader: 1,549 bytes.
  Bytes MakeData() const;

 private:
  void OnCreate() override { AddCommand("SaveVoxelData", &VoxelObjectSaveAndLoad::SaveGLBData); }

  /// All zero.
  VoxelPalette m_Color{};
  int m_Width = 100;
  int m_Height = 200;
  int m_Depth = 100;
};

}  // namespace vorn
