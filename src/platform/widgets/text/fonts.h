#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/image/image.h"
#include "platform/widgets/graphic.h"

namespace vorn {

struct Glyph {
  Font font = Font::Regular;
  uint16_t index = 0;
  float advance = 0;  ///< For a font size of 1.
};

/// How much of each pixel a shape covers. Row 0 is the bottom one.
struct Coverage {
  Vec2i size;
  Vec2i offset;  ///< Of the bottom left corner, from the shape's origin.
  std::vector<uint8_t> pixels;
};

/// A glyph's picture in colour. Row 0 is the bottom one.
struct ColourGlyph {
  Image image;
  Vec2i offset;  ///< Of the bottom left corner, from the glyph's origin.
};

/// The four typefaces. A missing font file is a broken installation, and throws.
struct Fonts {
  /// A character that the text fonts lack comes from the emoji face, in colour; one that it lacks too is a box.
  static Glyph Find(Font font, char32_t character);
  static std::optional<char32_t> IconNamed(std::string_view name);
  /// All in pixels: the font size, a shift to the right of less than 1, and how far to grow the shape.
  /// Nothing for a glyph of Font::Emoji, which has colours: see RasterizeColour.
  static Coverage Rasterize(Glyph glyph, float size, float shift, float outline);
  /// A glyph of Font::Emoji at a font size in pixels, its colours straight, not multiplied by alpha.
  static ColourGlyph RasterizeColour(Glyph glyph, float size);
};

}  // namespace vorn
