/*
 * Fills a flat list of colours from the pixels of one or two sprites and saves it as a two-row
 * PNG. Mix sets `size` itself, while ReadTexture takes it as it stands and first checks that its
 * source and the stamps fit. Both end in Write, which needs a list of exactly 2 x `size` colours
 * for the `size` in force at that moment.
 */
#include "tools/palette/pixel_color_check.h"

#include <cmath>

#include "platform/device/device.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

constexpr int kMixedWidth = 256;
/// Columns taken from the first source; the second fills the rest of a row.
constexpr int kFirstColumns = 161;
constexpr int kStampColumn = 161;

/// Column 161 on: black at four strengths, then white at the same four.
constexpr Color32 kStamps[] = {{0, 0, 0, 50},       {0, 0, 0, 100},       {0, 0, 0, 150},       {0, 0, 0, 200},
                               {255, 255, 255, 50}, {255, 255, 255, 100}, {255, 255, 255, 150}, {255, 255, 255, 200}};
// One past the last stamped column, 161 + 8 = 169, and so the smallest `size` that ReadTexture
// takes.
constexpr int kStampEnd = kStampColumn + static_cast<int>(std::size(kStamps));

/// Nearest, halves to even, as the channels are read as floats.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255)); }

Color32 Pixel(const Image& source, int x, int y) {
  if (x < 0 || y < 0 || x >= source.Width() || y >= source.Height()) return {0, 0, 0, 0};
  const Color channels = source.At(x, y).ToColor();
  return {ToByte(channels.r), ToByte(channels.g), ToByte(channels.b), ToByte(channels.a)};
}

}  // namespace

void PixelColorCheck::OnCreate() {
  AddCommand("Mix", &PixelColorCheck::Mix);
  AddCommand("ReadTexture", &PixelColorCheck::ReadTexture);
  AddCommand("Check", &PixelColorCheck::asfd);
  AddSetting("size", size);
}

Path PixelColorCheck::OutputFile() { return Device::StreamingAssetsFolder() / "loaderPalette2024.png"; }

void PixelColorCheck::Mix() {
  size = kMixedWidth;
  newColor.assign(2 * static_cast<size_t>(size), Color32(0, 0, 0, 0));
  // By now `size` and newColor are already reset, so a missing sprite leaves the list clear or
  // partly filled, and the file as it was.
  if (!sprite1) return Log::Error("Mix: there is no sprite1");
  const Image first = sprite1->ReadPixels();
  for (int x = 0; x < kFirstColumns; ++x) newColor[x] = Pixel(first, x, 0);
  if (!sprite2) return Log::Error("Mix: there is no sprite2");
  const Image second = sprite2->ReadPixels();
  const int secondPixels = second.Width() * second.Height();
  // After 161 columns, 256 - 161 = 95 are left, so x never gets past 94.
  for (int x = 0; x < secondPixels && x + kFirstColumns < size; ++x) newColor[kFirstColumns + x] = Pixel(second, x, 0);
  for (int x = 0; x < kFirstColumns; ++x) newColor[size + x] = Pixel(first, x, 1);
  for (int x = 0; x < secondPixels && x + kFirstColumns < size; ++x) {
    newColor[size + kFirstColumns + x] = Pixel(second, x, 1);
  }
  Write(newColor);
}

void PixelColorCheck::ReadTexture() {
  if (!sprite1) return Log::Error("ReadTexture: there is no sprite1");
  const Image source = sprite1->ReadPixels();
  const int width = source.Width();
  const int64_t beyondFirstRow = static_cast<int64_t>(source.Height() - 1) * width;
  // With two or more rows the last pixel lands on entry `size` + beyondFirstRow - 1, which must
  // stay below 2 x `size`. A 100 x 2 source at size 170 ends at entry 269 of 340.
  if (size < kStampEnd || width > 2 * static_cast<int64_t>(size) || beyondFirstRow > size) {
    return Log::Error("ReadTexture: a {} x {} source does not fit {} x 2 with its stamps", width, source.Height(),
                      size);
  }
  std::vector<Color32> colours(2 * static_cast<size_t>(size), Color32(0, 0, 0, 0));
  const std::span<const Color32> pixels = source.Pixels();
  for (size_t p = 0; p < pixels.size(); ++p) {
    // Pixels after the source's first row shift by `size` - width, so that its second row opens
    // row 1: at width 100 and size 170, pixel 100 goes to entry 170.
    const size_t entry = p < static_cast<size_t>(width) ? p : p + size - width;
    colours[entry] = pixels[p];
  }
  for (int row = 0; row < 2; ++row) {
    // The stamps go in after the copy, so they win over the source's own colours there.
    std::ranges::copy(kStamps, colours.begin() + row * size + kStampColumn);
  }
  Log::Info("{}", colours.size());
  Write(colours);
}

void PixelColorCheck::Write(const std::vector<Color32>& colours) const {
  Image picture(size, 2);
  std::ranges::copy(colours, picture.Pixels().begin());
  if (!WriteFileInFolder(OutputFile(), picture.EncodePng())) {
    Log::Error("Palette: cannot write {}", OutputFile().string());
  }
}

}  // namespace vorn
