#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/math/color.h"
#include "platform/render/assets.h"
#include "platform/widgets/ui_rect.h"

namespace vorn {

class TextLayout;

/// Something drawn in a UiRect, which it adds to its object if there is none.
class Graphic : public Component {
 public:
  /// A line along the edge: inside a picture's, outside a label's letters.
  struct Stroke {
    Color color = kClear;
    float width = 0;
  };
  struct Shadow {
    Color color = kClear;
    Vec2 offset;
    float softness = 0;  ///< Pictures only.
  };

  Graphic();

  UiRect& rect;
  Color color = kWhite;
  /// These two fade with the alpha of `color`.
  Stroke outline;
  Shadow shadow;
  /// Whether it catches the pointer, even when fully transparent.
  bool blocksRays = true;
};

/// A sprite, or without one a plain shape.
class Picture final : public Graphic {
 public:
  enum class Fill { Whole, Horizontal, Vertical, Radial };

  /// Sliced if it has a border.
  SpritePtr sprite;
  bool preserveAspect = false;
  /// Keeps the sprite's proportions by showing only as much of its middle as fills the rectangle.
  bool cropToFill = false;
  /// Half the shorter side or more makes a pill or a disc.
  float cornerRadius = 0;
  /// Above 0, only a ring this thick is drawn.
  float ringWidth = 0;
  /// Blurs the edge over this distance: a soft shadow.
  float softness = 0;
  /// From the left, from the bottom, or clockwise from the top.
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  /// Makes a gradient from `color` at the top to this; its alpha is multiplied by that of `color` unless that is 0.
  std::optional<Color> bottomColor;

  /// What a control shows on its face, each from 0 to 1. The control writes it.
  struct Highlight {
    float hover = 0, press = 0, focus = 0;
    Color focusColor;
  } highlight;
};

/// Emoji is the colour face that the others fall back to for a character they lack; no label asks for it.
enum class Font { Regular, Bold, Icons, Emoji };

/// Text in Hangul and Latin, sharp at any scale. In Font::Icons the text is an icon's name, such as "settings".
class Label final : public Graphic {
 public:
  /// What becomes of a text that is larger than its rectangle. Shrinking ends in an ellipsis if it is not enough.
  enum class Overflow { Spill, Ellipsis, Shrink };

  Label();
  ~Label() override;

  std::string text;
  Font font = Font::Regular;
  float fontSize = 32;
  /// Fractions of the rectangle: (0, 1) is top left.
  Vec2 alignment{0.5f};
  bool wrap = true;
  /// Reads the tags color, b and size. Never for text that a player wrote.
  bool richText = false;
  /// A line through each laid-out line of text, in the label's colour. Only code sets it: no tag does.
  bool strikethrough = false;
  Overflow overflow = Overflow::Spill;
  /// The rectangle follows the text, except along an axis on which anchors or a layout stretch it.
  bool fitWidth = false, fitHeight = false;
  /// The widest that `fitWidth` makes it.
  float maxFitWidth = 1e9f;

  /// The size of the text as it is now, wrapped to `maxWidth`.
  Vec2 PreferredSize(float maxWidth = 1e9f) const;
  /// Without its tags.
  std::string PlainText() const;
  /// Up to date; the work is done again only after a change.
  TextLayout& Layout() const;

 private:
  std::unique_ptr<TextLayout> layout;
};

}  // namespace vorn
