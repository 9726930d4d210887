/*
 * Scales root canvases to the screen and finds them by walking up the parents. The outermost
 * canvas decides the scale for everything inside it.
 */
#include "platform/widgets/canvas.h"

#include "platform/device/screen.h"
#include "platform/widgets/widget_system.h"

namespace vorn {

Canvas::Canvas() : rect(object.GetOrAdd<UiRect>()) { WidgetSystem::Get().canvases.emplace_back(this); }

float Canvas::ScaleFactor() const {
  const Canvas& root = *Of(object);
  if (root.space == Space::World) return 1;
  const Vec2 scales = Vec2(glm::max(Screen::Size(), 1)) / root.referenceSize;
  // The smaller ratio keeps the whole reference area visible: 1600x1200 over 1280x720 gives 1.25
  // and 1.67, so 1.25. FitToScreen then makes the rectangle 1280x960.
  return std::min(scales.x, scales.y);
}

void Canvas::FitToScreen() {
  if (space != Space::Screen || Of(object) != this) return;
  const Vec2 screen = Screen::Size();
  const float scale = ScaleFactor();
  object.SetLocalScale(Vec3(scale));
  rect.SetSize(screen / scale);
  rect.SetAnchoredPosition(screen * rect.Pivot());
}

Canvas* Canvas::Of(const Object& object) {
  Canvas* outermost = nullptr;
  for (const Object* above = &object; above; above = above->Parent()) {
    if (Canvas* canvas = above->As<Canvas>()) outermost = canvas;
  }
  return outermost;
}

std::vector<Canvas*> Canvas::Roots(Space space) {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : WidgetSystem::Get().canvases) {
    if (canvas && canvas->IsLive() && canvas->space == space && Of(canvas->object) == canvas) {
      // Inserting after equal orders keeps such canvases in the order of the system's list.
      roots.insert(std::ranges::upper_bound(roots, canvas->sortOrder, {}, &Canvas::sortOrder), canvas);
    }
  }
  return roots;
}

}  // namespace vorn
