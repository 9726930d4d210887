#pragma once

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/storage/bytes.h"

namespace vorn {

/// Renders the editor's thumbnail: a picture of the layers and panels whose background is transparent. Sits on a
/// camera that is off and draws only when asked, with no sky, fog or bloom, on a plain colour.
class ThumbnailScreenshot : public Component {
 public:
  int resWidth = 256;
  int resHeight = 256;
  LayerMask thumbnailLayerMask = 0;

  /// A PNG: where the view with nothing in it matches the view with the layers exactly, the pixel is clear.
  Bytes ClickScreenShot();
  /// The same as an image, for tests.
  Image Render();

 private:
  void OnStart() override;
  Ref<Camera> thumbnailCamera;
};

}  // namespace vorn
