/*
 * Holds what an object shows, its mesh, materials and draw settings, and tells Scenery whenever
 * one of them changes. Subclasses choose the mesh and hand it to Show: a sprite builds its own
 * quad, and a skinned mesh also overrides the bounds and the pose so that they follow its bones.
 * Pose fills the transforms that PosedMeshes asks for. Enabling adds the renderer to Scenery, and
 * disabling takes it out of both Scenery and PosedMeshes.
 */
#include "platform/render/renderer.h"

#include "platform/render/material.h"
#include "platform/render/posed_meshes.h"
#include "platform/render/scenery.h"
#include "platform/render/texture.h"

namespace vorn {

Renderer::Renderer() : materials{Material::Default()} { WatchObject(); }

void Renderer::SetMaterial(MaterialPtr material) {
  if (!material) material = Material::Default();
  if (material == materials.front()) return;
  materials.front() = std::move(material);
  // The new material is shared with whoever passed it, so the next OwnMaterial must copy it again.
  if (!owned.empty()) owned.front() = false;
  Scenery::Get().NoteChange(*this);
}

void Renderer::SetMaterials(std::vector<MaterialPtr> perSubMesh) {
  materials = std::move(perSubMesh);
  // The list is never left empty, as front() and back() are used on it unchecked. The null added
  // here becomes the default material on the next line.
  if (materials.empty()) materials.emplace_back();
  std::ranges::replace(materials, MaterialPtr(), Material::Default());
  owned.clear();
  Scenery::Get().NoteChange(*this);
}

Material& Renderer::OwnMaterial(int subMesh) {
  if (drawnMesh && materials.size() < drawnMesh->Parts().size()) {
    // Gives each part its own entry, so that changing one part's material leaves the others alone:
    // one material on a mesh of three parts becomes three entries that share it.
    materials.resize(drawnMesh->Parts().size(), MaterialPtr(materials.back()));
  }
  // Throws for a sub-mesh out of range, a negative one included, before `owned` is indexed with
  // it.
  MaterialPtr& material = materials.at(subMesh);
  owned.resize(materials.size());
  if (!owned[subMesh]) {
    owned[subMesh] = true;
    // Copied only the first time; later calls return the same copy until the material is replaced.
    material = Material::Make(*material);
    Scenery::Get().NoteChange(*this);
  }
  return *material;
}

void Renderer::SetCastsShadows(bool casts) {
  if (std::exchange(castsShadows, casts) != casts) Scenery::Get().NoteChange(*this);
}

void Renderer::SetDetail(Detail level) {
  if (std::exchange(detail, level) != level) Scenery::Get().NoteChange(*this);
}

Bounds Renderer::WorldBounds() const {
  // With nothing to show, the bounds shrink to the object's position.
  if (!drawnMesh || drawnMesh->LocalBounds().Empty()) return Bounds::FromCenter(object.Position(), {});
  return drawnMesh->LocalBounds().Transformed(object.WorldMatrix());
}

void Renderer::AddTo(MergedTriangles& triangles, size_t subMesh) const {
  triangles.Add(drawnMesh->Data(), drawnMesh->Parts()[subMesh], object.WorldMatrix());
}

// The span must hold at least one transform; a renderer without a skin uses just the first.
void Renderer::Pose(std::span<Mat4> transforms) const { transforms.front() = object.WorldMatrix(); }

void Renderer::Show(MeshPtr mesh) {
  if (mesh == drawnMesh) return;
  drawnMesh = std::move(mesh);
  Scenery::Get().NoteChange(*this);
}

void Renderer::CopySettingsTo(Renderer& twin) const {
  // Comes before the loop, since it clears the twin's `owned`. OwnMaterial then copies each owned
  // material, so that changes to one renderer do not show on the other.
  twin.SetMaterials(materials);
  for (size_t i = 0; i < owned.size(); ++i) {
    if (owned[i]) twin.OwnMaterial(static_cast<int>(i));
  }
  twin.SetCastsShadows(castsShadows);
  twin.SetDetail(detail);
  twin.SetEnabled(Enabled());
}

void Renderer::OnEnable() { Scenery::Get().Add(*this); }

void Renderer::OnDisable() {
  Scenery::Get().Remove(*this);
  // PosedMeshes keeps a plain pointer to this renderer and follows it when it tidies, so the place
  // must be given up here.
  PosedMeshes::Get().Remove(*this);
}

void Renderer::OnObjectChanged(ObjectChange change) {
  if (change == ObjectChange::Pose || change == ObjectChange::Layer) Scenery::Get().NoteChange(*this);
}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) {
  SetMesh(std::move(mesh));
  SetMaterial(std::move(material));
}

void MeshRenderer::CopyTo(Object& copy, const CopyMap&) const { CopySettingsTo(copy.Add<MeshRenderer>(GetMesh())); }

bool SkinnedMeshRenderer::HasSkin() const {
  return GetMesh() && !GetMesh()->Data().boneWeights.empty() && !GetMesh()->Data().bindPoses.empty();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!HasSkin()) return MeshRenderer::WorldBounds();
  Bounds bounds;
  for (size_t i = 0; const Bounds& moved : GetMesh()->BoneBounds()) {
    // The number goes up even for an empty box, which keeps bones and boxes in step.
    const Object* bone = Bone(i++);
    // Without its bone, Pose places vertices by the object alone, so the whole mesh's bounds stand
    // in for the box.
    if (!moved.Empty()) bounds.Include(bone ? moved.Transformed(bone->WorldMatrix()) : MeshRenderer::WorldBounds());
  }
  return bounds;
}

void SkinnedMeshRenderer::Pose(std::span<Mat4> transforms) const {
  if (!HasSkin()) return MeshRenderer::Pose(transforms);
  const std::vector<Mat4>& bindPoses = GetMesh()->Data().bindPoses;
  for (size_t i = 0; i < transforms.size(); ++i) {
    const Object* bone = Bone(i);
    // The bind pose takes a vertex from the mesh's space into the bone's, and the bone's matrix
    // takes it on into the world. A missing bone leaves its vertices unbent, placed by the object.
    transforms[i] = bone ? bone->WorldMatrix() * bindPoses[i] : object.WorldMatrix();
  }
}

void SkinnedMeshRenderer::CopyTo(Object& copy, const CopyMap& copies) const {
  auto& twin = copy.Add<SkinnedMeshRenderer>(GetMesh());
  CopySettingsTo(twin);
  for (const Ref<Object>& bone : bones) {
    const auto copied = copies.find(bone.Get());
    // A bone that was copied too is swapped for its copy; one outside the copied objects stays
    // shared with the original.
    twin.bones.push_back(copied == copies.end() ? bone : Ref(copied->second));
  }
}

SpriteRenderer::SpriteRenderer(SpritePtr sprite) { SetSprite(std::move(sprite)); }

void SpriteRenderer::SetSprite(SpritePtr sprite) {
  shown = std::move(sprite);
  if (shown) SetMaterial(Material::Flat(shown->texture, Blend::Alpha));
  Rebuild();
}

void SpriteRenderer::SetColor(Color color) {
  if (std::exchange(tint, color) != color) Rebuild();
}

void SpriteRenderer::Rebuild() {
  // Without a sprite or texture nothing is drawn.
  if (!shown || !shown->texture) return Show(nullptr);
  MeshData quad = MeshData::Quad();
  // At least 1 each way, so that the division below cannot be by zero.
  const Vec2 textureSize = glm::max(shown->texture->Size(), 1);
  for (size_t i = 0; Vec2 & uv : quad.uvs) {
    // Uses the corner's 0..1 uv, so it must run before the next line overwrites it. A rect 64
    // pixels wide with a pivot of 0.5 and 32 pixels per unit runs from -1 to 1.
    quad.positions[i++] = Vec3((uv - shown->pivot) * shown->rect.Size() / shown->pixelsPerUnit, 0);
    // From the rect into the whole texture: a rect from 64 to 128 in a texture 256 wide gives 0.25
    // to 0.5.
    uv = (shown->rect.Min() + uv * shown->rect.Size()) / textureSize;
  }
  quad.colors.assign(quad.positions.size(), tint);
  Show(Mesh::Make(std::move(quad)));
}

void SpriteRenderer::CopyTo(Object& copy, const CopyMap&) const {
  auto& twin = copy.Add<SpriteRenderer>(shown);
  twin.SetColor(tint);
  // Last, because giving the twin its sprite set a new material, which may differ from the one in
  // use here.
  CopySettingsTo(twin);
}

}  // namespace vorn
