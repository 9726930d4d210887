#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/render/assets.h"
#include "platform/scene/component.h"

namespace vorn {

/// Draws something at its object while it is live. Renderers that stand still cost nothing from frame to frame, and are
/// drawn together with others of their material.
class Renderer : public Component {
 public:
  /// The first sub-mesh's; Material::Default() until one is set.
  const MaterialPtr& GetMaterial() const;
  void SetMaterial(MaterialPtr material);
  const std::vector<MaterialPtr>& Materials() const;
  void SetMaterials(std::vector<MaterialPtr> perSubMesh);
  /// A copy of the material for this renderer alone, made on the first call.
  Material& OwnMaterial(int subMesh = 0);

  /// On at first. Flat ground should switch it off.
  void SetCastsShadows(bool casts);
  Bounds WorldBounds() const;
};

class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});

  const MeshPtr& GetMesh() const;
  void SetMesh(MeshPtr mesh);
};

/// A mesh that follows bones: `bones[i]` goes with the mesh's bind pose i.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr int kMaxBones = 32;
  using MeshRenderer::MeshRenderer;

  std::vector<Ref<Object>> bones;
};

/// A sprite in the object's xy plane, unlit, blended and seen from both sides.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(SpritePtr sprite = {});

  const SpritePtr& GetSprite() const;
  void SetSprite(SpritePtr sprite);
  Color GetColor() const;
  void SetColor(Color color);
};

/// While enabled, draws a line round the meshes of its object and of those below it.
class Outline : public Component {
 public:
  Color color = Color::Hex(0xFFB020);
  float width = 3;  ///< Pixels.
};

}  // namespace vorn
