#pragma once

#include "map/map_objects.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"

namespace vorn {

class MapLoader;
class PurchaseExplorer;
class RealEstateMyPage;

/// The card of a block: its address, who rents it and two fixed price texts.
class RealEstateInformation : public Component {
 public:
  static constexpr const char* kPrice = "10000";

  Ref<Label> realEstateName, ownerName;
  /// `currentBiddingValue` may be missing.
  Ref<Label> wantedValue, currentBiddingValue;
  Ref<Label> dueDate;
  Ref<Picture> purchaseButtonImage;
  Ref<MapLoader> Mapper;
  std::string vornCoinPrice;

  /// Shows the card for the block; the renter's name follows unless the card has moved on to another block first.
  void SetRealEstateDesc(VornTile& tile);

 private:
  Ref<VornTile> shown;
};

/// A label of a block's indices, x first.
class MyRealEstateInformation : public Component {
 public:
  Ref<Label> realEstateName;

  void SetRealEstateDesc(const VornTile& tile, int x, int y);
};

/// Rents the selected block once the player has a building to put on it.
class EstatePanelManager : public Component {
 public:
  static constexpr float kNextMenuSeconds = 0.7f;

  Ref<Button> Confirm, Gift, Love;
  Ref<Object> Self;
  Ref<PurchaseExplorer> pExplorer;
  Ref<Object> Alert, Decide, TextWindow;
  Ref<RealEstateMyPage> MyPage;

  /// Rents the block that is selected now, whatever is selected by the time the back end answers.
  void BuyLandEstate();
  void MakeRentalShipbyTile(VornTile& tile);
  /// Opens the own-block page, if the rented block is still the one selected.
  void OpenNextMenu();

 private:
  void OnCreate() override;
  Routine OpenLater();
  /// Tells the player that the land cannot be had now.
  void RentalRefused();
  /// Tells the player and the room that the block is theirs, and opens its page.
  void Rented(const Ref<VornTile>& asked);

  Ref<VornTile> rented;
};

}  // namespace vorn
