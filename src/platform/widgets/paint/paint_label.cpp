#include "platform/render/texture.h"
#include "platform/widgets/paint/brush.h"
#include "platform/widgets/text/text_layout.h"

namespace vorn {
namespace {

/// In pixels; a larger glyph is stretched.
constexpr float kLargestGlyph = 320;
/// Colour glyphs drawn at so many sizes are made again as they are next needed.
constexpr size_t kMostColourTiles = 256;

struct ColourTile {
  TexturePtr texture;
  Rect pixels;  ///< From the glyph's origin.
};

/// Each colour glyph is a small texture of its own, for the few in a chat line.
const ColourTile& ColourTileFor(Glyph glyph, float size) {
  static auto& tiles = *new std::unordered_map<uint64_t, ColourTile>;
  const auto pixels = static_cast<uint32_t>(std::clamp(std::round(size), 1.0f, kLargestGlyph));
  if (tiles.size() >= kMostColourTiles) tiles.clear();
  const auto [entry, isNew] = tiles.try_emplace(uint64_t{glyph.index} << 32 | pixels);
  if (isNew) {
    ColourGlyph colour = Fonts::RasterizeColour(glyph, static_cast<float>(pixels));
    const Vec2 corner = colour.offset, extent = colour.image.Size();
    if (extent.x > 0)
      entry->second = {Texture::Make(std::move(colour.image)), Rect::FromCorners(corner, corner + extent)};
  }
  return entry->second;
}

/// Emoji keep their own colours, with the label's alpha; they cast no shadow and have no outline.
void PaintColourGlyph(const TextLayout::PlacedGlyph& placed, Vec2 origin, float alpha, const Brush& brush) {
  const float density = std::min(brush.density, kLargestGlyph / placed.size);
  const ColourTile& tile = ColourTileFor(placed.glyph, placed.size * density);
  if (!tile.texture) return;
  const Vec2 position = brush.Snap(origin + placed.position);
  const Rect area = Rect::FromCorners(position + tile.pixels.Min() / density, position + tile.pixels.Max() / density);
  const Vec2 solid = brush.atlas.SolidTexel();
  const Color tint = brush.Faded(kWhite.WithAlpha(alpha));
  brush.list.Hold(tile.texture);
  brush.list.Add({area, Rect::FromCorners(solid, solid), tint, tint, tile.texture.get(), Rect{0, 0, 1, 1}});
}

void PaintGlyph(const TextLayout::PlacedGlyph& placed, Vec2 origin, float outline, Color color, const Brush& brush) {
  const float density = std::min(brush.density, kLargestGlyph / placed.size);
  Vec2 position = origin + placed.position;
  int shift = 0;
  if (brush.pixelOrigin) {
    // The tile lies on whole pixels, and the glyph is drawn a fraction of one further inside it to keep spacing even.
    const float x = std::round((brush.pixelOrigin->x + position.x * density) * Atlas::kShifts) / Atlas::kShifts;
    if (placed.glyph.font != Font::Icons) shift = std::lround((x - std::floor(x)) * Atlas::kShifts);
    position = brush.Snap(position - Vec2(shift / (density * Atlas::kShifts), 0));
  }
  const Atlas::Tile tile = brush.atlas.GlyphTile(placed.glyph, placed.size * density, shift, outline * density);
  const Rect area = Rect::FromCorners(position + tile.pixels.Min() / density, position + tile.pixels.Max() / density);
  brush.list.Add({area, tile.uv, color, color});
}

/// Through the middle of the lower-case letters, as thick as a letter's stroke.
constexpr float kStrikeHeight = 0.3f, kStrikeThickness = 0.07f;

/// One bar a line, from the first glyph's origin to the last one's end.
void PaintStrikethrough(std::span<const TextLayout::PlacedGlyph> glyphs, Vec2 origin, Color color, const Brush& brush) {
  const Vec2 solid = brush.atlas.SolidTexel();
  for (size_t first = 0; first < glyphs.size();) {
    size_t end = first;
    float right = glyphs[first].position.x;
    while (end < glyphs.size() && glyphs[end].position.y == glyphs[first].position.y) {
      right = std::max(right, glyphs[end].position.x + glyphs[end].glyph.advance * glyphs[end].size);
      ++end;
    }
    const TextLayout::PlacedGlyph& line = glyphs[first];
    const float thickness = std::max(line.size * kStrikeThickness, 1 / brush.density);
    const Vec2 low = origin + Vec2(line.position.x, line.position.y + line.size * kStrikeHeight - thickness / 2);
    brush.list.Add({Rect::FromCorners(low, low + Vec2(right - line.position.x, thickness)),
                    Rect::FromCorners(solid, solid), color, color});
    first = end;
  }
}

}  // namespace

void Paint(const Label& label, const Brush& brush) {
  if (label.text.empty() || label.color.a <= 0) return;
  const auto glyphs = label.Layout().Arrange({label.rect.Size(), label.alignment, label.wrap, label.overflow});
  const Vec2 origin = label.rect.LocalRect().Min();
  const auto faded = [&](Color color) { return brush.Faded(color.WithAlpha(color.a * label.color.a)); };
  const auto underlay = [&](Vec2 offset, Color color) {
    if (color.a <= 0) return;
    for (const auto& glyph : glyphs) {
      if (glyph.glyph.font != Font::Emoji) PaintGlyph(glyph, origin + offset, label.outline.width, faded(color), brush);
    }
  };
  underlay(label.shadow.offset, label.shadow.color);
  if (label.outline.width > 0) underlay({}, label.outline.color);
  if (label.strikethrough && !glyphs.empty()) PaintStrikethrough(glyphs, origin, brush.Faded(label.color), brush);
  for (const auto& glyph : glyphs) {
    if (glyph.glyph.font == Font::Emoji) {
      PaintColourGlyph(glyph, origin, label.color.a, brush);
    } else {
      PaintGlyph(glyph, origin, 0, glyph.color ? faded(glyph.color->ToColor()) : brush.Faded(label.color), brush);
    }
  }
}

}  // namespace vorn
