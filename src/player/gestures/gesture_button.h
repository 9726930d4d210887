#pragma once

#include "platform/widgets/pointer.h"

namespace vorn {

/// The fan of round buttons from which gestures are started. Angles count anticlockwise from its x axis.
class GestureButtonController : public Component {
 public:
  /// While set, the fan cannot be shown.
  bool hide = false;
  /// The bounds of `startDegree`.
  float minDegree = 0, maxDegree = 360;
  std::vector<Ref<Object>> btns;
  /// Where the first button lies.
  float startDegree = 0;
  float radius = 0;
  /// From one button to the next.
  float degree = 0;

  void SetActive(bool active);
  void SetHide(bool hidden);
  /// Turns the fan by that many degrees.
  void SetValue(float value);
  void UpdateButtonPosition();

 private:
  void OnCreate() override { UpdateButtonPosition(); }
};

/// Turns a fan while it, or anything below it, is dragged.
class GestureButton : public PointerTarget {
 public:
  Ref<GestureButtonController> controller;

 private:
  void OnCreate() override;
};

}  // namespace vorn
