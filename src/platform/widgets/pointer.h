#pragma once

#include "platform/scene/component.h"

namespace vorn {

struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  /// What lies under the pointer.
  Ref<Object> hit;
};

/// Hears the pointer on the graphics of its object and those below, or on a collider there as the main camera sees it.
/// An event goes to the nearest target up the tree that has a handler for it.
class PointerTarget : public Component {
 public:
  Signal<const PointerEvent&> onEnter, onExit;
  Signal<const PointerEvent&> onDown, onUp, onClick;
  Signal<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;
};

struct Widgets {
  /// For the mouse or any finger.
  static bool IsPointerOverUi();
  static bool IsPointerOverUi(int fingerId);
  /// The topmost graphic's object at a screen position.
  static Ref<Object> HitTest(Vec2 pixel);

  /// The control that was pressed last, until something else is; a text field there has the focus.
  static Ref<Object> Selected();
  static void Select(Object* object);
};

}  // namespace vorn
