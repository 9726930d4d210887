#pragma once

#include <string>
#include <vector>

#include "platform/image/image.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"

namespace vorn {

/// Pictures with a transparent background of a list of objects, one object a command:
///
///     call OBJECT Capture      shows target[index], and at the end of the frame renders `cam` over black and over
///                              white, writes path + its name + ".png", hides it again and moves index on
///     call OBJECT index N      starts again from entry N
///
/// The opacity of a pixel comes from how much its red moves between the two backgrounds, and its colour from the
/// render over black. A capture that fails (no camera, a folder in `path` that does not exist: none is made) leaves
/// the object shown and `index` where it was, so the next command tries the same object again.
class TransparencyCapture : public Component {
 public:
  Ref<Camera> cam;
  /// Put before each file name, so normally a folder ending in its separator; relative to the working directory (the
  /// data folder when headless). Empty is the working directory itself.
  std::string path;
  /// The entry of `target` that the next command captures; never wrapped.
  int index = 0;
  std::vector<Ref<Object>> target;

  /// The per-pixel rule: opacity from the red channels, colour from the render over black.
  static float GetAlpha(float black, float white) { return (black + 1) - white; }
  static Color GetColor(Color black, Color white);
  /// Turns `white` into the picture with opacity. A pixel that is exactly zero over black keeps its white value, and
  /// one whose opacity comes out as 0 is stored as (0, 0, 0, 0). Both must be of one size.
  static void Combine(const Image& black, Image& white);

 private:
  void OnCreate() override;
  void Capture();
  Routine CoCapture(Path file);
  Image Capture(Camera& camera, Rect rectangle);
  /// Renders the camera at screen size and copies `rectangle` out of it, clipped to the screen.
  static Image CaptureView(Camera& camera, Rect rectangle);
};

}  // namespace vorn
