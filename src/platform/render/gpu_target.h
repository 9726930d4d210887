#pragma once

#include "platform/image/image.h"
#include "platform/render/gpu.h"

namespace vorn::gpu {

/// Something to draw into and then to sample. It takes its memory when it is first bound.
class Target {
 public:
  enum class Kind {
    Color,
    Scene,        ///< With depth and stencil.
    SmoothScene,  ///< A scene with several samples a pixel.
    Shadow,       ///< Depth alone, sampled by comparison.
  };

  /// The content is lost if either changes.
  void Configure(Kind newKind, Vec2i newSize);
  Vec2i Size() const { return size; }
  /// Gives its memory back to the driver; the next Bind takes it again, cleared.
  void Release();
  /// Gives back what only drawing needs (depth, and the several samples of a smooth scene) and keeps the picture,
  /// which can still be sampled and read. The next Bind takes that memory again and starts from a clear drawing.
  void KeepPictureOnly();

  /// Drawing goes here from now on, over the whole of it.
  void Bind();
  /// For a shader to read what has been drawn so far.
  void BindAsTexture(int slot);
  /// With alpha no longer multiplied in.
  Image Read();
  void CopyToWindow();
  /// Drawing goes to the window from now on.
  static void BindWindow(Vec2i size);

 private:
  void Allocate();
  /// True when it had to take the memory again.
  bool AllocateDrawing();
  void Resolve();

  Kind kind = Kind::Color;
  Vec2i size{1};
  bool unresolved = false;
  Handle texture{Handle::Kind::Texture};
  Handle textureFrame{Handle::Kind::Framebuffer};
  Handle depth{Handle::Kind::Renderbuffer};
  Handle samples{Handle::Kind::Renderbuffer};
  Handle samplesFrame{Handle::Kind::Framebuffer};
};

}  // namespace vorn::gpu
