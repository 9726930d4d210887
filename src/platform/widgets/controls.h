#pragma once

#include <string>
#include <vector>

#include "platform/widgets/graphic.h"
#include "platform/widgets/pointer.h"

namespace vorn {

/// A widget that the player operates. It shows hover, press and disabled by tinting what is drawn, so the `color` of
/// its graphics stays the game's to set.
class Control : public PointerTarget {
 public:
  bool interactable = true;
  /// Also asks the groups above.
  bool IsInteractable() const;
};

class Button : public Control {
 public:
  Signal<> onClick;
};

class Toggle : public Control {
 public:
  Signal<bool> onValueChanged;

  bool IsOn() const;
  void SetOn(bool on);
  void SetOnSilently(bool on);
};

class Slider : public Control {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  float Value() const;
  void SetValue(float value);
};

class DropDown : public Control {
 public:
  std::vector<std::string> options;
  Signal<int> onValueChanged;

  int Value() const;
  void SetValue(int index);
};

/// Drags `content` about inside its own rectangle, with inertia; the wheel scrolls it too.
class ScrollView : public PointerTarget {
 public:
  Ref<UiRect> content;
  bool horizontal = false, vertical = true;

  /// (0, 0) shows the content's bottom left.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
};

/// The on-screen stick. While no finger is on it, WASD and the arrows move it.
class Joystick : public PointerTarget {
 public:
  /// No longer than 1.
  Vec2 Direction() const;
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  /// The screen position at which a finger gives that direction.
  Vec2 ScreenPointFor(Vec2 direction) const;
};

}  // namespace vorn
