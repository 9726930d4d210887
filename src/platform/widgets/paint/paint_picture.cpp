/*
 * Paints a picture from back to front: shadow, body, outline, focus ring. Each is a Shape that
 * PaintShape builds from one corner tile of the atlas, except a body whose sprite has borders,
 * which PaintSliced lays out. WithFill narrows the list's cuts around the painting of a partly
 * filled body and puts them back afterwards, so the mask set for the object stays in force.
 */
#include "platform/render/texture.h"
#include "platform/widgets/paint/brush.h"

namespace vorn {
namespace {

/// In pixels; a larger corner is stretched.
constexpr float kLargestCorner = 256;
// The wash's share at full hover or press. Highlighted scales the hover one, to 0.12 on dark faces
// and 0.048 on light ones.
constexpr float kHoverWash = 0.08f, kPressWash = 0.16f;
constexpr float kFocusRingWidth = 4;

// In the object's units. A ring above 0 leaves only a band of that width along the edge, and 0
// fills the box.
struct Shape {
  Rect box;
  float radius = 0, ring = 0, softness = 0;
  Color bottom, top;
  /// Leaves out the middle, which something opaque is about to cover.
  bool hollow = false;
  Texture* sprite = nullptr;
  Rect spriteUv;
};

/// A rounded box as nine quads: one corner tile mirrored four times, with its last row stretched between them.
void PaintShape(const Shape& shape, const Brush& brush) {
  if (shape.bottom.a <= 0 && shape.top.a <= 0) return;
  const Rect box = Rect::FromCorners(brush.Snap(shape.box.Min()), brush.Snap(shape.box.Max()));
  if (box.width <= 0 || box.height <= 0) return;
  // A soft edge needs a corner at least half as round as it is soft, and no corner may pass the
  // middle: a radius of 16 in a box of 100 by 20 becomes 10.
  const float radius = std::min(std::max(shape.radius, shape.softness / 2), std::min(box.width, box.height) / 2);
  // A radius of 200 with no ring or softness allows 256 / 201 = 1.27 pixels per unit, however fine
  // the brush.
  const float density = std::min(brush.density, kLargestCorner / (std::max(radius, shape.ring) + shape.softness + 1));
  const Atlas::Corner corner{radius * density, shape.ring * density, shape.softness * density};
  const Atlas::Tile tile = brush.atlas.CornerTile(corner);
  // Nothing to sample, and uvAt would divide by this width.
  if (tile.pixels.width == 0) return;

  const float outset = corner.Outset() / density;
  // Held at half the box so that opposite corners never overlap; the uv is taken at the same
  // shortened distance, so the tile is cropped and not squashed.
  const Vec2 inset = glm::min(Vec2(corner.Inset() / density), box.Size() / 2.0f);
  const auto uvAt = [&](Vec2 fromCorner) {
    return tile.uv.Min() + (fromCorner * density - tile.pixels.Min()) / tile.pixels.Size() * tile.uv.Size();
  };
  const std::array stops = {box.Min() - outset, box.Min() + inset, box.Max() - inset, box.Max() + outset};
  // Out, in, in, out mirrors the tile, and the equal middle pair repeats its last row. A box 100
  // wide with radius 10 at density 1 has its stops at -1, 11, 89 and 101.
  const std::array uvs = {uvAt(Vec2(-outset)), uvAt(inset), uvAt(inset), uvAt(Vec2(-outset))};
  const auto colorAt = [&](float y) { return brush.Faded(Lerp(shape.bottom, shape.top, (y - box.y) / box.height)); };
  const auto spriteUvAt = [&](Vec2 point) {
    return shape.spriteUv.Min() + (point - box.Min()) / box.Size() * shape.spriteUv.Size();
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Inset() reaches past a ring's inner edge, so the middle quad of a ring would be empty
      // anyway.
      if (x == 1 && y == 1 && (shape.hollow || shape.ring > 0)) continue;
      const Vec2 min{stops[x].x, stops[y].y}, max{stops[x + 1].x, stops[y + 1].y};
      brush.list.Add({Rect::FromCorners(min, max),
                      Rect::FromCorners({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}), colorAt(min.y),
                      colorAt(max.y), shape.sprite, Rect::FromCorners(spriteUvAt(min), spriteUvAt(max))});
    }
  }
}

void PaintSliced(const Shape& shape, const Sprite& sprite, const Brush& brush) {
  const Vec2 before(sprite.border.x, sprite.border.y), after(sprite.border.z, sprite.border.w);
  // Borders of 20 and 20 in a box 30 wide shrink by 0.75 to 15 each, and the middle vanishes. The
  // lower bound of 1 avoids dividing by zero where an axis has no border.
  const Vec2 squeeze = glm::min(shape.box.Size() / glm::max(before + after, 1.0f), 1.0f);
  const Vec2 texels = sprite.texture->Size();
  const Rect &box = shape.box, &uv = shape.spriteUv;
  const std::array stops = {box.Min(), box.Min() + before * squeeze, box.Max() - after * squeeze, box.Max()};
  // Borders count one texel as one unit, and their uvs stay whole even when the box squeezes them.
  const std::array uvs = {uv.Min(), uv.Min() + before / texels, uv.Max() - after / texels, uv.Max()};
  const Vec2 solid = brush.atlas.SolidTexel();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      brush.list.Add({Rect::FromCorners({stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}),
                      Rect::FromCorners(solid, solid), brush.Faded(shape.top), brush.Faded(shape.top), shape.sprite,
                      Rect::FromCorners({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y})});
    }
  }
}

/// Runs `paint` with the list cut down to the filled part of the box.
void WithFill(const Picture& picture, const Rect& box, DrawList& list, const auto& paint) {
  // Keeps the side of `through` to which each normal points. Only its own cuts are taken off
  // again, as those of the mask come before them.
  const auto cutBy = [&](std::initializer_list<Vec2> normals, Vec2 through) {
    for (const Vec2& normal : normals) list.cuts.emplace_back(normal, -glm::dot(normal, through));
    paint();
    list.cuts.resize(list.cuts.size() - normals.size());
  };
  const float amount = picture.fillAmount;
  if (picture.fill == Picture::Fill::Whole || amount >= 1) return paint();
  if (amount <= 0) return;
  // A box from 0 to 200 filled to 0.25 gets the cut (-1, 0, 50), which keeps x up to 50.
  if (picture.fill == Picture::Fill::Horizontal) return cutBy({{-1, 0}}, box.Min() + box.Size() * amount);
  if (picture.fill == Picture::Fill::Vertical) return cutBy({{0, -1}}, box.Min() + box.Size() * amount);
  // A sector of more than half a turn is not convex, so each half is painted by itself.
  const Vec2 behindHand{-std::cos(amount * 2 * kPi), std::sin(amount * 2 * kPi)};
  // The hand turns clockwise from the top. At 0.75 the right half is painted first, then the left
  // half below the centre, where behindHand is (0, -1); `paint` therefore runs twice.
  if (amount > 0.5f) cutBy({{1, 0}}, box.Center());
  cutBy({{amount > 0.5f ? -1 : 1, 0}, behindHand}, box.Center());
}

/// Light faces darken under the mouse and dark ones lighten; all darken when pressed.
Color Highlighted(Color color, const Picture::Highlight& highlight) {
  // Lays a wash over a colour that is not premultiplied. Over a fully transparent one a share of
  // 0.16 gives the pure wash at alpha 0.16; the early return keeps `alpha` above 0 for the
  // division.
  const auto over = [](Color under, Color wash, float share) {
    if (share <= 0) return under;
    const float alpha = share + under.a * (1 - share);
    return Lerp(under, wash, share / alpha).WithAlpha(alpha);
  };
  // A grey of 0.7 sums to 2.1 and is dark, one of 0.8 is light; a faint colour counts as light
  // whatever its hue.
  const bool dark = color.a > 0.25f && color.r + color.g + color.b < 2.2f;
  return over(
      over(color, dark ? kWhite : kBlack, highlight.hover * (1 - highlight.press) * kHoverWash * (dark ? 1.5f : 0.6f)),
      kBlack, highlight.press * kPressWash);
}

/// The largest rectangle of those proportions in the middle of `room`.
Rect Fitted(Vec2 proportions, const Rect& room) {
  // Proportions of 2 by 1 in a room of 100 by 100 scale by 50, the smaller ratio, to 100 by 50.
  const Vec2 scales = room.Size() / proportions;
  const Vec2 half = proportions * std::min(scales.x, scales.y) / 2.0f;
  return Rect::FromCorners(room.Center() - half, room.Center() + half);
}

Rect BoxOf(const Picture& picture, const Sprite* sprite) {
  const Rect box = picture.rect.LocalRect();
  return sprite && picture.preserveAspect ? Fitted(sprite->rect.Size(), box) : box;
}

}  // namespace

void Paint(const Picture& picture, const Brush& brush) {
  const Sprite* sprite = picture.sprite && picture.sprite->texture ? picture.sprite.get() : nullptr;
  const Rect box = BoxOf(picture, sprite);
  const float radius = picture.cornerRadius;
  const auto decorate = [&](Shape shape, Color color, float opacity) {
    shape.bottom = shape.top = color.WithAlpha(color.a * opacity);
    PaintShape(shape, brush);
  };

  Color bottom = picture.bottomColor.value_or(picture.color);
  // A bottom of alpha 0.8 under a colour of alpha 0.5 ends at 0.4. With a colour of alpha 0 it
  // keeps 0.8, which allows a gradient that fades to nothing at the top.
  if (picture.bottomColor && picture.color.a > 0) bottom.a *= picture.color.a;
  Shape body{box,
             radius,
             picture.ringWidth,
             picture.softness,
             Highlighted(bottom, picture.highlight),
             Highlighted(picture.color, picture.highlight)};
  if (sprite) {
    const Vec2 texels = sprite->texture->Size();
    body.sprite = sprite->texture.get();
    // For a box of 200 by 100, a sprite of 100 by 100 shows its middle 100 by 50.
    const Rect shown = picture.cropToFill ? Fitted(box.Size(), sprite->rect) : sprite->rect;
    body.spriteUv = Rect::FromCorners(shown.Min() / texels, shown.Max() / texels);
  }

  // A shadow fades sooner than its picture, through which it would show.
  const Graphic::Shadow& shadow = picture.shadow;
  // The hole starts more than half the softness inside the shadow's edge, so a smaller offset
  // keeps it within the box. A sprite may have clear parts, and a faded body would show the hole.
  const bool covered = !sprite && std::min(body.top.a, body.bottom.a) * brush.alpha >= 1 &&
                       glm::length(shadow.offset) < shadow.softness / 2;
  // PaintShape fades by the brush's alpha once more, so at 0.5 the shadow is down to 0.125.
  decorate({Rect::FromCorners(box.Min() + shadow.offset, box.Max() + shadow.offset),
            radius,
            0,
            shadow.softness,
            {},
            {},
            covered},
           shadow.color, picture.color.a * brush.alpha * brush.alpha);

  const bool isBar = picture.fill == Picture::Fill::Horizontal || picture.fill == Picture::Fill::Vertical;
  if (sprite && sprite->border != Vec4()) {
    WithFill(picture, box, brush.list, [&] { PaintSliced(body, *sprite, brush); });
  } else if (isBar && !sprite) {
    // A plain bar is shortened and not cut, so that its end stays round.
    (picture.fill == Picture::Fill::Horizontal ? body.box.width : body.box.height) *= Clamp01(picture.fillAmount);
    // At a fill of 0 the box has no extent and PaintShape returns. `box` itself keeps its full
    // size for the outline and focus ring.
    PaintShape(body, brush);
  } else {
    WithFill(picture, box, brush.list, [&] { PaintShape(body, brush); });
  }

  if (picture.outline.width > 0) decorate({box, radius, picture.outline.width}, picture.outline.color, picture.color.a);
  // Does not depend on the picture's own alpha, so focus shows on a transparent picture too.
  decorate({box, radius, kFocusRingWidth}, picture.highlight.focusColor, picture.highlight.focus);
}

}  // namespace vorn
