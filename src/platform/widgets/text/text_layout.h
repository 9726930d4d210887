#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/widgets/text/fonts.h"

namespace vorn {

/// Turns a text into lines of glyphs, in canvas units. Each step keeps its result until its inputs change. Lines break
/// where the Unicode rules allow, but Korean only at spaces, and never inside a count such as "(5 / 10)".
class TextLayout {
 public:
  static constexpr float kUnbounded = 1e9f;

  /// The rectangle that a text is set in, and how.
  struct Box {
    Vec2 size;
    Vec2 alignment;
    bool wrap = true;
    Label::Overflow overflow = Label::Overflow::Spill;

    bool operator==(const Box&) const = default;
  };
  struct PlacedGlyph {
    Glyph glyph;
    float size = 0;
    Vec2 position;  ///< Of its origin on the baseline, from the box's bottom left.
    std::optional<Color32> color;
  };

  void SetText(const std::string& text, Font font, float size, bool markup);
  Vec2 Measure(float maxWidth);
  std::span<const PlacedGlyph> Arrange(const Box& box);

  std::string PlainText() const;
  /// In a text of one line: the width of the first `count` code points, and the count that comes nearest to a width.
  float WidthOf(size_t count) const;
  size_t CountAt(float width) const;

 private:
  struct Letter {
    char32_t character = 0;
    Glyph glyph;
    float size = 0;
    std::optional<Color32> color;
    bool mayStartLine = false;

    float Width() const { return glyph.advance * size; }
  };
  struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    float fontSize = 0;
  };
  struct Lines {
    std::vector<Line> lines;
    Vec2 size;
  };

  void MarkLineStarts();
  Line MakeLine(size_t begin, size_t end) const;
  Lines Wrap(float maxWidth) const;
  float HeightOf(const Line& line) const;
  void PlaceLine(Line line, float top, float scale, const Box& box, bool endsEarly);

  std::string source;
  Font baseFont = Font::Regular;
  float baseSize = -1;
  bool hasMarkup = false;
  std::vector<Letter> letters;
  Vec2 unwrappedSize;

  /// Two, since a layout asks with the widest that a label may be and then with the width that it got.
  std::array<std::pair<float, Vec2>, 2> measured;
  std::optional<Box> arrangedIn;
  std::vector<PlacedGlyph> placed;
};

}  // namespace vorn
