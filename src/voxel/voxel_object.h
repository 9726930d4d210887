#pragma once

#include <memory>

#include "backend/records/voxel_object.h"
#include "core/pooling_object.h"
#include "platform/physics/collider.h"
#include "voxel/link_object.h"
#include "voxel/optimized_data.h"

namespace vorn {

class HighlightEffect;

/// A voxel building outside the editor. It is pooled under its record's id, and keeps what it has loaded meanwhile.
class VornVoxelObject : public MeshRendererObject {
 public:
  static constexpr const char* kTemplate = "Prefabs/VoxelObject";
  static constexpr float kVoxelSize = 0.04f;

  Ref<MeshRenderer> meshrenderer;
  Ref<MeshCollider> meshcollider;  ///< May be missing.
  Ref<HighlightEffect> highlightEffect;

  /// Never null.
  std::shared_ptr<VornVoxelObjectData> voxelObjectData = std::make_shared<VornVoxelObjectData>();
  std::vector<Ref<VornLinkObject>> vornLinkObjects;

  /// Replaces the mesh, panels and props by those of an OptimizedVoxelData file. For bad bytes it gives false and
  /// changes nothing. With `glbExport`, panels are quads.
  bool Load(ByteSpan data, bool glbExport = false);
  MeshPtr GetFilterMesh() const { return meshrenderer->GetMesh(); }

  /// Names the object after the record. The first form shares the record with the caller, and the second copies it.
  void SetVoxelObjectData(std::shared_ptr<VornVoxelObjectData> record);
  void SetVoxelObjectData(const VornVoxelObjectData& record);
  /// Writes the pose into the record first, with the position in the world.
  VornVoxelObjectData& GetVoxelObjectData();
  /// The same with the local position.
  void UpdateGeometryData();

  void OnPoolOut() override;
  void OnPoolIn() override;
  /// Switches the collider on once the main camera sees the building.
  Routine FrustumCheck();

 private:
  void LoadMesh(const OptimizedVoxelData& file);
  void LoadPanels(const OptimizedVoxelData& file, const char* panelTemplate);
  void LoadProps(const OptimizedVoxelData& file);
  void ShowAttachments(bool shown);

  Ref<Object> propRoot;
};

/// Lets other code reach a building's collider.
class VornVoxelObjectColliderController : public Component {
 public:
  Ref<Collider> m_collider;
};

}  // namespace vorn
