#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/storage/bytes.h"

namespace vorn {

/// What an encoded copy keeps; in memory every pixel has four channels, and an `Rgb` image's alpha is 255.
enum class PixelFormat { Rgba, Rgb };

/// A picture in memory. Row 0 is the bottom one.
class Image {
 public:
  /// Unless told another limit, Decode refuses more pixels than this before it allocates them.
  static constexpr int kMaxDecodedPixels = 4096 * 4096;

  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0}, PixelFormat format = PixelFormat::Rgba);

  /// PNG or JPG; nothing for other, broken or oversized bytes.
  static std::optional<Image> Decode(ByteSpan bytes, int maxPixels = kMaxDecodedPixels);
  /// Whether the bytes hold more than the signature that every PNG file starts with.
  static bool LooksLikePng(ByteSpan bytes);
  Bytes EncodePng() const;
  /// A copy that keeps no alpha, as a picture of the screen: every alpha becomes 255.
  Image AsRgb() const;
  Bytes EncodeJpg(int quality = 75) const;

  int Width() const { return size.x; }
  int Height() const { return size.y; }
  Vec2i Size() const { return size; }
  bool Empty() const { return pixels.empty(); }
  PixelFormat Format() const { return pixelFormat; }

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
  std::span<Color32> Pixels() { return pixels; }
  std::span<const Color32> Pixels() const { return pixels; }

  /// At normalised coordinates; texel centres lie at (i + 0.5) / size, and edges are clamped.
  Color SampleBilinear(float u, float v) const;

 private:
  Vec2i size{};
  PixelFormat pixelFormat = PixelFormat::Rgba;
  std::vector<Color32> pixels;
};

}  // namespace vorn
