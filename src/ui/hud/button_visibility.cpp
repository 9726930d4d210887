/*
 * Flips the one flag and passes it to the list that fits the HUD's current state, leaving the
 * other list's objects as they are.
 */
#include "ui/hud/button_visibility.h"

#include "ui/ui_manager.h"

namespace vorn {

void ButtonVisibiltyController::ToggerUi() {
  const bool onLand = UIManager::Inst()->currentState == FunctionalState::eRealEstate;
  curState = !curState;
  for (const Ref<Object>& part : onLand ? offListOnEstate : offListOnPlay) part->SetActive(curState);
}

}  // namespace vorn
