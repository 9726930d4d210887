/*
 * Passes requests on to the HUD's singletons, looking each up at the call and dropping the request
 * if it is not there, so callers need no check of their own.
 */
#include "ui/hud/hud_calls.h"

#include "ui/hud/hud_root.h"
#include "ui/popups/popups.h"
#include "ui/ui_manager.h"

namespace vorn::hud {

void RefreshBalances() {
  // SetPlayerCoin goes straight to the portrait, so that is checked as well as the root.
  if (const auto root = UI2DVisibilityController::InstIfAny(); root && root->portrait) root->SetPlayerCoin();
}

void PlayEffect(int index) {
  if (const auto ui = UIManager::InstIfAny()) ui->playEffectclip(index);
}

void Alert(const std::string& text) {
  if (const auto ui = UIManager::InstIfAny()) ui->ShowAlert(text);
}

void Alert(const Localized& text) { Alert(text.Get()); }

void ShowItem(const std::vector<std::string>& texts, SpritePtr picture, bool defaultSize) {
  if (const auto ui = UIManager::InstIfAny(); ui && ui->PopUp) {
    ui->PopUp->ShowPopup(kItemPopup, texts, std::move(picture), defaultSize);
  }
}

}  // namespace vorn::hud
