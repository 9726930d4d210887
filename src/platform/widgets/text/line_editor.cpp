/*
 * Keeps the line as text plus two places, caret and anchor, with the selection between them;
 * typing and composing erase that selection and pass through one filter, and the composition stays
 * apart from the text until it is inserted.
 */
#include "platform/widgets/text/line_editor.h"

namespace vorn {

std::u32string LineEditor::Admitted(std::u32string_view typed) const {
  constexpr char32_t kDelete = 0x7F;
  std::u32string admitted;
  for (const char32_t character : typed) {
    // Counted after the callers have erased the selection, so typing over 3 selected letters of a
    // full line has room for 3.
    if (maxLength > 0 && text.size() + admitted.size() >= maxLength) break;
    if (character == '\n' || character == '\t') admitted += ' ';
    if (character >= ' ' && character != kDelete) admitted += character;
  }
  return admitted;
}

void LineEditor::SetText(std::u32string_view newText) {
  text.clear();
  MoveTo(0, false);
  Insert(newText);
}

void LineEditor::Insert(std::u32string_view typed) {
  composition.clear();
  EraseTo(caret);
  const std::u32string admitted = Admitted(typed);
  text.insert(caret, admitted);
  MoveTo(caret + admitted.size(), false);
}

void LineEditor::Compose(std::u32string_view composing) {
  if (!composing.empty()) EraseTo(caret);
  composition = Admitted(composing);
}

void LineEditor::MoveTo(size_t place, bool selecting) {
  caret = std::min(place, text.size());
  if (!selecting) anchor = caret;
}

// By word it passes blanks first, then the word: in "ab  cd", forward from 2 gives 6 and back from
// 6 gives 4.
size_t LineEditor::Neighbour(bool forward, bool byWord) const {
  size_t place = caret;
  for (bool inWord = false; forward ? place < text.size() : place > 0;) {
    const bool blank = text[forward ? place : place - 1] == ' ';
    if (inWord && blank) break;
    inWord = !blank;
    place += forward ? 1 : -1;
    if (!byWord) break;
  }
  return place;
}

void LineEditor::EraseTo(size_t place) {
  // With a selection the given place is ignored, so EraseTo(caret) erases the selection or
  // nothing.
  if (anchor == caret) anchor = place;
  text.erase(SelectionStart(), SelectionEnd() - SelectionStart());
  MoveTo(SelectionStart(), false);
}

}  // namespace vorn
