#pragma once

#include "platform/widgets/control.h"

namespace vorn {

class Button : public Control {
 public:
  Signal<> onClick;
  /// Escape presses the topmost such button that nothing covers, and Input then hides the key from the game.
  bool answersBackKey = false;

  std::string_view Kind() const override { return "button"; }

 protected:
  void OnOperate() override { onClick(); }
};

}  // namespace vorn
