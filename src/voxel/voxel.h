#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "voxel/leaf_mesher.h"

namespace vorn {

/// One layer of the voxel editor in the scene: a VoxelStore whose render leaves are child objects with a mesh and a
/// collider, at one unit a voxel. Edits show after FlushMesh or RefreshMesh.
class Voxel : public Component, public VoxelStore {
 public:
  /// The layer draws with its own copy.
  void SetMaterial(const Material& material);
  /// A palette texture; see PaletteImage.
  void SetColorTexture(TexturePtr texture);
  /// Multiplies the light of the glowing colours.
  void SetEmissionColor(Vec4 emission);
  /// A white flash that fades in half a second.
  void WhiteIn() { m_WhiteTimer = 1; }
  /// Switches a look of the layer's own material: "_DEACTIVE" fades it, "_OUTLINE" draws a line round it. Others are
  /// ignored.
  void EnableShaderKeyword(std::string_view keyword, bool enable);
  /// Layers are drawn in the order of their queues, 2000 + `queue`; where two meet at one depth, the later one shows.
  void SetRenderQueue(int queue) { m_Material->drawOrder = kFirstQueue + queue; }
  static constexpr int kFirstQueue = 2000;

  /// Rebuilds the dirty leaves, and with `reset` forgets them. Like RefreshMesh, it ignores the height clipping.
  void FlushMesh(bool reset);
  void RefreshMesh();
  /// Hides everything from that voxel row up, to look inside.
  void HeightClippingEnable(int height);
  void HeightClippingDisable();
  /// While frozen, rays meet the layer as it was, so that a drag does not hit its own preview.
  void SetColliderFreeMode(bool freeze);

  /// RaycastLocalBounds for a ray in the world. The hit is in the layer's space.
  std::optional<BoundsHit> RaycastBounds(const Ray& ray) const;

  const MaterialPtr m_Material = std::make_shared<Material>();

 private:
  void OnFrame() override;
  void AttachMesh(KdNode& leaf) override;
  void ReleaseMesh(KdNode& leaf) override;
  void UpdateMesh(KdNode& leaf, int clipHeight = LeafMesher::kNoClip);
  void ApplyMesh(KdNode& leaf, MeshPtr mesh);

  LeafMesher mesher;
  std::vector<Ref<MeshRenderer>> m_MeshObjectPool;
  void ShowFlash();

  float m_WhiteTimer = 0;
  bool m_HeightClipping = false;
  int m_ClipHeight = 0;
  bool m_FreezeColider = false;
};

}  // namespace vorn
