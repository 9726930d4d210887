/*
 * Reads glyphs from four font files through FreeType. Find picks font and glyph for a character,
 * with an advance in ems; Rasterize renders plain glyphs as coverage, and RasterizeColour scales
 * the emoji pictures. They share one Typefaces, opened at first use, whose faces each hold just
 * the glyph loaded last. Resulting rows run from the bottom up, and offsets lead to the bottom
 * left.
 */
#include "platform/widgets/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <fstream>

namespace vorn {
namespace {

constexpr std::array kFontFiles = {
    "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
    "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};
/// The icon font has no glyph names; its package lists them here, as `"name": hex,` lines.
constexpr const char* kIconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
constexpr char32_t kMissingBox = U'□';

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

[[noreturn]] void ThrowMissing(const char* file) {
  throw std::runtime_error(fmt::format("Cannot read {}; ./run installs the fonts", file));
}

// Owns the library, the stroker and a face for each entry of kFontFiles, which must stand in the
// order of Font because Face uses that as the index.
struct Typefaces {
  Typefaces() {
    FT_Init_FreeType(&library);
    FT_Stroker_New(library, &stroker);
    for (size_t i = 0; i < faces.size(); ++i) {
      if (FT_New_Face(library, kFontFiles[i], 0, &faces[i])) ThrowMissing(kFontFiles[i]);
    }
    // The colour face holds pictures of one size only, which are scaled to the size asked for.
    const FT_Face emoji = Face(Font::Emoji);
    if (emoji->num_fixed_sizes > 0) FT_Select_Size(emoji, 0);
  }
  ~Typefaces() {
    FT_Stroker_Done(stroker);
    // Closes the faces as well, so they need no call of their own.
    FT_Done_FreeType(library);
  }
  static Typefaces& Get() {
    static Typefaces typefaces;
    return typefaces;
  }
  FT_Face Face(Font font) const { return faces[static_cast<size_t>(font)]; }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::array<FT_Face, kFontFiles.size()> faces{};
};

auto ReadIconNames() {
  std::ifstream file(kIconNamesFile);
  if (!file) ThrowMissing(kIconNamesFile);
  std::map<std::string, char32_t, std::less<>> names;
  for (std::string line; std::getline(file, line);) {
    // A line `"abc": e001,` maps abc to 0xE001: the number is read from behind the colon and ends
    // at the comma. Lines without a quoted name are skipped.
    const size_t open = line.find('"'), close = line.find("\": ");
    if (close == std::string::npos || close == open) continue;
    names[line.substr(open + 1, close - open - 1)] = std::strtoul(line.c_str() + close + 2, nullptr, 16);
  }
  return names;
}

}  // namespace

// Tries the font itself, then the colour face unless an icon is asked for, then the font's own
// box. Should that be missing too, index 0 stands, which is the font's glyph for unknown
// characters.
Glyph Fonts::Find(Font font, char32_t character) {
  const Typefaces& typefaces = Typefaces::Get();
  FT_Face face = typefaces.Face(font);
  FT_UInt index = FT_Get_Char_Index(face, character);
  if (index == 0 && font != Font::Icons) {
    // The colour face has pictures of one size and no units per em: its advances are in that size's pixels.
    const FT_Face emoji = typefaces.Face(Font::Emoji);
    const FT_UInt colour = FT_Get_Char_Index(emoji, character);
    if (colour != 0 && emoji->size->metrics.y_ppem > 0 && !FT_Load_Glyph(emoji, colour, FT_LOAD_COLOR)) {
      const float advance = static_cast<float>(emoji->glyph->advance.x) / 64 / emoji->size->metrics.y_ppem;
      return {Font::Emoji, static_cast<uint16_t>(colour), advance};
    }
  }
  if (index == 0) index = FT_Get_Char_Index(face, kMissingBox);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  return {font, static_cast<uint16_t>(index), static_cast<float>(advance) / face->units_per_EM};
}

std::optional<char32_t> Fonts::IconNamed(std::string_view name) {
  // Read at the first call and kept. The transparent comparison lets a string_view be looked up
  // without making a string.
  static const auto names = ReadIconNames();
  const auto found = names.find(name);
  return found == names.end() ? std::nullopt : std::optional(found->second);
}

Coverage Fonts::Rasterize(Glyph glyph, float size, float shift, float outline) {
  if (glyph.font == Font::Emoji) return {};
  Typefaces& typefaces = Typefaces::Get();
  const FT_Face face = typefaces.Face(glyph.font);
  // Scaled by a matrix, since these fonts would round a fractional size to whole pixels.
  FT_Glyph shape = nullptr;
  // FT_Get_Glyph makes a copy, so the transform below leaves the face's own glyph alone, and the
  // copy must be freed.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) || FT_Get_Glyph(face->glyph, &shape)) return {};
  // Takes font units to 64ths of a pixel: at size 20 and 1000 units per em the factor is 1.28, so
  // 500 units become 640, which is 10 pixels.
  const FT_Fixed scale = FT_DivFix(ToFixed(size), face->units_per_EM);
  const FT_Matrix matrix{scale, 0, 0, scale};
  const FT_Vector offset{ToFixed(shift), 0};
  FT_Glyph_Transform(shape, &matrix, &offset);
  if (outline > 0) {
    FT_Stroker_Set(typefaces.stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border, which when filled covers the letter and its outline together.
    FT_Glyph_StrokeBorder(&shape, typefaces.stroker, false, true);
  }

  Coverage coverage;
  // On success the bitmap replaces the outline, which is freed; on failure `shape` is still the
  // outline. Either way FT_Done_Glyph below has one glyph to free.
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
    coverage.size = {rendered.bitmap.width, rendered.bitmap.rows};
    // `top` is measured from the baseline up: 10 with 13 rows puts the bottom at -3.
    coverage.offset = {rendered.left, rendered.top - coverage.size.y};
    for (int row = coverage.size.y; row-- > 0;) {
      const uint8_t* start = rendered.bitmap.buffer + row * rendered.bitmap.pitch;
      coverage.pixels.insert(coverage.pixels.end(), start, start + coverage.size.x);
    }
  }
  FT_Done_Glyph(shape);
  return coverage;
}

ColourGlyph Fonts::RasterizeColour(Glyph glyph, float size) {
  const FT_Face face = Typefaces::Get().Face(Font::Emoji);
  if (glyph.font != Font::Emoji || FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR) ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || face->size->metrics.y_ppem == 0) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const float scale = size / face->size->metrics.y_ppem;
  const Vec2i source(bitmap.width, bitmap.rows);
  const Vec2i target = glm::max(Vec2i(glm::ceil(Vec2(source) * scale)), 1);
  // Each pixel averages the source pixels under it, which are premultiplied, and is then made straight.
  ColourGlyph colour{Image(target.x, target.y),
                     Vec2i(glm::round(Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top - source.y) * scale))};
  // FreeType's rows run from the top.
  for (int y = 0; y < target.y; ++y) {
    // Shrinking 10 rows to 4, row 1 averages source rows 2 to 4. When enlarging, the span could be
    // empty, so it is made at least one row.
    const int top = y * source.y / target.y, bottom = std::max((y + 1) * source.y / target.y, top + 1);
    for (int x = 0; x < target.x; ++x) {
      const int left = x * source.x / target.x, right = std::max((x + 1) * source.x / target.x, left + 1);
      Vec4 sum{0};
      for (int sy = top; sy < bottom; ++sy) {
        const uint8_t* row = bitmap.buffer + sy * bitmap.pitch;
        for (int sx = left; sx < right; ++sx)
          sum += Vec4(row[sx * 4 + 2], row[sx * 4 + 1], row[sx * 4], row[sx * 4 + 3]);
      }
      const float alpha = sum.a / static_cast<float>((bottom - top) * (right - left));
      // Dividing by the summed alpha keeps edges from darkening: an opaque red pixel and a clear
      // one give alpha 128 and still full red.
      const Vec3 straight = sum.a > 0 ? Vec3(sum) / sum.a * 255.0f : Vec3(0);
      colour.image.At(x, target.y - 1 - y) =
          Color32(static_cast<uint8_t>(std::min(straight.r, 255.0f) + 0.5f),
                  static_cast<uint8_t>(std::min(straight.g, 255.0f) + 0.5f),
                  static_cast<uint8_t>(std::min(straight.b, 255.0f) + 0.5f), static_cast<uint8_t>(alpha + 0.5f));
    }
  }
  return colour;
}

}  // namespace vorn
