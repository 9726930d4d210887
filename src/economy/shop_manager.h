#pragma once

#include "core/singleton.h"
#include "economy/shop_tiles.h"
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

  /// Raised after the page changed, and after the basket changed: the screen draws them again.
  Signal<> onShopChanged, onBasketChanged;
  /// The payment page is to be opened.
  Signal<const std::string&> onOpenPayment;

  static constexpr std::array<const char*, 3> shopTextsKor = {"이름", "설명", "합계"};
  static constexpr std::array<const char*, 3> shopTextsEng = {"Name", "Info    ", "Total"};

  // The screen, set in the scene; each part may be missing.
  Ref<Object> screen, ProductsRoot, BasketsRoot, m_avatarParts, m_petParts;
  std::string ProductsButton, BasketsButton;  ///< The tiles' template paths.
  Ref<Label> pageText, basketTotalText, basketTotalPriceText;
  Ref<Object> basketPriceImage;
  /// 0 the name's caption, 2 the description's, 3 the name, 5 the description.
  std::array<Ref<Label>, 6> ItemTooltipText;
  /// By ItemType; those of pets and vehicles show only while someone keeps them.
  std::map<int, Ref<Button>> mainTab;
  /// By Parts, `eCnt` for whole characters.
  std::array<Ref<Button>, kPartCount + 1> subTab;
  std::vector<Ref<Button>> petTab;
  std::vector<Ref<Productbutton>> currentButtonList;
  /// Hidden when the shop opens, and shown when it closes.
  std::vector<Ref<Object>> disableObject, enableObject;

  /// The main menu's shop button.
  void OpenShop();
  /// The close button and Escape.
  void CloseShop();
  void Initialize();
  void UpdateButtonHighlighted();
  void UpdateTotalPrice();
  void ResetTotalText();
  void SetItemText(const VornProductClient& product);
  void ClearItemText();
  /// The name's and the description's labels (3 and 5) take the size for the language: English's captions are longer.
  void SetItemInfoSize(int language);
  /// Those sizes, set in the scene to fit its layout.
  Vec2 itemInfoSizeEnglish{1220.24f, 55.2921f}, itemInfoSizeOther{1240.24f, 55.2921f};

  // Look-ups.
  const VornProductClient* GetProductItemByCode(int32_t productCode) const;

  // The tabs and pages.
  void GetProductListbyType(int type);
  /// Avatar products of one slot, for the preview model's character type; `eCnt` lists whole characters.
  void GetProductListbyCategory(int part, CharacterTypes previewType);
  void GetProductListPetFood(int tab);
  /// An avatar sub-tab, for the character that the preview model shows.
  void ShowCategory(int part);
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
  /// The buy-all button: a question first, and nothing for an empty basket.
  void AskToBuyBasket();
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

  /// A product id for the two developer aids.
  std::string tempID;
  /// Developer aids, also commands: "call ShopManager CheckItem" logs the back end's record of `tempID`, "GetProduct"
  /// grants one unit of it.
  void CheckItem();
  void GetProduct() { GetProductItemByID(tempID, {}); }

  // The screen calls these.
  void OnShopEnterCallback();
  void OnShopExitCallback();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Redraw();
  void RedrawBasket();
  void ShowList(std::vector<VornProductClient> list);
  void TakeProperties(const std::vector<VornProductProperty>& properties);
  void Grant(const std::string& productId, int32_t count, Callback<> granted);
  /// Sets the gate's question, or returns true when the balances meet the price.
  bool Affordable(int64_t price, Callback<> useCash);
};

}  // namespace vorn
