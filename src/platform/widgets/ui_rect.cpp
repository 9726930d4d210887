/*
 * Derives a rectangle from its parent's size and its own anchors, pivot, size delta and anchored
 * position, and writes the result to the object's local x and y. The setters store a value and run
 * Refresh, which recomputes and then passes a changed rectangle down to the child rectangles. Code
 * elsewhere may move the object directly: drivenPosition holds what was last written, and the
 * difference from the current local position counts as a shift of the anchored position.
 */
#include "platform/widgets/ui_rect.h"

#include "platform/render/camera.h"
#include "platform/widgets/canvas.h"

namespace vorn {
namespace {

/// Null on a screen canvas.
Camera* ViewerOf(const Object& object) {
  const Canvas* canvas = Canvas::Of(object);
  return canvas && canvas->space == Canvas::Space::World ? Camera::Main().Get() : nullptr;
}

}  // namespace

UiRect::UiRect() : knownParent(object.Parent()), parentRect(knownParent ? knownParent->Get<UiRect>() : nullptr) {
  WatchObject();
  // These children looked for a parent rectangle before this one existed, so they are linked by
  // hand.
  for (Object* child : object.Children()) {
    if (UiRect* below = child->As<UiRect>()) below->parentRect = this;
  }
  Refresh();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

void UiRect::SetPivot(Vec2 fraction) { Change(pivot, fraction); }

void UiRect::SetSizeDelta(Vec2 delta) { Change(sizeDelta, delta); }

Vec2 UiRect::AnchoredPosition() const { return anchoredPosition + (Vec2(object.LocalPosition()) - drivenPosition); }

void UiRect::SetAnchoredPosition(Vec2 position) {
  if (position == AnchoredPosition()) return;
  // Accepting the current position as driven cancels any outside move, so Refresh reads back
  // exactly the new value.
  drivenPosition = object.LocalPosition();
  anchoredPosition = position;
  Refresh();
}

void UiRect::Change(Vec2& setting, Vec2 value) {
  if (std::exchange(setting, value) != value) Refresh();
}

Vec2 UiRect::AnchorSpan() const { return parentRect ? parentRect->size * (anchorMax - anchorMin) : Vec2(); }

Vec2 UiRect::AnchorPoint() const {
  // For a parent 400 wide with pivot 0.5, anchors at 0 give 400 * (0 - 0.5) = -200, its left edge.
  return parentRect ? parentRect->size * (glm::mix(anchorMin, anchorMax, pivot) - parentRect->pivot) : Vec2();
}

void UiRect::Refresh() {
  // Must come first: it takes in an outside move before drivenPosition is overwritten.
  anchoredPosition = AnchoredPosition();
  size = AnchorSpan() + sizeDelta;
  drivenPosition = AnchorPoint() + anchoredPosition;
  object.SetLocalPosition({drivenPosition, object.LocalPosition().z});
  // Children depend on this rectangle only through its size and pivot, so an unchanged one ends
  // the recursion.
  if (std::exchange(shownToChildren, LocalRect()) == LocalRect()) return;
  for (Object* child : object.Children()) {
    if (UiRect* below = child->As<UiRect>()) below->Refresh();
  }
}

void UiRect::OnObjectChanged(ObjectChange change) {
  if (change != ObjectChange::Ancestry || knownParent.Get() == object.Parent().Get()) return;
  knownParent = object.Parent();
  parentRect = knownParent ? knownParent->Get<UiRect>() : nullptr;
  // An object that kept its world pose has a new local position, which holds; otherwise the anchored one does.
  if (const Vec2 local = object.LocalPosition(); local != drivenPosition) {
    anchoredPosition = local - AnchorPoint();
    drivenPosition = local;
  }
  Refresh();
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const Vec2 min = LocalRect().Min(), max = LocalRect().Max();
  return {object.ToWorld({min, 0}), object.ToWorld({min.x, max.y, 0}), object.ToWorld({max, 0}),
          object.ToWorld({max.x, min.y, 0})};
}

Vec2 UiRect::ScreenToLocal(Vec2 pixel) const {
  const Camera* camera = ViewerOf(object);
  const Ray ray = camera ? camera->ScreenPointToRay(pixel) : Ray{{pixel, 0}};
  const Vec3 normal = object.Forward();
  const float slope = glm::dot(normal, ray.direction);
  // A ray parallel to the plane has no single crossing; its origin is used instead of dividing by
  // zero.
  return object.ToLocal(ray.At(slope == 0 ? 0 : glm::dot(normal, object.Position() - ray.origin) / slope));
}

Vec2 UiRect::LocalToScreen(Vec2 point) const {
  const Camera* camera = ViewerOf(object);
  const Vec3 world = object.ToWorld({point, 0});
  return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace vorn
