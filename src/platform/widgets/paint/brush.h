#pragma once

#include <optional>

#include "platform/widgets/graphic.h"
#include "platform/widgets/paint/atlas.h"
#include "platform/widgets/paint/draw_list.h"

namespace vorn {

/// Paints the graphics of one object, in its own space.
struct Brush {
  DrawList& list;
  Atlas& atlas;
  float alpha = 1;
  /// Atlas pixels per unit.
  float density = 1;
  /// Where the object's origin is on the screen, if atlas pixels can be laid exactly on the screen's.
  std::optional<Vec2> pixelOrigin;

  /// To the nearest corner between pixels.
  Vec2 Snap(Vec2 point) const {
    return pixelOrigin ? (glm::round(*pixelOrigin + point * density) - *pixelOrigin) / density : point;
  }
  Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

void Paint(const Picture& picture, const Brush& brush);
void Paint(const Label& label, const Brush& brush);

}  // namespace vorn
