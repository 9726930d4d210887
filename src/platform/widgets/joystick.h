#pragma once

#include <optional>

#include "platform/widgets/pointer.h"
#include "platform/widgets/ui_rect.h"

namespace vorn {

/// The on-screen stick. While no finger is on it, WASD and the arrows move it. Hidden, it rests.
class Joystick : public PointerTarget {
 public:
  Joystick() : rect(object.GetOrAdd<UiRect>()) {}

  UiRect& rect;
  /// Anchored at the centre.
  Ref<UiRect> handle;
  /// How far the handle goes, as a fraction of the stick's radius.
  float reach = 0.6f;

  /// No longer than 1.
  Vec2 Direction() const;
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  /// By a finger, or by the keys.
  bool IsHeld() const { return finger || Direction() != Vec2(); }
  /// The screen position at which a finger gives that direction.
  Vec2 ScreenPointFor(Vec2 direction) const;

  std::string_view Kind() const override { return "joystick"; }

 protected:
  bool Takes(PointerAction action, const PointerEvent& event) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  void OnDisable() override { finger.reset(); }
  void UpdateLook() override;

 private:
  float Travel() const { return std::max(rect.Size().x / 2 * reach, 1.0f); }

  std::optional<int> finger;
  Vec2 pushed;
};

}  // namespace vorn
