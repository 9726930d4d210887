#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/render/assets.h"
#include "platform/render/listed.h"

namespace vorn {

struct Batch;
struct MergedTriangles;

/// What may be left out at a distance: see DetailDistances.
enum class Detail { None, Coarse, Fine };

/// Draws something at its object while it is live. Renderers that stand still cost nothing from frame to frame, and
/// all, moving and skinned ones too, are drawn together with others of their material.
class Renderer : public Component {
 public:
  /// The first sub-mesh's; Material::Default() until one is set.
  const MaterialPtr& GetMaterial() const { return materials.front(); }
  void SetMaterial(MaterialPtr material);
  const std::vector<MaterialPtr>& Materials() const { return materials; }
  /// The last one also serves any further sub-meshes.
  void SetMaterials(std::vector<MaterialPtr> perSubMesh);
  /// A copy of the material for this renderer alone, made on the first call. It costs a draw call.
  Material& OwnMaterial(int subMesh = 0);

  /// On at first. Flat ground should switch it off.
  void SetCastsShadows(bool casts);
  bool CastsShadows() const { return castsShadows; }
  /// It counts only while the renderer stands still.
  void SetDetail(Detail level);
  Detail GetDetail() const { return detail; }
  virtual Bounds WorldBounds() const;

  // For the platform's own drawing.
  /// Null if there is nothing to draw.
  Mesh* DrawnMesh() const { return drawnMesh.get(); }
  const Material& MaterialOf(size_t subMesh) const { return *materials[std::min(subMesh, materials.size() - 1)]; }
  /// Adds a sub-mesh as it stands in the world.
  void AddTo(MergedTriangles& triangles, size_t subMesh) const;
  /// Whether it changes its shape with no word from its object.
  virtual bool Deforms() const { return false; }
  /// Whether its vertices follow bones by their weights.
  virtual bool HasSkin() const { return false; }
  /// Fills in what takes the mesh into the world: one transform, or with a skin one for each bind pose.
  virtual void Pose(std::span<Mat4> transforms) const;

 protected:
  Renderer();
  const MeshPtr& SharedMesh() const { return drawnMesh; }
  void Show(MeshPtr mesh);
  void CopySettingsTo(Renderer& twin) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnObjectChanged(ObjectChange change) override;

 private:
  friend class Scenery;
  friend class PosedMeshes;

  /// Where Scenery keeps this renderer; the places are in its lists, or -1.
  struct Placement {
    int listedAt = -1, changedAt = -1, looseAt = -1;
    std::vector<Batch*> batches;
    uint32_t meshVersion = 0;
    int64_t restlessUntil = 0;
  };

  MeshPtr drawnMesh;
  std::vector<MaterialPtr> materials;
  std::vector<bool> owned;
  bool castsShadows = true;
  Detail detail = Detail::None;
  Placement placement;
  /// Where PosedMeshes keeps its vertices, or -1.
  mutable int posedAt = -1;
};

class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});

  const MeshPtr& GetMesh() const { return SharedMesh(); }
  void SetMesh(MeshPtr mesh) { Show(std::move(mesh)); }

 protected:
  void CopyTo(Object& copy, const CopyMap& copies) const override;
};

/// A mesh that follows bones: `bones[i]` goes with the mesh's bind pose i. Where a bone is missing, the mesh stays as
/// it was built.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr int kMaxBones = 32;
  using MeshRenderer::MeshRenderer;

  std::vector<Ref<Object>> bones;

  Bounds WorldBounds() const override;
  bool Deforms() const override { return true; }
  bool HasSkin() const override;
  void Pose(std::span<Mat4> transforms) const override;

 protected:
  void CopyTo(Object& copy, const CopyMap& copies) const override;

 private:
  const Object* Bone(size_t index) const { return index < bones.size() ? bones[index].Get() : nullptr; }
};

/// A sprite in the object's xy plane, unlit, blended and seen from both sides. Sprites of one texture share a material.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(SpritePtr sprite = {});

  const SpritePtr& GetSprite() const { return shown; }
  void SetSprite(SpritePtr sprite);
  Color GetColor() const { return tint; }
  void SetColor(Color color);

 protected:
  void CopyTo(Object& copy, const CopyMap& copies) const override;

 private:
  void Rebuild();

  SpritePtr shown;
  Color tint = kWhite;
};

/// While enabled, draws a line round the meshes of its object and of those below it.
class Outline : public Listed<Outline> {
 public:
  Color color = Color::Hex(0xFFB020);
  float width = 3;  ///< Pixels.
};

}  // namespace vorn
