#pragma once

#include <string>

#include "platform/widgets/text_field.h"

namespace vorn {

/// Asks for a line of text without a field on the screen. A phone shows its keyboard for it; a desktop has a real one.
class ScreenKeyboard {
 public:
  enum class Status { Visible, Done, Canceled };

  /// Opens it. If a field has the focus, the keyboard is that field's; otherwise it types into one of its own.
  explicit ScreenKeyboard(std::string text = {});
  ~ScreenKeyboard();
  ScreenKeyboard(const ScreenKeyboard&) = delete;
  ScreenKeyboard& operator=(const ScreenKeyboard&) = delete;

  /// Done after Enter, and already so when the field's `onEndEdit` is raised.
  Status GetStatus() const;
  std::string Text() const { return field ? field->Text() : ""; }
  void SetText(std::string text);

 private:
  Ref<TextField> field;
  Ref<Object> ownField;
};

}  // namespace vorn
