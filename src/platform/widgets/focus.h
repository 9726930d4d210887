#pragma once

#include "platform/widgets/control.h"

namespace vorn {

/// The selected control, and the keys that work on widgets: Tab, Enter and the back key.
class Focus {
 public:
  void Update();

  Ref<Object> Selected() const { return selected; }
  void Select(Object* object);
  /// Whether the keyboard, and not a finger, made the selection; only then does a button show it and answer Enter.
  bool CameByKeyboard() const { return byKeyboard; }
  /// Selects a control for the keyboard, and scrolls it into view.
  void MoveTo(Control& control);

  /// The controls on the screen that the player can operate, in drawing order; those scrolled out of view included.
  static std::vector<Ref<Control>> OperableControls();

 private:
  void Step(bool backward);
  static void AnswerBackKey();

  Ref<Object> selected;
  bool byKeyboard = false;
};

}  // namespace vorn
