#pragma once

#include <array>

#include "platform/image/image.h"

namespace vorn {

inline constexpr int kPaletteWidth = 256;
/// Entry c (1 to 255) is colour c, and entry 256 + c the light that it gives off. Entries 0 and 256 are unused.
using VoxelPalette = std::array<Color32, 2 * kPaletteWidth>;

/// The palette of the editor and of every building.
const VoxelPalette& StandardPalette();

// clang-format off
/// The palette is made of ramps of five shades, from shade 0, the lightest, to shade 4.
enum class Ramp : uint8_t {
  // Colours 1 to 80, which the editor offers. Each glows when passed through Glowing, as colours 81 to 160.
  Snow, Slate, Red, Coral, Orange, Yellow, Lime, Green, Teal, Sky, Blue, Violet, Pink, Sand, Wood, Brick,
  // Colours 161 to 255: the materials of the cities.
  Grass = 32, Hedge, Paving, Road, Water, Beach, Concrete, Steel, Glass, Night,
  RoofTile, Terracotta, Cream, Mint, Lavender, Blossom, Skin, Gold, Copper,
};
// clang-format on
inline constexpr int kRampShades = 5;
inline constexpr int kPlainColours = 80;

/// `VoxelColor(Ramp::Brick, 3)`.
constexpr uint8_t VoxelColor(Ramp ramp, int shade = 2) { return 1 + static_cast<int>(ramp) * kRampShades + shade; }
/// The glowing twin of one of the colours 1 to 80.
constexpr uint8_t Glowing(uint8_t plainColour) { return plainColour + kPlainColours; }
/// The closest colour that does not glow.
uint8_t NearestVoxelColor(Color32 colour);

/// 256 x 2 pixels: the colours in the upper row and their light in the lower.
Image PaletteImage(const VoxelPalette& palette, PixelFormat format = PixelFormat::Rgba);
/// 255 x 2 pixels as the editor reads a palette: colour c in column c - 1, upper row its colour, lower its light.
Image EditorPaletteImage(const VoxelPalette& palette);
/// The middle of a colour's column in that picture, and of its upper row.
constexpr float PaletteU(uint8_t colour) { return (colour + 0.5f) / kPaletteWidth; }
inline constexpr float kPaletteColourV = 0.75f;

}  // namespace vorn
