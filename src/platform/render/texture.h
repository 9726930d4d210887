#pragma once

#include "platform/image/image.h"
#include "platform/math/shapes.h"
#include "platform/render/assets.h"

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
  /// A texture that a camera draws into.
  static TexturePtr MakeTarget(Vec2i size);
  ~Texture();

  Vec2i Size() const;
  /// Replaces the pixels, and the size with them.
  void SetImage(Image image);
  /// The pixels; a target's are read back from the GPU.
  Image ReadPixels() const;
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
