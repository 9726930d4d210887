#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace vorn {

class Control;
class UiRect;

struct PointerEvent {
  int fingerId = 0;  ///< -1 for a mouse that only hovers or scrolls.
  Vec2 position;
  Vec2 delta;  ///< Pixels since the last event of a drag; notches in y for the wheel.
  Vec2 pressPosition;
  /// What lies under the pointer.
  Ref<Object> hit;
};

enum class PointerAction { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

/// Hears the pointer on the graphics of its object and those below, or on a collider there as the main camera sees it.
/// An event goes to the nearest target up the tree that has a handler for it; enter and exit go to all of them.
/// A drag that another object takes, as a list does from a button in it, ends the press without a click.
class PointerTarget : public Component {
 public:
  PointerTarget();

  Signal<const PointerEvent&> onEnter, onExit;
  Signal<const PointerEvent&> onDown, onUp, onClick;
  Signal<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

  /// What SurveyWidgets calls it.
  virtual std::string_view Kind() const { return "target"; }

 protected:
  /// Asked with Down (for the up too), Click, BeginDrag (for the whole drag) and Scroll.
  virtual bool Takes(PointerAction action, const PointerEvent& event) const;
  /// Raises the action's signal; an override calls it.
  virtual void OnPointer(PointerAction action, const PointerEvent& event);
  /// Each frame while live, after the layouts: the place to bring the look in line with the state. Runs on real time.
  virtual void UpdateLook() {}

 private:
  friend class PointerRouter;
  friend class WidgetSystem;
};

struct Widgets {
  /// For the mouse or any finger. A finger that holds a widget counts wherever it has moved to.
  static bool IsPointerOverUi();
  /// -1 is the mouse.
  static bool IsPointerOverUi(int fingerId);
  /// The topmost graphic's object at a screen position.
  static Ref<Object> HitTest(Vec2 pixel);
  /// Whether a tap at the rectangle's centre would reach it or a child: nothing that catches the pointer lies over it.
  /// What stands for a touch control on the keyboard goes by this, so a popup over the control stops its key too.
  static bool IsUncovered(const UiRect& rect);

  /// The control that was pressed last, until something else is; a text field there has the focus.
  static Ref<Object> Selected();
  static void Select(Object* object);
  /// Selects a control as Tab does, so that it shows its ring and answers Enter.
  static void MoveFocusTo(Control& control);

  /// While set, no widget hears the pointer or the keyboard.
  static inline bool inputSuspended = false;
};

}  // namespace vorn
