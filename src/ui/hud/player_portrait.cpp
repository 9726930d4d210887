/*
 * Fills the portrait and its shop copies, and opens a web page from its buttons. Name and balances
 * come from ServerManager; the two balances are fetched apart, and each reply updates its own
 * labels and its part of the stored user data. A change of character reaches both the picture and
 * the buff through one signal.
 */
#include "ui/hud/player_portrait.h"

#include "backend/server_manager.h"
#include "core/grouped_number.h"
#include "platform/device/device.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/widgets/button.h"
#include "ui/hud/hud_root.h"

namespace vorn {
namespace {

void Write(Label& label, Label* shopLabel, const std::string& text) {
  label.text = text;
  if (shopLabel) shopLabel->text = text;
}

void ShowSignedInUser(PlayerPortrait& portrait) {
  portrait.SetPlayerName(ServerManager::Inst()->loginedUserInfo.username);
  portrait.SetPlayerCoin();
}

}  // namespace

void BuffController::SetBuffOn(const SpritePtr& picture) {
  buffImage->object.SetActive(true);
  // The fill stays as the last potion left it until SetBuffAmount is called.
  buffImage->sprite = buffImageMask->sprite = picture;
}

void PlayerPortrait::OnCreate() {
  OnCharacterChange.Connect(*this, &PlayerPortrait::SetAvatarImage);
  OnCharacterChange.Connect(*this, &PlayerPortrait::SetBuffOff);
  AddCommand("Buff", [this](std::string spritePath, float amount) {
    SetBuffOn(Resources<Sprite>::Load(spritePath));
    SetBuffAmount(amount);
  });
}

void PlayerPortrait::OnStart() { ShowSignedInUser(*this); }

void PlayerPortrait::SetPlayerName(const std::string& name) { Write(*playerNameLabel, playerNameLabelShop, name); }

void PlayerPortrait::SetPlayerCoin() {
  ServerManager& server = *ServerManager::Inst();
  // Without a sign-in nothing is asked, and the labels keep what they show.
  if (!server.isLogined) return;
  server.GetUserCoin({*this, [this](const VornCoin& coin) {
                        Write(*playerCoinLabel, playerCoinLabelShop, GroupedNumber(coin.vornCoin));
                        ServerManager::Inst()->loginedUserData.coin = coin;
                      }});
  server.GetUserCash({*this, [this](const VornCash& cash) {
                        Write(*playerCashLabel, playerCashLabelShop, GroupedNumber(cash.vornCash));
                        ServerManager::Inst()->loginedUserData.cash = cash;
                      }});
}

void PlayerPortrait::SetAvatarImage(CharacterTypes type) {
  playerAvatarImage->sprite = Resources<Sprite>::Load("Icons/Avatar/" + NameOf(type));
  // Without a sprite the widget is turned off; a later type that has one turns it on again.
  playerAvatarImage->SetEnabled(playerAvatarImage->sprite != nullptr);
}

void ProfileManager::OnCreate() {
  if (const Ref root = UI2DVisibilityController::InstIfAny()) ShowSignedInUser(*root->portrait);
  for (Object* link : {PlayerInfo, Playerportrait}) {
    // The address is read at the press, so one set after this still counts.
    if (link) link->Get<Button>()->onClick.Connect(*this, [this] { Device::OpenUrl(url); });
  }
}

}  // namespace vorn
