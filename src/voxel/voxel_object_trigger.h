#pragma once

#include "platform/render/renderer.h"

namespace vorn {

/// Shows an outline while it is both enabled and highlighted.
class HighlightEffect : public Component {
 public:
  Ref<Outline> outline;

  void SetHighlighted(bool value);

 private:
  void OnCreate() override { Apply(); }
  void OnEnable() override { Apply(); }
  void OnDisable() override { Apply(); }
  void Apply();

  bool highlighted = false;
};

/// Highlights a building under the pointer, and reports a tap on it. Disable it to make the building inert.
class VornVoxelObjectTrigger : public Component {
 public:
  Signal<> clickEvent;
  Ref<HighlightEffect> highlightEfx;
  /// False while the shop is open.
  bool allowRayCast = true;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override { highlightEfx->SetEnabled(true); }
  void OnDisable() override;
  void OnPointerDown();
};

}  // namespace vorn
