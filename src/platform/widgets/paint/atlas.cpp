/*
 * Packs glyphs and rounded corners into one alpha texture and tells where each lies. A request
 * looks in a small table of recent tiles, then in the map of all tiles, and only then draws and
 * stores the shape. When space runs out, Store returns an empty tile and sets `full`, upon which
 * MakeRoomFor clears the atlas and paints again. Tiles handed out before a Clear are void after
 * it.
 */
#include "platform/widgets/paint/atlas.h"

#include "platform/render/texture.h"

namespace vorn {
namespace {

/// Sizes closer than this share a tile.
constexpr float kStepsPerPixel = 4;
constexpr int kShelfHeightStep = 8;

// Rounds to quarter pixels, so 10.3 gives 41. Sixteen bits leave room for sizes up to about 16383
// and keep the fields of a key apart.
uint64_t Steps(float pixels) { return static_cast<uint16_t>(pixels * kStepsPerPixel + 0.5f); }

Coverage DrawCorner(const Atlas::Corner& corner) {
  const int outset = static_cast<int>(std::ceil(corner.Outset()));
  const int length = outset + static_cast<int>(std::ceil(corner.Inset())) + 1;
  const auto within = [&](float distance) {
    // A hard edge fades over one pixel, from full at -0.5 to nothing at 0.5.
    return corner.softness > 1 ? SmoothStep(0.5f - distance / corner.softness) : Clamp01(0.5f - distance);
  };
  Coverage coverage{Vec2i(length), Vec2i(-outset)};
  for (int y = 0; y < length; ++y) {
    for (int x = 0; x < length; ++x) {
      // From the pixel's centre to the centre of the arc. The distance below is negative inside:
      // for a radius of 10, the pixel centre (0.5, 10.5) gives 9.5 - 10 = -0.5.
      const Vec2 toCenter = corner.radius - (Vec2(x - outset, y - outset) + 0.5f);
      const float distance =
          glm::length(glm::max(toCenter, 0.0f)) + std::min(std::max(toCenter.x, toCenter.y), 0.0f) - corner.radius;
      // A ring is the shape less the same shape drawn in by the ring's width.
      const float covered = within(distance) - (corner.ring > 0 ? within(distance + corner.ring) : 0);
      coverage.pixels.push_back(static_cast<uint8_t>(covered * 255 + 0.5f));
    }
  }
  return coverage;
}

}  // namespace

Atlas::Tile Atlas::GlyphTile(Glyph glyph, float size, int shift, float outline) {
  // Size, outline and glyph index take 16 bits each, font and shift 8 each; a larger value would
  // run into its neighbour.
  const uint64_t key = Steps(size) << 48 | Steps(outline) << 32 | uint64_t{glyph.index} << 16 |
                       static_cast<int>(glyph.font) << 8 | shift;
  Recent& recent = PlaceOf(recentGlyphs, key);
  if (recent.key == key) return recent.tile;
  const auto [entry, isNew] = glyphs.try_emplace(key);
  // If there is no room, the empty tile stays in the map until the next Clear.
  if (isNew) entry->second = Store(Fonts::Rasterize(glyph, size, static_cast<float>(shift) / kShifts, outline));
  recent = {key, entry->second};
  return entry->second;
}

Atlas::Tile Atlas::CornerTile(const Corner& corner) {
  const uint64_t key = Steps(corner.radius) << 32 | Steps(corner.ring) << 16 | Steps(corner.softness);
  Recent& recent = PlaceOf(recentCorners, key);
  if (recent.key == key) return recent.tile;
  const auto [entry, isNew] = corners.try_emplace(key);
  if (isNew) entry->second = Store(DrawCorner(corner));
  recent = {key, entry->second};
  return entry->second;
}

Vec2 Atlas::SolidTexel() {
  const Tile tile = CornerTile({});
  // Maps the point one pixel inward from the corner to texture coordinates. The maximum avoids
  // dividing by zero for an empty tile.
  return tile.uv.Min() + (1.0f - tile.pixels.Min()) / glm::max(tile.pixels.Size(), 1.0f) * tile.uv.Size();
}

void Atlas::MakeRoomFor(const std::function<void()>& paint) {
  paint();
  // The first retry keeps the size, since clearing alone drops tiles that are no longer used;
  // after that the side doubles. So `paint` may run several times, and at the largest side some
  // tiles may still come out empty.
  for (int newSide = side; full && newSide <= kLargestSide; newSide *= 2) {
    Clear(newSide);
    paint();
  }
}

void Atlas::Clear(int newSide) {
  // Each tile brings its own blank border, so old pixels may stay.
  if (std::exchange(side, newSide) != newSide) texture = Texture::MakeAlpha(Vec2i(side));
  shelves.clear();
  glyphs.clear();
  // Must go together with the map, or old places would still be handed out.
  recentGlyphs.fill({});
  corners.clear();
  recentCorners.fill({});
  full = false;
}

std::optional<Vec2i> Atlas::Allocate(Vec2i size) {
  // Rounded up to a multiple of 8, so that heights of 17 to 24 share shelves.
  const int height = (size.y + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
  auto shelf = std::ranges::find_if(shelves, [&](Shelf& s) { return s.height == height && s.used + size.x <= side; });
  if (shelf == shelves.end()) {
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > side || size.x > side) return std::nullopt;
    // Appended at the end, which keeps the last shelf the one that marks where free space begins.
    shelf = shelves.insert(shelf, {y, height});
  }
  return Vec2i(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

Atlas::Tile Atlas::Store(const Coverage& coverage) {
  // A shape without pixels needs no room and must not mark the atlas as full.
  if (coverage.pixels.empty()) return {};
  // Two blank texels all round: the tile takes in one, so that smoothing fades out, and the other keeps neighbours
  // away.
  constexpr int kBorder = 2;
  const std::optional<Vec2i> place = Allocate(coverage.size + 2 * kBorder);
  full |= !place;
  if (!place) return {};
  Image patch(coverage.size.x + 2 * kBorder, coverage.size.y + 2 * kBorder);
  for (int y = 0; y < coverage.size.y; ++y) {
    for (int x = 0; x < coverage.size.x; ++x)
      patch.At(x + kBorder, y + kBorder).a = coverage.pixels[y * coverage.size.x + x];
  }
  texture->SetRegion(*place, patch);
  // A shape of 10 by 12 takes 14 by 16 texels, of which the tile covers 12 by 14.
  const Vec2 size = coverage.size + 2, origin = coverage.offset - 1, corner = *place + 1;
  return {Rect::FromCorners(origin, origin + size),
          Rect::FromCorners(corner / Vec2(side), (corner + size) / Vec2(side))};
}

}  // namespace vorn
