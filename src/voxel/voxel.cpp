/*
 * Render leaves borrow child objects from a pool, each with a renderer and a collider, and give
 * them back on release. Rebuilds run through UpdateMesh, which meshes a leaf and passes the result
 * to ApplyMesh; that shows or hides the object and, unless colliders are frozen, lets the collider
 * follow. The renderers share m_Material, so the flash written from OnFrame shows on the whole
 * layer.
 */
#include "voxel/voxel.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "voxel/palette_material.h"

namespace vorn {
namespace {

constexpr float kFlashSeconds = 0.5f;

void ResetCollider(const MeshRenderer& leaf) {
  const Ref<MeshCollider> collider = leaf.object.Get<MeshCollider>();
  if (collider->GetMesh() != leaf.GetMesh()) collider->SetMesh(leaf.GetMesh());
}

}  // namespace

void Voxel::SetMaterial(const Material& material) {
  *m_Material = material;
  // The copy above overwrites these two fields, so they are set after it. The renderers hold this
  // same object, so its contents are replaced and not the pointer.
  m_Material->uvOffset = {0, kPaletteColourV};
  m_Material->editing = true;
}

void Voxel::SetColorTexture(TexturePtr texture) { SetPaletteTexture(*m_Material, std::move(texture)); }

void Voxel::SetEmissionColor(Vec4 emission) { m_Material->emission = {emission.r, emission.g, emission.b, emission.a}; }

void Voxel::EnableShaderKeyword(std::string_view keyword, bool enable) {
  if (keyword == "_DEACTIVE" || keyword == "_OUTLINE") m_Material->EnableKeyword(keyword, enable);
}

void Voxel::ShowFlash() { m_Material->overrideColor = kWhite.WithAlpha(std::max(m_WhiteTimer, 0.0f)); }

void Voxel::OnFrame() {
  if (m_WhiteTimer > 0) {
    m_WhiteTimer -= Time::Delta() / kFlashSeconds;
    // A frame of 0.1 s takes 0.2 off the timer. The last step may pass zero, which ShowFlash
    // clamps to an alpha of 0.
    ShowFlash();
  }
  if (Input::Pressed(Key::Enter)) RefreshMesh();
}

void Voxel::AttachMesh(KdNode& leaf) {
  if (m_MeshObjectPool.empty()) {
    Object& holder = object.AddChild("");
    holder.SetActive(false);
    holder.Add<MeshCollider>();
    m_MeshObjectPool.emplace_back(holder.Add<MeshRenderer>(nullptr, m_Material));
  }
  leaf.meshfilter = m_MeshObjectPool.back();
  m_MeshObjectPool.pop_back();
  leaf.meshfilter->object.name = fmt::format("mesh:{},{},{}", leaf.bound.min.x, leaf.bound.min.y, leaf.bound.min.z);
}

void Voxel::ReleaseMesh(KdNode& leaf) {
  ApplyMesh(leaf, nullptr);
  // Runs even while colliders are frozen, so that a pooled object does not keep the old collision
  // mesh.
  ResetCollider(*leaf.meshfilter);
  leaf.meshfilter->object.name = "(reserve)";
  m_MeshObjectPool.push_back(leaf.meshfilter);
}

void Voxel::UpdateMesh(KdNode& leaf, int clipHeight) {
  MeshData faces = mesher.Build(*this, leaf, clipHeight);
  ApplyMesh(leaf, faces.positions.empty() ? nullptr : Mesh::Make(std::move(faces)));
}

void Voxel::ApplyMesh(KdNode& leaf, MeshPtr mesh) {
  // Must precede the move below, after which `mesh` can no longer be tested.
  leaf.meshfilter->object.SetActive(mesh != nullptr);
  leaf.meshfilter->SetMesh(std::move(mesh));
  if (!m_FreezeColider) ResetCollider(*leaf.meshfilter);
}

void Voxel::FlushMesh(bool reset) {
  for (KdNode* leaf : m_DirtyNode) UpdateMesh(*leaf);
  if (reset) Ready(false);
}

void Voxel::RefreshMesh() {
  for (KdNode* leaf : m_RenderNode) UpdateMesh(*leaf);
}

void Voxel::HeightClippingEnable(int height) {
  for (KdNode* leaf : m_RenderNode) {
    const int top = (leaf->bound.max.y + 1) * Chunk::kSide;
    // Leaves ending below both the old and the new height keep their mesh: from 40 to 24, a top at
    // 16 is skipped and one at 32 is rebuilt.
    if (top >= std::min(m_ClipHeight, height)) UpdateMesh(*leaf, height);
  }
  m_ClipHeight = height;
  m_HeightClipping = true;
}

void Voxel::HeightClippingDisable() {
  if (!std::exchange(m_HeightClipping, false)) return;
  m_ClipHeight = m_Height;
  RefreshMesh();
}

void Voxel::SetColliderFreeMode(bool freeze) {
  m_FreezeColider = freeze;
  if (freeze) return;
  for (const KdNode* leaf : m_RenderNode) ResetCollider(*leaf->meshfilter);
}

std::optional<Voxel::BoundsHit> Voxel::RaycastBounds(const Ray& ray) const {
  const Mat4 toLocal = glm::inverse(object.WorldMatrix());
  return RaycastLocalBounds(TransformPoint(toLocal, ray.origin), TransformVector(toLocal, ray.direction));
}

}  // namespace vorn
