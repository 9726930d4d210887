#include "editor/thumbnail_screenshot.h"

#include "platform/scene/layers.h"

namespace vorn {

void ThumbnailScreenshot::OnStart() {
  thumbnailCamera = object.Get<Camera>();
  thumbnailLayerMask = Layers::Mask("Default", "LinkObject");
  if (!thumbnailCamera) return;
  thumbnailCamera->SetEnabled(false);
  thumbnailCamera->useEnvironment = false;
  thumbnailCamera->background = Camera::Background::Color;
}

Image ThumbnailScreenshot::Render() {
  if (!thumbnailCamera) thumbnailCamera = object.Get<Camera>();
  if (!thumbnailCamera) return Image(resWidth, resHeight);
  if (thumbnailLayerMask == 0) thumbnailLayerMask = Layers::Mask("Default", "LinkObject");
  const Vec2i size(resWidth, resHeight);
  thumbnailCamera->cullingMask = 0;
  const Image empty = thumbnailCamera->RenderToImage(size);
  thumbnailCamera->cullingMask = thumbnailLayerMask;
  const Image full = thumbnailCamera->RenderToImage(size);
  Image result(resWidth, resHeight, {0, 0, 0, 0});
  for (int y = 0; y < resHeight; ++y) {
    for (int x = 0; x < resWidth; ++x) {
      const Color32 a = empty.At(x, y), b = full.At(x, y);
      if (a.r != b.r || a.g != b.g || a.b != b.b) result.At(x, y) = {b.r, b.g, b.b, 255};
    }
  }
  return result;
}

Bytes ThumbnailScreenshot::ClickScreenShot() { return Render().EncodePng(); }

}  // namespace vorn
