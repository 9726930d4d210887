#pragma once

#include <string>

#include "platform/widgets/controls.h"
#include "platform/widgets/text/line_editor.h"

namespace vorn {

/// One line of text entry, with the input method's composition shown in place.
class TextField : public Control {
 public:
  bool password = false;
  int maxLength = 0;  ///< In code points; 0 is no limit.
  /// Takes only the digits of what is typed, for whole numbers that are not negative.
  bool integerOnly = false;
  /// Where Enter leads: a field gets the focus, anything else is operated. Without one, and if nobody listens to
  /// `onSubmit`, it leads to the next field on the screen.
  Ref<Control> next;

  Signal<const std::string&> onValueChanged;
  /// Enter was pressed.
  Signal<const std::string&> onSubmit;
  /// The focus left, by Enter or otherwise.
  Signal<const std::string&> onEndEdit;

  /// Stretched over a masked parent, in which the field slides it to keep the caret in view.
  Ref<Label> label;
  Ref<Label> placeholder;
  /// Children of the label, anchored at its left with their pivots on their left.
  Ref<Graphic> caret, selection, compositionLine;

  /// With the syllable being composed.
  std::string Text() const;
  void SetText(std::string text);
  void Focus();
  /// So that what is typed next replaces the whole text.
  void SelectAll();
  void Unfocus();
  bool IsFocused() const { return focused; }
  /// Whether Enter ended the last edit.
  bool WasSubmitted() const { return submitted; }

  std::string_view Kind() const override { return "field"; }

 protected:
  bool Takes(PointerAction action, const PointerEvent& event) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  void OnSelected(bool selected) override;
  void OnKeystroke(const Keystroke& stroke) override;
  void OnDisable() override { Unfocus(); }
  Picture::Highlight WantedHighlight() const override;
  void UpdateLook() override;

  /// Takes one code point of committed text, typed or pasted, in place of the selection, unless it would not fit or
  /// is not a digit in an `integerOnly` field.
  /// What the input method is still composing comes here only once it is committed by typing on.
  virtual void Append(char32_t character);
  /// Enter was pressed: the focus moves on and `onSubmit` is raised.
  virtual void OnSubmit();

 private:
  /// Runs a change of the editor, shows it and tells the listeners.
  void Edit(const std::function<void()>& change);
  void PressEditingKey(const Keystroke& stroke);
  void KeepComposition();
  void AppendAll(std::u32string_view text);
  void ShowText();

  LineEditor editor;
  bool focused = false;
  bool submitted = false;
  double lastEditTime = 0;
  double lastTapTime = -1;
  float slide = 0;
};

}  // namespace vorn
