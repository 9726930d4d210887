#pragma once

#include <string>
#include <string_view>

namespace vorn {

/// One line of text with a caret, a selection and what the input method is composing. Places count code points.
class LineEditor {
 public:
  size_t maxLength = 0;  ///< 0 is no limit.

  /// With the composition at the caret.
  std::u32string Shown() const { return std::u32string(text).insert(caret, composition); }
  const std::u32string& Composition() const { return composition; }
  size_t Length() const { return text.size(); }
  /// Where the composition starts, if there is one.
  size_t Caret() const { return caret; }
  size_t SelectionStart() const { return std::min(caret, anchor); }
  size_t SelectionEnd() const { return std::max(caret, anchor); }
  std::u32string Selection() const { return text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

  /// The caret goes to the end.
  void SetText(std::u32string_view newText);
  /// Both replace the selection and the composition. Line breaks become spaces, and what does not fit is dropped.
  void Insert(std::u32string_view typed);
  void Compose(std::u32string_view composing);

  void MoveTo(size_t place, bool selecting);
  /// One code point, or one word, before or after the caret.
  size_t Neighbour(bool forward, bool byWord) const;
  /// The selection, or without one what lies between the caret and `place`.
  void EraseTo(size_t place);

 private:
  std::u32string Admitted(std::u32string_view typed) const;

  std::u32string text, composition;
  size_t caret = 0, anchor = 0;
};

}  // namespace vorn
