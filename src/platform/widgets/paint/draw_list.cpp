#include "platform/widgets/paint/draw_list.h"

namespace vorn {
namespace {

/// Tells the shader that a vertex has no sprite, so that plain shapes can ride along in a sprite's batch.
constexpr Vec2 kNoSprite{-16};
/// In a sprite's batch every pixel samples the sprite too, which a software renderer pays for by the pixel: a plain
/// shape that covers more than this share of the screen (a backdrop, a card) starts a batch of its own instead.
constexpr float kLargestRider = 1.0f / 16;

/// The share of the screen that a polygon's corners in clip space cover.
float ScreenShare(std::span<const DrawList::Vertex> corners) {
  float twiceArea = 0;
  for (size_t i = 0, last = corners.size() - 1; i < corners.size(); last = i++) {
    const Vec4 from = corners[last].position, to = corners[i].position;
    twiceArea += (from.x * to.y - to.x * from.y) / (from.w * to.w);
  }
  return std::abs(twiceArea) / 8;  // Clip space spans 2 by 2.
}

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  held.clear();
}

DrawList::Batch& DrawList::BatchFor(Texture* sprite, std::span<const Vertex> corners) {
  const Batch* last = batches.empty() ? nullptr : &batches.back();
  const bool fits = last && last->roundClip == roundClip && last->roundClipRadius == roundClipRadius &&
                    (sprite ? last->sprite == sprite : !last->sprite || ScreenShare(corners) <= kLargestRider);
  if (!fits) batches.push_back({sprite, roundClip, roundClipRadius, static_cast<uint32_t>(indices.size())});
  return batches.back();
}

void DrawList::Add(const Quad& quad) {
  if (!(quad.area.width > 0 && quad.area.height > 0)) return;
  const Vec2 min = quad.area.Min(), max = quad.area.Max();
  polygon = {min, {min.x, max.y}, max, {max.x, min.y}};
  for (const Cut& cut : cuts) {
    const auto side = [&](Vec2 point) { return glm::dot(cut, Vec3(point, 1)); };
    if (std::ranges::all_of(polygon, [&](Vec2 point) { return side(point) >= 0; })) continue;
    kept.clear();
    for (Vec2 from = polygon.back(); const Vec2& to : polygon) {
      if ((side(from) < 0) != (side(to) < 0)) kept.push_back(glm::mix(from, to, side(from) / (side(from) - side(to))));
      if (side(to) >= 0) kept.push_back(to);
      from = to;
    }
    std::swap(polygon, kept);
    if (polygon.size() < 3) return;
  }

  const auto first = static_cast<uint32_t>(vertices.size());
  const bool flat = quad.bottom == quad.top;
  const Color32 flatColor = quad.top;
  for (const Vec2& point : polygon) {
    const Vec2 t = (point - min) / quad.area.Size();
    vertices.push_back({localToClip[0] * point.x + localToClip[1] * point.y + localToClip[3],
                        quad.atlasUv.Min() + quad.atlasUv.Size() * t,
                        quad.sprite ? quad.spriteUv.Min() + quad.spriteUv.Size() * t : kNoSprite,
                        flat ? flatColor : Color32(Lerp(quad.bottom, quad.top, t.y))});
  }
  Batch& batch = BatchFor(quad.sprite, std::span(vertices).subspan(first));
  for (uint32_t i = first + 2; i < vertices.size(); ++i) {
    for (const uint32_t index : {first, i - 1, i}) indices.push_back(index);
  }
  batch.indexCount = indices.size() - batch.firstIndex;
}

}  // namespace vorn
