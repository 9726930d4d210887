#include "platform/widgets/paint/brush.h"
#include "platform/widgets/text/text_layout.h"

namespace vorn {
namespace {

/// In pixels; a larger glyph is stretched.
constexpr float kLargestGlyph = 320;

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

}  // namespace

void Paint(const Label& label, const Brush& brush) {
  if (label.text.empty() || label.color.a <= 0) return;
  const auto glyphs = label.Layout().Arrange({label.rect.Size(), label.alignment, label.wrap, label.overflow});
  const Vec2 origin = label.rect.LocalRect().Min();
  const auto faded = [&](Color color) { return brush.Faded(color.WithAlpha(color.a * label.color.a)); };
  const auto underlay = [&](Vec2 offset, Color color) {
    if (color.a <= 0) return;
    for (const auto& glyph : glyphs) PaintGlyph(glyph, origin + offset, label.outline.width, faded(color), brush);
  };
  underlay(label.shadow.offset, label.shadow.color);
  if (label.outline.width > 0) underlay({}, label.outline.color);
  for (const auto& glyph : glyphs) {
    PaintGlyph(glyph, origin, 0, glyph.color ? faded(glyph.color->ToColor()) : brush.Faded(label.color), brush);
  }
}

}  // namespace vorn
