#pragma once

#include "platform/widgets/layout.h"

// These take a widget's component or its object, and return it, so that they wrap the call that makes it.
namespace vorn {

enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

inline Object& ObjectOf(Object& object) { return object; }
inline Object& ObjectOf(Component& component) { return component.object; }
UiRect& RectOf(auto& widget) { return ObjectOf(widget).template GetOrAdd<UiRect>(); }

void PlaceRect(UiRect& rect, Anchor anchor, Vec2 margin);
void SizeRect(UiRect& rect, Vec2 size);
void StretchRect(UiRect& rect, Padding margins);

/// Fixes the width, the height or both; 0 leaves that one as it is. A column stretches it no more once it has a width,
/// and centres it.
auto& Sized(auto& widget, Vec2 size) {
  SizeRect(RectOf(widget), size);
  return widget;
}

/// Pins it to a corner, an edge or the centre of its parent, outside the parent's row or column. `margin` counts inward
/// from an edge, and right or up from a centre. `size` is as for Sized.
auto& Place(auto& widget, Anchor anchor, Vec2 margin = {}, Vec2 size = {}) {
  PlaceRect(RectOf(widget), anchor, margin);
  return Sized(widget, size);
}

/// Makes it cover its parent, outside the parent's row or column.
auto& Stretch(auto& widget, Padding margins = {}) {
  StretchRect(RectOf(widget), margins);
  return widget;
}

/// In a row or column, gives it that share of the length which the others leave.
auto& Flex(auto& widget, float share = 1) {
  ObjectOf(widget).template GetOrAdd<LayoutItem>().flex = share;
  return widget;
}

auto& Named(auto& widget, std::string name) {
  ObjectOf(widget).name = std::move(name);
  return widget;
}

/// Hides it until the game shows it.
auto& StartHidden(auto& widget) {
  ObjectOf(widget).SetActive(false);
  return widget;
}

}  // namespace vorn
