#pragma once

#include "core/singleton.h"
#include "economy/vorn_inventory.h"

namespace vorn {

/// The shop of the city: its catalogue tabs and pages, the basket, purchases with the two currencies, and the grants
/// that other parts of the game hand out. Money and ownership change only on the back end's yes.
class ShopManager : public Manager<ShopManager> {
 public:
  static constexpr int kTilesAPage = 4;

  /// The basket, in the order of adding; no product twice.
  std::vector<VornProductClient> basketProductList;
  const std::vector<VornProductClient>& BasketProductList() const { return basketProductList; }
  /// The products of the tab shown, and the page of them.
  std::vector<VornProductClient> currentProductListAll;
  int page = 0, maxPage = 0;
  int currentMainTab = static_cast<int>(ItemType::originAvatar), currentSubTab = static_cast<int>(Parts::eCnt),
      currentPetTab = -1;

  /// Raised after the basket or the page changed: the screen draws them again.
  Signal<> onShopChanged;
  /// The payment page is to be opened.
  Signal<const std::string&> onOpenPayment;

  // Look-ups.
  const VornProductClient* GetProductItemByCode(int32_t productCode) const;

  // The tabs and pages.
  void GetProductListbyType(int type);
  /// Avatar products of one slot, for the preview model's character type; `eCnt` lists whole characters.
  void GetProductListbyCategory(int part, CharacterTypes previewType);
  void GetProductListPetFood(int tab);
  void SetNextPage(bool isNext);
  /// The products of the page shown, last in the catalogue first.
  std::vector<VornProductClient> PageProducts() const;
  std::string PageText() const;

  // The money side.
  /// Whether it may be bought now: food and most event items always, anything else only while not owned.
  bool Buyable(const VornProductClient& product) const;
  /// False when the balances stopped it and a question is shown; true once the request went.
  bool PurchaseProduct(const VornProductClient& product, bool alert, bool pass);
  void PurchaseAllBasketItems(bool pass);
  /// Refused with an alert when it is in already.
  bool InputBasketProduct(const VornProductClient& product);
  void DeleteBasketButton(const VornProductClient& product);
  void ClearBaksetButton();
  int32_t BasketTotal() const;

  // Grants without payment.
  void GetVornCoin(int reward, Callback<> credited);
  void GetProductItem(int32_t productCode, Callback<> granted);
  void GetProductItemByID(const std::string& productId, Callback<> granted);
  void GetProductItemByID(const std::string& productId, int32_t count, Callback<> granted);
  /// Into the inventory at once; the units go again if the back end refuses them.
  void GetProductItemDirect(int32_t productCode, int32_t count);
  /// Once only: nothing while a board is owned.
  void GetBoard(Callback<> granted);

  // The screen calls these.
  void OnShopEnterCallback();
  void OnShopExitCallback();

 private:
  void ShowList(std::vector<VornProductClient> list);
  void TakeProperties(const std::vector<VornProductProperty>& properties);
  void Grant(const std::string& productId, int32_t count, Callback<> granted);
  /// Sets the gate's question, or returns true when the balances meet the price.
  bool Affordable(int64_t price, Callback<> useCash);
  int awaitingPurchases = 0;
  int failedPurchases = 0;
  bool basketAlertDue = false;
};

}  // namespace vorn
