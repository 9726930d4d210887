#include "platform/image/image.h"

#include <stb_image.h>
#include <zlib.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/log/log.h"

namespace vorn {
namespace {

/// zlib's default level. A personal world's thumbnail comes out a quarter smaller than from the writer's own coder,
/// and the whole PNG takes about two thirds of the time.
constexpr int kDeflateLevel = 6;

/// Deflates the writer's filtered rows with the system's zlib, into memory that the writer frees.
unsigned char* Deflate(unsigned char* data, int length, int* outLength, int /*writerLevel*/) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out) return nullptr;
  if (compress2(out, &size, data, static_cast<uLong>(length), kDeflateLevel) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outLength = static_cast<int>(size);
  return out;
}

}  // namespace
}  // namespace vorn

// The writer is built here, private to this file, so that its PNGs are deflated by zlib rather than its own coder.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ZLIB_COMPRESS vorn::Deflate
#include <stb_image_write.h>

namespace vorn {
namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint8_t kJpgSignature[] = {0xFF, 0xD8, 0xFF};
constexpr int kRgba = 4;
constexpr int kRgb = 3;

bool GoesOnAfter(ByteSpan bytes, ByteSpan signature) {
  return bytes.size() > signature.size() && std::ranges::equal(bytes.first(signature.size()), signature);
}

/// The pixels as files store them, top row first.
Bytes FileRows(const Image& image, int channels) {
  Bytes rows(image.Pixels().size() * channels);
  uint8_t* out = rows.data();
  for (int y = image.Height() - 1; y >= 0; --y) {
    const Color32* row = image.Pixels().data() + static_cast<size_t>(y) * image.Width();
    // A pixel is laid out as a file's RGBA, so such a row is copied whole.
    static_assert(sizeof(Color32) == kRgba);
    if (channels == kRgba) {
      std::memcpy(out, row, static_cast<size_t>(image.Width()) * kRgba);
      out += static_cast<size_t>(image.Width()) * kRgba;
      continue;
    }
    for (int x = 0; x < image.Width(); ++x, out += kRgb) {
      out[0] = row[x].r;
      out[1] = row[x].g;
      out[2] = row[x].b;
    }
  }
  return rows;
}

void Append(void* writer, void* data, int size) {
  static_cast<ByteWriter*>(writer)->WriteBytes({static_cast<const uint8_t*>(data), static_cast<size_t>(size)});
}

/// The two texels either side of a coordinate, and how far it is from the first to the second.
struct TexelPair {
  TexelPair(float coordinate, int count) {
    const float place = coordinate * count - 0.5f;
    const float clamped = place > 0 ? std::min(place, count - 1.0f) : 0;
    low = static_cast<int>(clamped);
    high = std::min(low + 1, count - 1);
    blend = clamped - low;
  }

  int low, high;
  float blend;
};

}  // namespace

Image::Image(int width, int height, Color32 fill, PixelFormat format)
    : size(std::max(width, 0), std::max(height, 0)), pixelFormat(format) {
  if (format == PixelFormat::Rgb) fill.a = 255;
  pixels.assign(static_cast<size_t>(size.x) * size.y, fill);
}

bool Image::LooksLikePng(ByteSpan bytes) { return GoesOnAfter(bytes, kPngSignature); }

std::optional<Image> Image::Decode(ByteSpan bytes, int maxPixels) {
  // No bytes is no picture; any others that cannot be read are a broken one.
  const auto refuse = [&](std::string_view reason) {
    if (!bytes.empty()) Log::Warning("Cannot read a picture of {} bytes: {}", bytes.size(), reason);
    return std::nullopt;
  };
  // The library reads more formats than these two, and each is more code for a stranger's bytes to reach.
  if (bytes.size() > INT_MAX || !(LooksLikePng(bytes) || GoesOnAfter(bytes, kJpgSignature))) {
    return refuse("it is no PNG or JPG");
  }
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) return refuse(stbi_failure_reason());
  if (int64_t{width} * height > maxPixels) return refuse(fmt::format("{} x {} is too large", width, height));

  const std::unique_ptr<uint8_t[], decltype(&stbi_image_free)> rows(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, kRgba), stbi_image_free);
  if (!rows) return refuse(stbi_failure_reason());

  Image image(width, height);
  const size_t rowSize = static_cast<size_t>(width) * kRgba;
  for (int y = 0; y < height; ++y) std::memcpy(&image.At(0, height - 1 - y), &rows[y * rowSize], rowSize);
  // A PNG without an alpha channel may still name a colour as transparent.
  const bool hasAlphaChannel = channels % 2 == 0;
  if (!hasAlphaChannel && std::ranges::all_of(image.pixels, [](Color32 pixel) { return pixel.a == 255; })) {
    image.pixelFormat = PixelFormat::Rgb;
  }
  return image;
}

Bytes Image::EncodePng() const {
  const int channels = pixelFormat == PixelFormat::Rgb ? kRgb : kRgba;
  ByteWriter file;
  if (!Empty()) stbi_write_png_to_func(Append, &file, size.x, size.y, channels, FileRows(*this, channels).data(), 0);
  return file.Take();
}

Image Image::AsRgb() const {
  Image copy = *this;
  copy.pixelFormat = PixelFormat::Rgb;
  for (Color32& pixel : copy.pixels) pixel.a = 255;
  return copy;
}

Bytes Image::EncodeJpg(int quality) const {
  ByteWriter file;
  if (!Empty()) stbi_write_jpg_to_func(Append, &file, size.x, size.y, kRgb, FileRows(*this, kRgb).data(), quality);
  return file.Take();
}

Color Image::SampleBilinear(float u, float v) const {
  if (Empty()) return kClear;
  const TexelPair x(u, size.x), y(v, size.y);
  const auto row = [&](int index) { return Lerp(At(x.low, index).ToColor(), At(x.high, index).ToColor(), x.blend); };
  return Lerp(row(y.low), row(y.high), y.blend);
}

}  // namespace vorn
