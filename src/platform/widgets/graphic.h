#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/render/assets.h"
#include "platform/widgets/ui_rect.h"

namespace vorn {

/// Something drawn in a UiRect, which it adds to its object if there is none.
class Graphic : public Component {
 public:
  Graphic();

  UiRect& rect;
  Color color = kWhite;
  /// Whether it catches the pointer, even when fully transparent.
  bool blocksRays = true;
};

/// A sprite, or without one a plain shape.
class Picture : public Graphic {
 public:
  enum class Fill { Whole, Horizontal, Vertical, Radial };

  /// Sliced if it has a border.
  SpritePtr sprite;
  bool preserveAspect = false;
  /// Half the shorter side or more makes a pill or a disc.
  float cornerRadius = 0;
  /// Above 0, only a ring this thick is drawn.
  float ringWidth = 0;
  /// Blurs the edge over this distance: a soft shadow.
  float softness = 0;
  /// From the left, from the bottom, or clockwise from the top.
  Fill fill = Fill::Whole;
  float fillAmount = 1;
};

enum class Font { Regular, Bold, Icons };

/// Text in Hangul and Latin, sharp at any scale.
class Label : public Graphic {
 public:
  std::string text;
  Font font = Font::Regular;
  float fontSize = 32;
  /// Fractions of the rectangle: (0, 1) is top left.
  Vec2 alignment{0.5f};
  bool wrap = true;
  /// Reads the tags color, b and size. Never for text that a player wrote.
  bool richText = false;

  /// The size of the text as it is now, wrapped to `maxWidth`.
  Vec2 PreferredSize(float maxWidth = 1e9f) const;
};

}  // namespace vorn
