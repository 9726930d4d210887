#pragma once

#include "backend/records/product.h"
#include "platform/widgets/controls.h"

namespace vorn {

/// The price as a tile shows it: "FREE" for 0 or less, else the number with group separators.
std::string PriceText(int32_t vornCoin);
/// Colours a tab of the shop or of the inventory as the one shown, or not.
void HighlightTab(const Ref<Button>& tab, bool on);

/// A tile of the shop's page: picture, price, a badge for new products, the basket button (which previews the product
/// too) and the buy button.
class Productbutton : public Component {
 public:
  static constexpr std::array<const char*, 3> buyTextsKor = {"선택", "보유중", "구매"};
  static constexpr std::array<const char*, 3> buyTextsEng = {"Select", "Owned", "Purchase"};
  static constexpr Color selectColor = Color32(245, 145, 137).ToColor();
  static constexpr Color disableColor = Color32(174, 174, 174).ToColor();

  Ref<Picture> texture;
  Ref<Label> text, buyText, nameText;
  Ref<Button> Basket, Purchase;
  Ref<Object> newIcon;
  VornProductClient product;

  const VornProductClient& GetProduct() const { return product; }
  void SetInfomation(const VornProductClient& shown);
  void SetSelected();
  void SetUnSelected();
  void InputBasketProduct();
  void purchaseProduct();

 private:
  void OnBasket();
  void OnPurchase();
};

/// A tile of the basket.
class BasketButton : public Component {
 public:
  Ref<Picture> texture;
  Ref<Label> priceText, nameText;
  Ref<Button> Purchase, Delete;
  VornProductClient product;

  const VornProductClient& Product() const { return product; }
  void SetInfomation(const VornProductClient& shown);
  void purchaseProduct();
  void Btn_DeleteBasketButton();
};

}  // namespace vorn
