/*
 * Walks a canvas's object tree depth first, parents before children, and hands each rectangle to a
 * visitor with the alpha, dimming and clipping it inherits. It also lists the canvases to walk:
 * those in the world that pass a camera's layer and depth tests, then the screen's.
 */
#include "platform/widgets/widget_walk.h"

#include "platform/render/camera.h"
#include "platform/widgets/control.h"

namespace vorn {
namespace {

using Visitor = std::function<void(UiRect&, const WidgetContext&)>;

// The context is passed by value, so what a branch changes reaches its descendants but not its
// siblings.
void Walk(const Object& object, WidgetContext context, const Visitor& visit) {
  if (const Canvas* canvas = object.As<Canvas>(); canvas && !canvas->Enabled()) return;
  if (const UiGroup* group = object.As<UiGroup>(); group && group->Enabled()) {
    context.alpha *= Clamp01(group->alpha);
    context.blocksRays &= group->blocksRays;
  }
  if (UiRect* rect = object.As<UiRect>()) {
    if (const Control* control = rect->GetControl(); control && !control->IsInteractable()) {
      // Nothing below sets this back to 1, so a usable control inside an unusable one stays
      // dimmed.
      context.dimming = control->disabledAlpha;
    }
    visit(*rect, context);
    // Applied after the visit, so a mask clips what is below it but not its own rectangle.
    if (const UiMask* mask = object.As<UiMask>(); mask && mask->Enabled()) {
      const Rect bounds = context.BoundsOf(*rect);
      context.clip = Intersection(context.clip.value_or(bounds), bounds);
      if (mask->cornerRadius > 0 && rect->Size().x > 0) {
        context.roundClip = bounds;
        // The radius is scaled to canvas space: 10 on a rectangle 200 wide whose bounds are 100
        // wide becomes 5.
        context.roundClipRadius =
            std::min({mask->cornerRadius * bounds.width / rect->Size().x, bounds.width / 2, bounds.height / 2});
      }
    }
  }
  for (const Object* child : object.Children()) {
    if (child->ActiveSelf()) Walk(*child, context, visit);
  }
}

}  // namespace

Rect WidgetContext::BoundsOf(const UiRect& rect) const {
  Bounds bounds;
  for (const Vec3& corner : rect.WorldCorners()) bounds.Include(TransformPoint(worldToCanvas, corner));
  return Rect::FromCorners(bounds.min, bounds.max);
}

void WalkWidgets(const Canvas& canvas, const Visitor& visit) {
  WidgetContext context;
  if (canvas.space == Canvas::Space::World) {
    // A canvas is flat, so its z scale must not matter, even at 0.
    Mat4 pose = canvas.object.WorldMatrix();
    pose[2] = Vec4(canvas.object.Forward(), 0);
    // A canvas scaled to 0 in x or y has no inverse, and nothing on it is visited.
    if (glm::determinant(pose) == 0) return;
    context.worldToCanvas = glm::inverse(pose);
  }
  Walk(canvas.object, context, visit);
}

std::vector<Canvas*> CanvasesSeenBy(const Camera& camera) {
  const auto depth = [&](const Canvas* canvas) {
    return glm::dot(canvas->object.Position() - camera.object.Position(), camera.object.Forward());
  };
  std::vector<Canvas*> canvases = Canvas::Roots(Canvas::Space::World);
  std::erase_if(canvases, [&](const Canvas* canvas) {
    return !(camera.cullingMask & Layers::Bit(canvas->object.Layer())) || depth(canvas) < camera.nearClip ||
           depth(canvas) > camera.farClip;
  });
  // At equal sortOrder, depths 5 and 20 compare as -5 and -20, so the one at 20 comes first.
  std::ranges::sort(canvases, {}, [&](const Canvas* canvas) { return std::pair(canvas->sortOrder, -depth(canvas)); });
  return canvases;
}

std::vector<Canvas*> VisibleCanvases() {
  std::vector<Canvas*> canvases;
  if (const Camera* camera = Camera::Main()) canvases = CanvasesSeenBy(*camera);
  std::ranges::copy(Canvas::Roots(Canvas::Space::Screen), std::back_inserter(canvases));
  return canvases;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  // Spans 0 to 10 and 20 to 30 give a minimum of 20 and a maximum raised from 10 to 20: width 0,
  // not negative.
  return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace vorn
