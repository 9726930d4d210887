#pragma once

#include <functional>
#include <optional>

#include "platform/widgets/canvas.h"

// Inside of the widgets: the one walk that drawing, hits and the survey share, so that they always agree.
namespace vorn {

/// What an object inherits from the groups, masks and controls on and above it.
struct WidgetContext {
  /// From the world to the space of `clip`: pixels for a screen canvas, its own units for one in the world.
  Mat4 worldToCanvas;
  float alpha = 1;
  float dimming = 1;  ///< The alpha of a control that cannot be used.
  bool blocksRays = true;
  std::optional<Rect> clip;
  /// The innermost mask that has round corners.
  Rect roundClip;
  float roundClipRadius = 0;

  /// The box round a rectangle, in the space of `clip`.
  Rect BoundsOf(const UiRect& rect) const;
};

/// Visits the shown rectangles of a canvas in drawing order.
void WalkWidgets(const Canvas& canvas, const std::function<void(UiRect&, const WidgetContext&)>& visit);

/// The screen canvases, after those in the world that the main camera sees; all in drawing order.
std::vector<Canvas*> VisibleCanvases();

class Camera;
/// The world canvases that stand before a camera, farthest first.
std::vector<Canvas*> CanvasesSeenBy(const Camera& camera);

/// Of no size if they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace vorn
