#pragma once

#include <array>

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace vorn {

class Control;

/// Gives an object a rectangle inside its parent's, in canvas units with y up. It drives the object's local x and y;
/// rotation and scale stay the object's and act about the pivot. Every getter is up to date at once.
/// Moving the object moves the rectangle too. It starts 100 x 100, anchored at its parent's centre.
class UiRect final : public Component {
 public:
  UiRect();

  /// Fractions of the parent's rectangle. Where they differ, the rectangle stretches with the parent.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 fraction);
  /// Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The size, less the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);

  Vec2 Size() const { return size; }
  /// Whatever the anchors are.
  void SetSize(Vec2 newSize) { SetSizeDelta(newSize - AnchorSpan()); }
  /// In the object's own space, where the pivot is (0, 0).
  Rect LocalRect() const { return Rect::FromCorners(-pivot * size, (1.0f - pivot) * size); }
  /// Bottom left, top left, top right, bottom right. On a screen canvas the world's units are pixels.
  std::array<Vec3, 4> WorldCorners() const;
  /// Where a screen position falls in the object's own space.
  Vec2 ScreenToLocal(Vec2 pixel) const;
  /// On a world canvas, these two go through the main camera.
  Vec2 LocalToScreen(Vec2 point) const;

  Ref<UiRect> ParentRect() const { return parentRect; }
  Ref<Control> GetControl() const { return control; }

 private:
  friend class Control;

  void OnObjectChanged(ObjectChange change) override;
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  /// Writes one setting and brings the object, and the rectangles below it, in line.
  void Change(Vec2& setting, Vec2 value);
  void Refresh();

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100}, size{100};
  Vec2 drivenPosition;  ///< What the object was last given; any difference is a move by somebody else.
  Rect shownToChildren;
  Ref<Object> knownParent;
  Ref<UiRect> parentRect;
  Ref<Control> control;
};

}  // namespace vorn
