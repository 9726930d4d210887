/*
 * Declares a control that holds a number between two limits; SetValue signals a change, while
 * SetValueSilently stores the number without a signal.
 */
#pragma once

#include "platform/widgets/control.h"

namespace vorn {

class Slider : public Control {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  /// Each spans, or moves along, its parent from left to right.
  Ref<UiRect> fill, handle;

  // Limited again on each read, since the public limits may have changed after `current` was
  // stored.
  float Value() const { return Allowed(current); }
  void SetValue(float value);
  void SetValueSilently(float value) { current = Allowed(value); }

  std::string_view Kind() const override { return "slider"; }

 protected:
  bool Takes(PointerAction action, const PointerEvent& event) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  void OnKeystroke(const Keystroke& stroke) override;
  void UpdateLook() override;

 private:
  float Allowed(float value) const;

  float current = 0;
};

}  // namespace vorn
