/*
 * Fills shop and basket tiles from a product record and turns their clicks into previews, basket
 * changes and purchases. SetInfomation copies the product into the tile and then connects the
 * handlers, which read that copy whenever a click or hover comes. What the basket holds and what
 * may be bought is decided by ShopManager; the tiles keep no such state. A buy click goes through
 * AskToBuy's confirmation, while purchaseProduct on either tile goes straight to ShopManager.
 */
#include "economy/shop_tiles.h"

#include "core/grouped_number.h"
#include "core/language.h"
#include "economy/shop_manager.h"
#include "economy/vorn_avatar_previewer.h"
#include "platform/scene/resources.h"
#include "platform/widgets/pointer.h"
#include "ui/hud/hud_calls.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr int kSoundBasket = 11, kSoundAsk = 13, kSoundDelete = 12;

// The sound plays even when there is no UIManager; in that case nothing is asked and yes is
// dropped, so nothing is bought.
void AskToBuy(const VornProductClient& product, Callback<> yes) {
  hud::PlayEffect(kSoundAsk);
  const auto ui = UIManager::InstIfAny();
  if (!ui) return;
  ui->ShowConfirmAlret(Localized{.ko = fmt::format("{}을 구매 하시겠습니까?", product.name),
                                 .en = fmt::format("Would you like to buy {}", product.name_eng)}
                           .Get(),
                       std::move(yes));
}

void Fill(const VornProductClient& product, Ref<Picture>& picture, Ref<Label>& price, Ref<Label>& name) {
  if (picture) picture->sprite = Resources<Sprite>::Load(product.resourcesPath);
  if (price) price->text = PriceText(product.vornCoin);
  if (name) name->text = product.GetName();
}

/// Hovering a tile selects it and shows its product in the shop's info; leaving it clears the selection. The info
/// stays until another tile is hovered.
void ShowOnHover(Button& button, const Tracked& owner, const VornProductClient& product) {
  // The callbacks keep references, not copies: product has to be the tile's own member, never a
  // temporary or the caller's argument.
  Object& hovered = button.object;
  button.onEnter.Connect(owner, [&hovered, &product](const PointerEvent&) {
    Widgets::Select(&hovered);
    // The info follows only if the selection really landed on this tile.
    if (Widgets::Selected().Get() == &hovered) ShopManager::Inst()->SetItemText(product);
  });
  button.onExit.Connect(owner, [&hovered](const PointerEvent&) {
    // If another tile has become the selection before this exit arrives, that newer selection is
    // kept.
    if (Widgets::Selected().Get() == &hovered) Widgets::Select(nullptr);
  });
}

const std::array<const char*, 3>& BuyTexts() {
  return Language::IsEnglish() ? Productbutton::buyTextsEng : Productbutton::buyTextsKor;
}

}  // namespace

std::string PriceText(int32_t vornCoin) { return vornCoin <= 0 ? "FREE" : GroupedNumber(vornCoin); }

void HighlightTab(const Ref<Button>& tab, bool on) {
  if (tab && tab->face) tab->face->color = on ? Productbutton::selectColor : kWhite;
}

void Productbutton::SetInfomation(const VornProductClient& shown) {
  // Copied first, because Fill and the hover callbacks below work on the member and not on the
  // argument.
  product = shown;
  Fill(product, texture, text, nameText);
  if (newIcon) newIcon->SetActive(product.latest);
  // So that a script can find the tile of a product.
  Basket->object.name = "Basket " + product.name_eng;
  Purchase->object.name = "Buy " + product.name_eng;
  Basket->onClick.Connect(*this, &Productbutton::OnBasket);
  ShowOnHover(*Basket, *this, product);
  Purchase->onClick.Connect(*this, &Productbutton::OnPurchase);
}

void Productbutton::OnBasket() {
  if (const auto previewer = VornAvatarPreviewer::InstIfAny()) {
    // Both kinds go to one method, which tells costumes from parts itself. A product of a type not
    // named here gets no preview but still goes on to the basket check.
    if (product.type == "avatar" || product.type == "originAvatar") previewer->AvatarChangePreview(product);
    if (product.type == "pet") previewer->PetChangePreview(product);
    if (product.type == "dance") previewer->CreateDance(product.productCode);
  }
  hud::PlayEffect(kSoundBasket);
  // Asked at the tap, so that a tile whose product was just bought refuses it.
  if (ShopManager::Inst()->Buyable(product)) InputBasketProduct();
}

void Productbutton::OnPurchase() {
  if (!ShopManager::Inst()->Buyable(product)) return;
  // The product is captured by value and the callback is bound to ShopManager, so a yes buys what
  // the question named even if the tile has been refilled in the meantime.
  AskToBuy(product,
           {*ShopManager::Inst(), [shown = product] { ShopManager::Inst()->PurchaseProduct(shown, true, false); }});
}

void Productbutton::InputBasketProduct() { ShopManager::Inst()->InputBasketProduct(product); }

void Productbutton::purchaseProduct() { ShopManager::Inst()->PurchaseProduct(product, true, false); }

// The two buttons swap looks: the basket button takes the accent colour, and the buy button turns
// white with accent text. SetUnSelected resets the same four properties, so a change to one method
// needs its counterpart in the other.
void Productbutton::SetSelected() {
  Basket->face->color = selectColor;
  Purchase->face->color = kWhite;
  buyText->text = BuyTexts()[0];
  buyText->color = selectColor;
}

void Productbutton::SetUnSelected() {
  // Asked on each call, so a tile must be unselected again to show a change. Buyable gives text 2,
  // "Purchase", in the accent colour; otherwise text 1, "Owned", on grey.
  const bool buyable = ShopManager::Inst()->Buyable(product);
  buyText->text = BuyTexts()[buyable ? 2 : 1];
  Purchase->face->color = buyable ? selectColor : disableColor;
  Basket->face->color = kWhite;
  buyText->color = kWhite;
}

void BasketButton::SetInfomation(const VornProductClient& shown) {
  product = shown;
  Fill(product, texture, priceText, nameText);
  Purchase->onClick.Connect(*this, [this] {
    AskToBuy(product,
             {*ShopManager::Inst(), [shown = product] { ShopManager::Inst()->PurchaseProduct(shown, true, false); }});
  });
  if (Delete) Delete->onClick.Connect(*this, &BasketButton::Btn_DeleteBasketButton);
  ShowOnHover(*Purchase, *this, product);
}

void BasketButton::purchaseProduct() { ShopManager::Inst()->PurchaseProduct(product, true, false); }

void BasketButton::Btn_DeleteBasketButton() {
  hud::PlayEffect(kSoundDelete);
  ShopManager::Inst()->DeleteBasketButton(product);
}

}  // namespace vorn
