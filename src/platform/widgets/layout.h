#pragma once

#include "platform/widgets/ui_rect.h"

namespace vorn {

struct Padding {
  Padding() = default;
  Padding(float all) : Padding(all, all) {}
  Padding(float sides, float topAndBottom) : Padding(sides, topAndBottom, sides, topAndBottom) {}
  Padding(float left, float top, float right, float bottom) : before(left, top), after(right, bottom) {}

  Vec2 before, after;
};

/// Places the shown children of its object, from the top left, once a frame before drawing. A child keeps its own size
/// unless it fits its content, is stretched or is flexible.
class UiLayout final : public Component {
 public:
  enum class Flow { Row, Column, Grid };

  UiLayout() : rect(object.GetOrAdd<UiRect>()) {}

  UiRect& rect;
  Flow flow = Flow::Column;
  float spacing = 0;
  Padding padding;
  /// Where the children lie in the room that is left: (0, 1) is top left.
  Vec2 alignment{0, 1};
  /// Children take the whole height of a row or width of a column.
  bool stretch = false;
  /// Children that are not flexible or fixed in size count as flexible by 1.
  bool shareEvenly = false;
  /// The rectangle follows the children, except along an axis on which anchors or a layout above stretch it.
  bool fitWidth = false, fitHeight = false;
  /// The least that fitting makes it.
  Vec2 minSize;

  /// A grid's cells. With `columns` set, a width of 0 shares out the grid's; without, a line holds as many as fit.
  Vec2 cellSize{100};
  int columns = 0;
};

/// How the layout of the parent treats this object.
class LayoutItem final : public Component {
 public:
  /// It keeps its own anchors and position, and takes no room.
  bool ignored = false;
  /// Above 0, its share of the length that the others leave.
  float flex = 0;
  /// It is not stretched, but centred.
  bool keepsSize = false;
};

/// Runs the layouts and fitted labels on and below an object now, for code that needs their sizes before the next
/// drawing.
void UpdateLayout(Object& object);

}  // namespace vorn
