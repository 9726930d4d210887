#include "editor/thumbnail_screenshot.h"

#include "editor/axis_cursor.h"
#include "editor/voxel_editor_manager.h"
#include "platform/scene/layers.h"

namespace vorn {
namespace {

/// The border of the selected panel, which is drawn with the panel's canvas and so with its layer.
Ref<Object> ShownBorder() {
  const Ref<VoxelEditorManager> manager = VoxelEditorManager::InstIfAny();
  if (!manager || !manager->axisCursor || !manager->axisCursor->object.IsActive()) return {};
  const Ref<VornLinkObject> panel = manager->axisCursor->target;
  if (!panel || !panel->border || !panel->border->object.ActiveSelf()) return {};
  return panel->border->object;
}

}  // namespace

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
  // The gizmo lies on a layer of its own; the selection's border leaves the picture for as long as it is taken.
  const Ref<Object> border = ShownBorder();
  if (border) border->SetActive(false);
  thumbnailCamera->cullingMask = 0;
  const Image empty = thumbnailCamera->RenderToImage(size);
  thumbnailCamera->cullingMask = thumbnailLayerMask;
  const Image full = thumbnailCamera->RenderToImage(size);
  if (border) border->SetActive(true);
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
