#pragma once

#include "platform/image/image.h"
#include "platform/math/shapes.h"
#include "platform/render/assets.h"
#include "platform/render/gpu_target.h"

namespace vorn {

struct TextureOptions {
  bool smooth = true;  ///< Bilinear; otherwise the nearest texel.
  bool mipmaps = false;
  bool repeat = false;
};

/// A picture for the GPU, which it reaches when it is first drawn. uv (0, 0) is its bottom left.
class Texture {
 public:
  static TexturePtr Make(Image image, TextureOptions options = {});
  /// Clear at first. Every texel is white: it keeps the alpha alone, here and on the GPU, in a quarter of the memory,
  /// and takes only the alpha of the pictures that it is given.
  static TexturePtr MakeAlpha(Vec2i size, TextureOptions options = {});
  /// A texture that a camera draws into. A smooth one takes several samples a pixel, and holds about five times the
  /// memory of a plain one while it lives.
  static TexturePtr MakeTarget(Vec2i size, bool smooth = true);

  Vec2i Size() const;
  const TextureOptions& Options() const { return options; }
  /// Replaces the pixels, and the size with them.
  void SetImage(Image replacement);
  /// The pixels; a target's are read back from the GPU.
  Image ReadPixels() const;
  /// Replaces a part, whose bottom left is `corner`; only that part is sent to the GPU again. Throws
  /// std::out_of_range if it does not fit.
  void SetRegion(Vec2i corner, const Image& patch);

  // For the platform's own drawing.
  /// Makes this the texture of a sampler slot. Needs the context.
  void Bind(int slot = 0);
  /// Null unless a camera can draw into it. A target's colours are already multiplied by its alpha.
  gpu::Target* AsTarget() const { return target.get(); }

 private:
  Texture() = default;
  void Upload();

  Image image;
  /// In place of `image` in an alpha texture: its texels, row after row.
  std::vector<uint8_t> alpha;
  Vec2i alphaSize;
  bool alphaOnly = false;
  TextureOptions options;
  std::unique_ptr<gpu::Target> target;
  gpu::Handle handle{gpu::Handle::Kind::Texture};
  Vec2i uploadedSize;
  std::optional<Rect> changed;
};

/// A region of a texture, for widgets and sprite renderers.
struct Sprite {
  static SpritePtr Make(TexturePtr texture);
  static SpritePtr Make(Image image, TextureOptions options = {});

  TexturePtr texture;
  Rect rect;  ///< In pixels.
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;
  Vec4 border;  ///< Left, bottom, right and top edges that a sliced picture does not stretch.
};

}  // namespace vorn
