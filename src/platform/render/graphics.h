#pragma once

#include "platform/image/image.h"
#include "platform/math/shapes.h"
#include "platform/scene/signal.h"

namespace vorn {

class Camera;
struct Lighting;
struct View;

/// The cost of one frame's drawing, shadows and widgets included.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  /// Real seconds spent inside the GL driver since the frame before.
  double driverSeconds = 0;
};

/// A chance to draw over what a camera, or the whole frame, has drawn. Target and viewport are bound.
struct OverlayPass {
  const Camera* camera = nullptr;  ///< Null for the screen.
  Vec2i targetSize;
  /// False in a headless frame: do all the work and count it, but make no GL call.
  bool submit = false;
  DrawStats& stats;
};

/// Draws the scene in Phase::Draw once Screen is open. A headless frame culls and batches but makes no pixels.
struct Graphics {
  /// Draws the whole frame now, widgets included, and reads it back.
  static Image CaptureScreen();
  static const DrawStats& LastFrame();
  /// Joins Phase::Draw; Screen::Open sees to it.
  static void Start();
  /// Draws what Camera::Render has put off.
  static void FinishPictures();

  /// At the start of FinishPictures: the last moment to make a picture that a headless run has done without.
  static inline Signal<> onPixelsWanted;
  /// Before a view is culled, with the lights that reach it: the last moment to bring up to date what it may show,
  /// in the view or in a shadow map.
  static inline Signal<const View&, const Lighting&> onCulling;
  /// After each camera's scene, with its depth buffer: for widgets in the world.
  static inline Signal<const OverlayPass&> onWorldOverlay;
  /// After all cameras: for widgets on the screen.
  static inline Signal<const OverlayPass&> onScreenOverlay;
};

}  // namespace vorn
