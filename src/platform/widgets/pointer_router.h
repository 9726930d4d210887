#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/widgets/pointer.h"

namespace vorn {

/// Turns each frame's touches and mouse into the events of PointerTarget.
class PointerRouter {
 public:
  /// `aimAtColliders` is false when no collider listens, which saves the rays.
  void Update(bool aimAtColliders);
  /// For one finger, or for any.
  bool IsOverUi(std::optional<int> fingerId) const;

 private:
  static constexpr int kMouse = -1;

  struct Pointer {
    PointerEvent event;
    bool overUi = false;
    bool pressedOnUi = false;
    bool over = false;  ///< Lifted in this frame.
    Ref<Object> pressHit, pressed, clickable, dragged;
    std::vector<Ref<Object>> entered;
  };

  void Aim(Pointer& pointer, Vec2 position) const;
  void Follow(const Touch& touch);
  void FollowMouse();
  static void Press(Pointer& pointer);
  static void Move(Pointer& pointer, Vec2 delta);
  static void Release(Pointer& pointer, bool mayClick);
  static void Hover(Pointer& pointer, Object* hit);
  static Object* NearestTaker(Object* from, PointerAction action, const PointerEvent& event);
  static void Send(Object* object, PointerAction action, const PointerEvent& event);

  std::map<int, Pointer> pointers;
  bool withColliders = false;
};

}  // namespace vorn
