#pragma once

#include <string>

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/storage/bytes.h"

namespace vorn {

/// The stand-alone viewer: shows a file of version 10 or 11 on its object's MeshRenderer, one unit a voxel, in the
/// file's own palette.
class VoxelLoader : public Component {
 public:
  Bytes m_Data;
  /// Used when there is no `m_Data`.
  std::string m_URL;
  Material m_Material;

  /// For bad bytes or any other version it gives false and changes nothing. The collider may be null.
  static bool Load(ByteSpan data, const Material& basematerial, MeshRenderer& meshrenderer, MeshCollider* meshcollider);
  Routine Download(std::string url);

 private:
  void OnStart() override;
  void Show(ByteSpan data);
};

}  // namespace vorn
