#pragma once

#include <vector>

#include "platform/widgets/canvas.h"
#include "platform/widgets/control.h"

namespace vorn {

class Toggle;

/// Of the toggles below its object, at most one is on.
class ToggleGroup : public Component {
 public:
  /// Whether a tap switches off the one that is on.
  bool allowNone = false;
};

class Toggle : public Control {
 public:
  Signal<bool> onValueChanged;

  /// Faded in while it is on, and while it is off.
  Ref<UiGroup> onLook, offLook;
  /// Slides from its parent's left edge to its right.
  Ref<UiRect> knob;

  bool IsOn() const { return isOn; }
  void SetOn(bool on) { Switch(on, true); }
  void SetOnSilently(bool on) { Switch(on, false); }

  std::string_view Kind() const override { return "toggle"; }

 protected:
  void OnOperate() override;
  void UpdateLook() override;

 private:
  void Switch(bool on, bool tell);

  bool isOn = false;
  float shown = 0;
  int64_t lastShownFrame = -2;
};

}  // namespace vorn
