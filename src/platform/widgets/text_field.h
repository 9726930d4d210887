#pragma once

#include <string>

#include "platform/widgets/controls.h"

namespace vorn {

/// One line of text entry, with the input method's composition shown in place.
class TextField : public Control {
 public:
  bool password = false;
  int maxLength = 0;  ///< In code points; 0 is no limit.

  Signal<const std::string&> onValueChanged;
  /// Enter was pressed.
  Signal<const std::string&> onSubmit;
  /// The focus left, by Enter or otherwise.
  Signal<const std::string&> onEndEdit;

  /// With the syllable being composed.
  std::string Text() const;
  void SetText(std::string text);
  void Focus();
  bool IsFocused() const;
};

}  // namespace vorn
