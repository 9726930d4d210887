#pragma once

#include <array>

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace vorn {

/// Gives an object a rectangle inside its parent's, in canvas units with y up. It drives the object's local x and y;
/// rotation and scale stay the object's and act about the pivot. Every getter is up to date at once.
class UiRect : public Component {
 public:
  /// Fractions of the parent's rectangle. Where they differ, the rectangle stretches with the parent.
  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const;
  void SetPivot(Vec2 fraction);
  /// Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The size, less the distance between the anchors.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 size);

  Vec2 Size() const;
  /// In the object's own space, where the pivot is (0, 0).
  Rect LocalRect() const;
  /// Bottom left, top left, top right, bottom right. On a screen canvas the world's units are pixels.
  std::array<Vec3, 4> WorldCorners() const;
  /// Where a screen position falls in the object's own space.
  Vec2 ScreenToLocal(Vec2 pixel) const;
};

}  // namespace vorn
