/*
 * Sends a made-up empty building through the loader and the GLB writer without a server. MakeData
 * produces the bytes, and SaveGLBData loads them into the scene's voxel object and exports its
 * active tree.
 */
#include "tools/glb_export/voxel_object_save_and_load.h"

#include "platform/log/log.h"
#include "platform/render/glb_export.h"
#include "tools/glb_export/mt_export_manager.h"

namespace vorn {
namespace {

/// An empty picture-panel section (version 3, no panels) and an empty picture section (version 1, no pictures).
constexpr uint8_t kEmptySections[] = {3, 0, 1, 0};

}  // namespace

Bytes VoxelObjectSaveAndLoad::MakeData() const {
  // One zero byte a cell, 2,000,000 for 100 x 200 x 100.
  const Bytes volume(static_cast<size_t>(m_Width) * m_Height * m_Depth, 0);
  VoxelBuilder builder;
  builder.Build(volume, m_Width, m_Height, m_Depth);
  Bytes data = builder.ExportBin(m_Color);
  data.insert(data.end(), std::begin(kEmptySections), std::end(kEmptySections));
  return data;
}

void VoxelObjectSaveAndLoad::SaveGLBData() {
  if (!vornVoxelObject) throw std::logic_error("SaveVoxelData has no voxel object");
  vornVoxelObject->Load(MakeData(), false);
  const std::vector<Object*> roots = ActiveTree(vornVoxelObject->object);
  std::error_code error;
  // With an error code, a working directory that cannot be read does not throw and stop the check.
  Log::Info("{}", std::filesystem::current_path(error).string());
  ExportGlb(roots, "tttt");
}

}  // namespace vorn
