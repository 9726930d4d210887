#pragma once

#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/render/assets.h"

namespace vorn {

/// The triangles of one pass over the widgets. They are clipped as they are added, so a mask costs no draw call.
class DrawList {
 public:
  struct Vertex {
    Vec4 position;  ///< In clip space.
    Vec2 atlasUv, spriteUv;
    Color32 color;
  };
  /// What takes one draw call.
  struct Batch {
    Texture* sprite = nullptr;
    Rect roundClip;
    float roundClipRadius = 0;
    uint32_t firstIndex = 0, indexCount = 0;
  };
  /// Keeps the points p for which dot(cut, (p, 1)) is not negative.
  using Cut = Vec3;
  struct Quad {
    Rect area;
    Rect atlasUv;
    Color bottom, top;
    Texture* sprite = nullptr;
    Rect spriteUv;
  };

  void Clear();
  void Add(const Quad& quad);
  /// Keeps a sprite alive until the list is cleared, for one that nobody else holds.
  void Hold(TexturePtr sprite) { held.push_back(std::move(sprite)); }

  // Settings for the quads that follow.
  Mat4 localToClip;
  std::vector<Cut> cuts;
  Rect roundClip;
  float roundClipRadius = 0;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;

 private:
  /// The batch for a shape of these corners; a large plain one does not ride along in a sprite's batch.
  Batch& BatchFor(Texture* sprite, std::span<const Vertex> corners);

  std::vector<Vec2> polygon, kept;
  std::vector<TexturePtr> held;
};

}  // namespace vorn
