/*
 * Builds the standard palette from ramps of five shades, draws palettes as two-row pictures and
 * finds the closest entry for a given colour. A colour's number follows from its place in the ramp
 * tables, and VoxelColor works out the same number from the Ramp enum, so tables and enum must
 * keep the same order. Inserting or moving a ramp renumbers colours, and voxels store those
 * numbers.
 */
#include "voxel/palette.h"

namespace vorn {
namespace {

using Shades = std::array<uint32_t, kRampShades>;

// Light shades lean toward the sun's yellow and dark ones toward the sky's blue, so a ramp also serves for shading.
constexpr Shades kEditorRamps[] = {
    {0xFFFFFF, 0xF1F3F8, 0xDDE1EA, 0xC1C7D5, 0xA2A9BC},  // Snow
    {0x858DA3, 0x6B7390, 0x4D546D, 0x32384F, 0x1B1F31},  // Slate
    {0xFFB3B0, 0xFF7B7B, 0xEE4B55, 0xC22F47, 0x862039},  // Red
    {0xFFD9C7, 0xFFB299, 0xFF8A6E, 0xE5644F, 0xAD4341},  // Coral
    {0xFFDCA8, 0xFFBC66, 0xFF9A2E, 0xE0741B, 0xA84F1A},  // Orange
    {0xFFF6C9, 0xFFD98A, 0xFFD23F, 0xF2AE1F, 0xBD7F17},  // Yellow
    {0xEAF8B8, 0xCBEB7C, 0xA5D84A, 0x78B035, 0x507F2C},  // Lime
    {0xC2F2C8, 0x7CDD96, 0x22B573, 0x178C5E, 0x12604A},  // Green
    {0xC3F6EA, 0x7FE3D3, 0x30C2B7, 0x1C9499, 0x166572},  // Teal
    {0xE4F4FF, 0xAFDEFF, 0x7CC4FF, 0x459CE6, 0x2B6FB5},  // Sky
    {0xC5D2FF, 0x8BA3FF, 0x4C6FFF, 0x374DC9, 0x27318A},  // Blue
    {0xE5D4FF, 0xC2A3FA, 0x9A6EEB, 0x7349C2, 0x4D3088},  // Violet
    {0xFFDDEC, 0xFFAFD2, 0xFB7AB4, 0xD84E95, 0x9A3170},  // Pink
    {0xFFF5E0, 0xF5E4C1, 0xE4CC9F, 0xC6A97D, 0x9C825F},  // Sand
    {0xDDB07C, 0xC08B57, 0x9C683F, 0x754930, 0x4D2F25},  // Wood
    {0xEDAA8C, 0xD98566, 0xBD624A, 0x96463A, 0x68302F},  // Brick
};
// These follow the 80 plain and 80 glowing colours. Grass is 32 in the enum, so its first shade is
// 1 + 32 * 5 = 161.
constexpr Shades kCityRamps[] = {
    {0xC4EB9A, 0xA9DF80, 0x8FD16A, 0x72B95A, 0x569B4C},  // Grass
    {0x78C46E, 0x58AC5E, 0x3F9352, 0x2E7748, 0x21593C},  // Hedge
    {0xFAF6ED, 0xF2ECE0, 0xE9E2D4, 0xD5CCBB, 0xB9AF9E},  // Paving
    {0x838A97, 0x6E7583, 0x5B6270, 0x4A505E, 0x393E4B},  // Road
    {0xB5E8F8, 0x84D1F0, 0x56B8E6, 0x3A98D1, 0x2A75B0},  // Water
    {0xFDF4D5, 0xF9EABE, 0xF3DFA8, 0xE2C88C, 0xC7A972},  // Beach
    {0xE6E4E0, 0xD0CECB, 0xB6B5B4, 0x99999C, 0x7A7B81},  // Concrete
    {0xD3DEE8, 0xB0C0D0, 0x8CA0B5, 0x6A7E96, 0x4B5B73},  // Steel
    {0xD8F3F7, 0xB0E0EE, 0x88C5DF, 0x629FC4, 0x4375A0},  // Glass
    {0x4A5790, 0x364275, 0x252F5A, 0x141B3D, 0x0C1029},  // Night
    {0x7C93A3, 0x617889, 0x4A5F71, 0x38495B, 0x283444},  // RoofTile
    {0xF7B98F, 0xEC9868, 0xDA7748, 0xB65A38, 0x87402E},  // Terracotta
    {0xFFFCF2, 0xFFF5DA, 0xFCEABD, 0xEFD69F, 0xD8BA82},  // Cream
    {0xE8FBF1, 0xCDF3E0, 0xACE6CB, 0x86CDB1, 0x62AA94},  // Mint
    {0xF3EEFF, 0xE1D9FA, 0xC9BFF0, 0xA99EDA, 0x857BB8},  // Lavender
    {0xFFF0F2, 0xFFDADF, 0xFCC0CB, 0xEF9FB2, 0xD17C97},  // Blossom
    {0xFFE3CE, 0xF9CBA7, 0xE2A77C, 0xB57A52, 0x7D5038},  // Skin
    {0xFFE9A3, 0xFFCE5C, 0xFFB020, 0xD68A15, 0x9C6114},  // Gold
    {0xA9DCC8, 0x7FC4AE, 0x5AA794, 0x418679, 0x2F635F},  // Copper
};
// 16 ramps of 5 shades make the 80 plain colours. With their 80 twins and 19 city ramps that is
// 160 + 95 = 255, which fills every column but 0.
static_assert(std::size(kEditorRamps) * kRampShades == kPlainColours);
static_assert(2 * kPlainColours + std::size(kCityRamps) * kRampShades == kPaletteWidth - 1);

VoxelPalette MakePalette() {
  VoxelPalette palette;
  int next = 1;
  const auto append = [&](std::span<const Shades> ramps, bool glowing) {
    for (const Shades& ramp : ramps) {
      for (const uint32_t rgb : ramp) {
        // Must come before `next` advances, as both rows use the same column. Snow's lightest
        // shade is colour 1 and again colour 81, whose light goes to entry 256 + 81 = 337.
        if (glowing) palette[kPaletteWidth + next] = Color::Hex(rgb);
        palette[next++] = Color::Hex(rgb);
      }
    }
  };
  // The order of these calls sets the ranges 1 to 80, 81 to 160 and 161 to 255.
  append(kEditorRamps, false);
  append(kEditorRamps, true);
  append(kCityRamps, false);
  return palette;
}

}  // namespace

const VoxelPalette& StandardPalette() {
  // Built on the first call and only once, even if several threads arrive together; the reference
  // stays valid afterwards.
  static const VoxelPalette palette = MakePalette();
  return palette;
}

Image PaletteImage(const VoxelPalette& palette, PixelFormat format) {
  Image image(kPaletteWidth, 2, kBlack, format);
  for (int colour = 1; colour < kPaletteWidth; ++colour) {
    // Row 1 is the upper one: its middle, 1.5 / 2, is the 0.75 of kPaletteColourV. Column 0 stays
    // black.
    image.At(colour, 1) = palette[colour];
    image.At(colour, 0) = palette[kPaletteWidth + colour];
  }
  return image;
}

Image EditorPaletteImage(const VoxelPalette& palette) {
  Image image(kPaletteWidth - 1, 2, kBlack);
  for (int colour = 1; colour < kPaletteWidth; ++colour) {
    image.At(colour - 1, 1) = palette[colour];
    image.At(colour - 1, 0) = palette[kPaletteWidth + colour];
  }
  return image;
}

// Never gives 0, the unused entry. The comparison is strict, so of two equally close colours the
// lower number wins. The entry made from 0xEE4B55, Red's shade 2, is at distance 0 from itself and
// gives 1 + 2 * 5 + 2 = 13.
uint8_t NearestVoxelColor(Color32 colour) {
  const VoxelPalette& palette = StandardPalette();
  const auto distance = [&](int index) {
    return glm::distance(palette[index].ToColor().ToVec4(), colour.ToColor().ToVec4());
  };
  int nearest = 1;
  for (int index = 2; index < kPaletteWidth; ++index) {
    // MakePalette writes a light entry only for glowing colours, so any other value than the
    // default marks one.
    const bool glows = palette[kPaletteWidth + index] != Color32();
    if (!glows && distance(index) < distance(nearest)) nearest = index;
  }
  return nearest;
}

}  // namespace vorn
