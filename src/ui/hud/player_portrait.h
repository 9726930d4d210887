#pragma once

#include <string>

#include "backend/records/avatar.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// A potion's icon, and over it a copy that fills as the potion's time passes.
struct BuffController {
  Ref<Picture> buffImage, buffImageMask;

  void SetBuffOn(const SpritePtr& picture);
  void SetBuffAmount(float amount) { buffImageMask->fillAmount = amount; }
  void SetBuffOff() { buffImage->object.SetActive(false); }
};

/// The signed-in player's picture, name and balances. A change of body changes the picture and ends the buff.
class PlayerPortrait : public Component {
 public:
  /// Disabled while there is no picture.
  Ref<Picture> playerAvatarImage;
  Ref<Label> playerNameLabel, playerCoinLabel, playerCashLabel;
  /// The same three inside the shop; each may be missing.
  Ref<Label> playerNameLabelShop, playerCoinLabelShop, playerCashLabelShop;
  BuffController buff;

  void SetPlayerName(const std::string& name);
  const std::string& GetUserName() const { return playerNameLabel->text; }
  /// Fetches both balances, shows them and stores them in ServerManager::loginedUserData.
  void SetPlayerCoin();
  /// The resource "Icons/Avatar/" plus the type's name.
  void SetAvatarImage(CharacterTypes type);

  void SetBuffOn(const SpritePtr& picture) { buff.SetBuffOn(picture); }
  /// The share of its time that has passed.
  void SetBuffAmount(float amount) { buff.SetBuffAmount(amount); }
  void SetBuffOff() { buff.SetBuffOff(); }

 private:
  void OnCreate() override;
  void OnStart() override;
};

/// Makes the portrait's two buttons open the web page of the player's buildings; a scene may take either away.
class ProfileManager : public Component {
 public:
  std::string url;
  Ref<Object> PlayerInfo, Playerportrait;

 private:
  void OnCreate() override;
};

}  // namespace vorn
