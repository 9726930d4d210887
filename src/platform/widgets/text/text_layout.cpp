/*
 * Goes from text to placed glyphs in stages: SetText decodes and styles the letters and marks
 * where lines may start, Wrap splits them into lines, and Arrange fits those into a box and
 * positions each visible glyph. Measure needs only the wrapping and remembers the sizes for two
 * widths. SetText comes first, since the others work on the letters it leaves, and a changed text
 * resets what they have kept. Vertical positions count upwards from the bottom of the box.
 */
#include "platform/widgets/text/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "platform/log/log.h"
#include "platform/storage/utf8.h"
#include "platform/widgets/text/markup.h"

namespace vorn {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.3f;
constexpr float kBaselineBelowMiddle = 0.35f;
constexpr float kIconBaselineBelowMiddle = 0.5f;

constexpr float kSmallestScale = 0.6f;
constexpr float kShrinkStep = 0.05f;
/// Keeps a text that is given exactly its own size from being wrapped or cut by a rounding error.
constexpr float kSlack = 0.05f;

bool IsBlank(char32_t character) { return u_isUWhiteSpace(character); }

bool IsHangul(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(character, &status) == USCRIPT_HANGUL;
}

/// A count such as "5 / 10" reads as one word. ICU keeps the slash on the first number's line already; this keeps the
/// second number there too.
bool InsideCount(const auto& letters, size_t i) {
  return i >= 2 && u_isdigit(letters[i].character) && IsBlank(letters[i - 1].character) &&
         letters[i - 2].character == '/';
}

bool TakesNoRoom(char32_t character) {
  return character == '\n' || character == '\r' || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace

void TextLayout::SetText(const std::string& text, Font font, float size, bool markup) {
  if (std::tie(text, font, size, markup) == std::tie(source, baseFont, baseSize, hasMarkup)) return;
  std::tie(source, baseFont, baseSize, hasMarkup) = std::tie(text, font, size, markup);
  letters.clear();
  if (font != Font::Icons) {
    const TextStyle base{font, size};
    for (const auto& [run, style] : markup ? ParseMarkup(text, base) : std::vector<StyledText>{{text, base}}) {
      for (const char32_t character : Utf8::Decode(run)) {
        // Joiners and variation selectors are drawn as nothing, not as a missing letter's box.
        const bool none = TakesNoRoom(character);
        // The letter keeps its own character, by which Wrap finds a '\n', even where it borrows
        // the glyph of a space.
        Glyph glyph = Fonts::Find(style.font, IsBlank(character) || none ? U' ' : character);
        if (none) glyph.advance = 0;
        letters.push_back({character, glyph, style.size, style.color});
      }
    }
    MarkLineStarts();
  } else if (const auto icon = Fonts::IconNamed(text)) {
    letters.push_back({*icon, Fonts::Find(font, *icon), size});
  } else if (!text.empty()) {
    Log::Error("There is no icon \"{}\"", text);
  }
  unwrappedSize = Wrap(kUnbounded).size;
  measured.fill({kUnbounded, unwrappedSize});
  arrangedIn.reset();
}

void TextLayout::MarkLineStarts() {
  static const std::unique_ptr<icu::BreakIterator> breaks = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::BreakIterator>(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  }();
  icu::UnicodeString text;
  for (const Letter& letter : letters) text.append(static_cast<UChar32>(letter.character));
  breaks->setText(text);
  int32_t offset = 0, nextBreak = breaks->next();
  // ICU counts UTF-16 units while letters are code points, so a character above U+FFFF moves the
  // offset by 2. The first break lies beyond offset 0, so i is at least 1 wherever a break is met.
  for (size_t i = 0; i < letters.size(); offset += U16_LENGTH(letters[i++].character)) {
    if (offset != nextBreak) continue;
    nextBreak = breaks->next();
    // ICU would break between any two syllables, but Korean reads better in whole words.
    const char32_t before = letters[i - 1].character;
    letters[i].mayStartLine =
        (IsBlank(before) || !(IsHangul(before) || IsHangul(letters[i].character))) && !InsideCount(letters, i);
  }
}

TextLayout::Line TextLayout::MakeLine(size_t begin, size_t end) const {
  while (end > begin && IsBlank(letters[end - 1].character)) --end;
  // An empty line has no letter to take its height from, so it gets the base size.
  Line line{begin, end, 0, begin == end ? baseSize : 0};
  for (size_t i = begin; i < end; ++i) {
    line.width += letters[i].Width();
    line.fontSize = std::max(line.fontSize, letters[i].size);
  }
  return line;
}

float TextLayout::HeightOf(const Line& line) const {
  return line.fontSize * (baseFont == Font::Icons ? 1 : kLineHeight);
}

// Fills each line as far as it goes, then returns to the start of the word that did not fit. With
// letters 10 wide and a width of 45, "ab cdef" passes the limit at d (50), goes back to c and
// gives "ab" and "cdef".
TextLayout::Lines TextLayout::Wrap(float maxWidth) const {
  Lines result;
  size_t begin = 0, wordStart = 0;
  float width = 0;
  const auto endLine = [&](size_t end) {
    const Line& line = result.lines.emplace_back(MakeLine(begin, end));
    result.size = {std::max(result.size.x, line.width), result.size.y + HeightOf(line)};
    begin = wordStart = end;
    width = 0;
  };
  for (size_t i = 0; i < letters.size();) {
    const Letter& letter = letters[i];
    if (letter.mayStartLine) wordStart = i;
    width += letter.Width();
    if (letter.character == '\n') {
      endLine(++i);
    } else if (width > maxWidth + kSlack && i > begin && !IsBlank(letter.character)) {
      // A word wider than a whole line is cut before letter i. As i is beyond begin here, the line
      // gets at least one letter, and the loop moves on even at a width of 0.
      endLine(i = wordStart > begin ? wordStart : i);
    } else {
      ++i;
    }
  }
  // Also runs without letters or after a final line break, and then adds an empty line that still
  // has a height.
  endLine(letters.size());
  return result;
}

Vec2 TextLayout::Measure(float maxWidth) {
  if (unwrappedSize.x <= maxWidth + kSlack) return unwrappedSize;
  // The older result comes to the front and is the one replaced, so widths asked in turn, such as
  // 300, 200, 300, 200, are wrapped once each.
  if (measured[0].first != maxWidth) std::swap(measured[0], measured[1]);
  if (measured[0].first != maxWidth) measured[0] = {maxWidth, Wrap(maxWidth).size};
  return measured[0].second;
}

std::span<const TextLayout::PlacedGlyph> TextLayout::Arrange(const Box& box) {
  // The result points into the kept glyphs, so it holds only until another box or a new text is
  // arranged.
  if (std::exchange(arrangedIn, box) == box) return placed;
  float scale = 1;
  // Wraps in unscaled units: at a scale of 0.8, a box 100 wide has room for 125.
  const auto wrap = [&] { return Wrap(box.wrap ? box.size.x / scale : kUnbounded); };
  const auto exceeds = [&](const Lines& text, int axis) { return text.size[axis] * scale > box.size[axis] + kSlack; };
  Lines text = wrap();
  while (box.overflow == Label::Overflow::Shrink && (exceeds(text, 0) || exceeds(text, 1)) &&
         scale > kSmallestScale + kShrinkStep / 2) {
    // Eight steps lead from 1 to 0.6. The half step in the condition absorbs the rounding of the
    // repeated subtraction, which could otherwise add a ninth.
    scale -= kShrinkStep;
    text = wrap();
  }
  bool droppedLines = false;
  // The first line stays even if it is too high for the box.
  while (box.overflow != Label::Overflow::Spill && text.lines.size() > 1 && exceeds(text, 1)) {
    text.size.y -= HeightOf(text.lines.back());
    text.lines.pop_back();
    droppedLines = true;
  }

  placed.clear();
  // For a box 100 high, a text 40 high and an alignment of 0.5 this is 70, so the text spans 70
  // down to 30.
  float top = glm::mix(text.size.y * scale, box.size.y, box.alignment.y);
  for (const Line& line : text.lines) {
    const bool tooWide = box.overflow != Label::Overflow::Spill && line.width * scale > box.size.x + kSlack;
    PlaceLine(line, top, scale, box, tooWide || (droppedLines && &line == &text.lines.back()));
    top -= HeightOf(line) * scale;
  }
  return placed;
}

void TextLayout::PlaceLine(Line line, float top, float scale, const Box& box, bool endsEarly) {
  const float belowMiddle = baseFont == Font::Icons ? kIconBaselineBelowMiddle : kBaselineBelowMiddle;
  // At font size 20 the line is 26 high, which puts the baseline 13 + 7 = 20 below its top.
  const float baseline = top - (HeightOf(line) / 2 + line.fontSize * belowMiddle) * scale;
  std::optional<Letter> ellipsis;
  if (endsEarly && baseFont != Font::Icons) {
    // Three full stops, since the font's own ellipsis is as wide as a syllable and floats in the middle of the line.
    ellipsis = Letter{U'.', Fonts::Find(baseFont, U'.'), baseSize};
    // The dots are counted first, then letters go from the end until the line fits. In a box
    // narrower than the dots, the dots alone remain.
    line.width += 3 * ellipsis->Width();
    while (line.end > line.begin && line.width * scale > box.size.x) line.width -= letters[--line.end].Width();
  }
  float x = (box.size.x - line.width * scale) * box.alignment.x;
  const auto place = [&](const Letter& letter) {
    if (letter.glyph.advance > 0 && !IsBlank(letter.character)) {
      placed.push_back({letter.glyph, letter.size * scale, {x, baseline}, letter.color});
    }
    x += letter.Width() * scale;
  };
  for (size_t i = line.begin; i < line.end; ++i) place(letters[i]);
  for (int dot = 0; ellipsis && dot < 3; ++dot) place(*ellipsis);
}

std::string TextLayout::PlainText() const {
  if (!hasMarkup) return source;
  std::u32string text;
  for (const Letter& letter : letters) text += letter.character;
  return Utf8::Encode(text);
}

float TextLayout::WidthOf(size_t count) const {
  float width = 0;
  for (size_t i = 0; i < std::min(count, letters.size()); ++i) width += letters[i].Width();
  return width;
}

// A letter counts once the width passes its middle: with letters 10 wide, 14 gives 1 and 16 gives
// 2.
size_t TextLayout::CountAt(float width) const {
  size_t count = 0;
  while (count < letters.size() && width > letters[count].Width() / 2) width -= letters[count++].Width();
  return count;
}

}  // namespace vorn
