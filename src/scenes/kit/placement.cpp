/*
 * Translates anchors, sizes and margins into rect values for Place, Sized and Stretch. Placing and
 * stretching take a widget out of its parent's layout, while sizing alone leaves it in.
 */
#include "scenes/kit/placement.h"

#include "platform/widgets/graphic.h"

namespace vorn {

void PlaceRect(UiRect& rect, Anchor anchor, Vec2 margin) {
  const int index = static_cast<int>(anchor);
  // Relies on Anchor listing three rows of three from the top: TopRight is 2 and gives {1, 1},
  // Left is 3 and gives {0, 0.5}.
  const Vec2 point{index % 3 * 0.5f, 1 - index / 3 * 0.5f};
  rect.object.GetOrAdd<LayoutItem>().ignored = true;
  rect.SetAnchors(point, point);
  rect.SetPivot(point);
  rect.SetAnchoredPosition({point.x == 1 ? -margin.x : margin.x, point.y == 1 ? -margin.y : margin.y});
}

void SizeRect(UiRect& rect, Vec2 size) {
  const auto stopFitting = [&](auto* fitter) {
    if (fitter && size.x > 0) fitter->fitWidth = false;
    if (fitter && size.y > 0) fitter->fitHeight = false;
  };
  stopFitting(rect.object.As<UiLayout>());
  stopFitting(rect.object.As<Label>());
  if (size.x > 0) rect.object.GetOrAdd<LayoutItem>().keepsSize = true;
  rect.SetSize({size.x > 0 ? size.x : rect.Size().x, size.y > 0 ? size.y : rect.Size().y});
}

void StretchRect(UiRect& rect, Padding margins) {
  rect.object.GetOrAdd<LayoutItem>().ignored = true;
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot(Vec2(0.5f));
  rect.SetSizeDelta(-margins.before - margins.after);
  // Margins of 10 left and 30 right narrow the rect by 40 and shift it by -10. The y sign flips
  // because `before` counts down from the top.
  rect.SetAnchoredPosition((margins.before - margins.after) * Vec2(0.5f, -0.5f));
}

}  // namespace vorn
