#pragma once

#include <vector>

#include "core/singleton.h"

namespace vorn {

/// Sits on the root of the HUD's buttons, and can clear the screen of them.
class ButtonVisibiltyController : public Manager<ButtonVisibiltyController> {
 public:
  /// Whether they are shown; the two lists share it.
  bool curState = true;
  std::vector<Ref<Object>> offListOnPlay, offListOnEstate;

  /// Hides the list of the HUD's state, or shows it again.
  void ToggerUi();
  void OnButtonUI() { object.SetActive(true); }
  void OffButtonUI() { object.SetActive(false); }

 private:
  void OnCreate() override { AddCommand("ToggerUi", &ButtonVisibiltyController::ToggerUi); }
};

}  // namespace vorn
