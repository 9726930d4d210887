/*
 * Draws the shop from the manager's lists and answers its opening and closing. `OnCreate` wires
 * the signals: a changed page runs `Redraw`, which rebuilds the product tiles and then the basket,
 * while a changed basket runs `RedrawBasket` alone. OpenShop and CloseShop raise OnShopEnter
 * through the callbacks, and its handler fills the tabs, switches the music and toggles the
 * scene's objects. Tiles are destroyed and made anew on each redraw, so nothing should hold on to
 * one across a change.
 */
#include "backend/server_manager.h"
#include "core/game_events.h"
#include "core/grouped_number.h"
#include "core/language.h"
#include "economy/keepers.h"
#include "economy/shop_manager.h"
#include "economy/vorn_avatar_previewer.h"
#include "platform/scene/templates.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

// Asked anew at each use, so texts written after a language change take the new language.
const std::array<const char*, 3>& ShopTexts() {
  return Language::IsEnglish() ? ShopManager::shopTextsEng : ShopManager::shopTextsKor;
}

// Destroys from the last child and at once: the loop ends on the child count, so a deferred
// destroy would never let it finish.
void ClearChildren(const Ref<Object>& root) {
  if (!root) return;
  while (root->ChildCount() > 0) root->Child(root->ChildCount() - 1).DestroyNow();
}

}  // namespace

void ShopManager::OnCreate() {
  AddCommand("CheckItem", &ShopManager::CheckItem);
  AddCommand("GetProduct", &ShopManager::GetProduct);
  onShopChanged.Connect(*this, &ShopManager::Redraw);
  onBasketChanged.Connect(*this, &ShopManager::RedrawBasket);
  GameEvents::OnShopEnter.Connect(*this, [this](bool open) {
    const auto ui = UIManager::InstIfAny();
    if (open) {
      Initialize();
      if (ui) ui->PlayShopBGM();
    } else if (ui) {
      ui->PlayBGM();
    }
    if (ui) ui->AnimateScreen();
    // Opening only hides `disableObject` and closing only shows `enableObject`, so an object that
    // should go and come back must be in both.
    for (const Ref<Object>& shown : open ? disableObject : enableObject) {
      if (shown) shown->SetActive(!open);
    }
  });
  ServerManager::OnLanguageChanged.Connect(*this, &ShopManager::SetItemInfoSize);
  // The signal tells only of changes, so the size for the current language is set here once.
  SetItemInfoSize(Language::code);
}

void ShopManager::OnDestroy() { ServerManager::OnLanguageChanged.Disconnect(*this); }

void ShopManager::SetItemInfoSize(int language) {
  const Vec2 size = language == Language::kEnglish ? itemInfoSizeEnglish : itemInfoSizeOther;
  for (const int i : {3, 5}) {
    if (!ItemTooltipText[i]) continue;
    // Fitting to the text is turned off first so that the fixed size holds.
    ItemTooltipText[i]->fitWidth = ItemTooltipText[i]->fitHeight = false;
    ItemTooltipText[i]->rect.SetSize(size);
  }
}

void ShopManager::OpenShop() {
  const auto ui = UIManager::InstIfAny();
  if (ui) ui->RequestStateTransition(FunctionalState::eShop);
  if (screen) screen->SetActive(true);
  const auto shows = [this](ItemType type, bool shown) {
    if (const auto tab = mainTab.find(static_cast<int>(type)); tab != mainTab.end() && tab->second) {
      tab->second->object.SetActive(shown);
    }
  };
  // Checked at each opening, because a keeper may register after this manager was created.
  shows(ItemType::pet, PetKeeper::registered != nullptr);
  shows(ItemType::vehicle, VehicleKeeper::registered != nullptr);
  // Comes last, so the screen is active and the tabs are settled when the handler draws the first
  // list.
  OnShopEnterCallback();
}

void ShopManager::CloseShop() {
  if (screen) screen->SetActive(false);
  OnShopExitCallback();
  if (const auto ui = UIManager::InstIfAny()) ui->RequestStateTransition(FunctionalState::ePlay);
}

void ShopManager::Initialize() {
  currentSubTab = static_cast<int>(Parts::eCnt);
  GetProductListbyType(static_cast<int>(ItemType::originAvatar));
  ClearItemText();
  ResetTotalText();
}

void ShopManager::Redraw() {
  if (m_avatarParts) m_avatarParts->SetActive(currentMainTab == static_cast<int>(ItemType::avatar));
  if (m_petParts) m_petParts->SetActive(currentMainTab == static_cast<int>(ItemType::pet));
  if (pageText) pageText->text = PageText();
  // Dropped before the tiles they refer to are destroyed.
  currentButtonList.clear();
  ClearChildren(ProductsRoot);
  if (ProductsRoot) {
    for (const VornProductClient& product : PageProducts()) {
      const Ref<Object> tile = Instantiate(ProductsButton, {.parent = ProductsRoot.Get()});
      const Ref<Productbutton> button = tile ? tile->Get<Productbutton>() : nullptr;
      if (!button) continue;
      button->SetInfomation(product);
      currentButtonList.push_back(button);
    }
  }
  // The new tiles get their highlight in the basket pass, so it must come after them.
  RedrawBasket();
}

void ShopManager::RedrawBasket() {
  ClearChildren(BasketsRoot);
  if (BasketsRoot) {
    for (const VornProductClient& product : basketProductList) {
      const Ref<Object> tile = Instantiate(BasketsButton, {.parent = BasketsRoot.Get()});
      if (const Ref<BasketButton> button = tile ? tile->Get<BasketButton>() : nullptr) button->SetInfomation(product);
    }
  }
  UpdateButtonHighlighted();
  UpdateTotalPrice();
}

// Tabs are matched by ItemType key or by position, so a `currentPetTab` of -1 lights no pet tab.
// Tiles are compared by product id, as in the basket itself.
void ShopManager::UpdateButtonHighlighted() {
  for (const auto& [type, tab] : mainTab) HighlightTab(tab, type == currentMainTab);
  for (int i = 0; i < std::ssize(subTab); ++i) HighlightTab(subTab[i], i == currentSubTab);
  for (int i = 0; i < std::ssize(petTab); ++i) HighlightTab(petTab[i], i == currentPetTab);
  for (const Ref<Productbutton>& tile : currentButtonList) {
    if (!tile) continue;
    const bool inBasket = std::ranges::any_of(basketProductList, [&](const VornProductClient& product) {
      return product.productId == tile->product.productId;
    });
    inBasket ? tile->SetSelected() : tile->SetUnSelected();
  }
}

void ShopManager::UpdateTotalPrice() {
  if (basketProductList.empty()) return ResetTotalText();
  if (basketTotalText) basketTotalText->text = std::string(ShopTexts()[2]) + "\n ";
  if (basketTotalPriceText) basketTotalPriceText->text = GroupedNumber(BasketTotal());
  if (basketPriceImage) basketPriceImage->SetActive(true);
}

void ShopManager::ResetTotalText() {
  if (basketTotalText) basketTotalText->text = ShopTexts()[2];
  if (basketTotalPriceText) basketTotalPriceText->text = "";
  if (basketPriceImage) basketPriceImage->SetActive(false);
}

void ShopManager::SetItemText(const VornProductClient& product) {
  const auto set = [this](int i, const std::string& text) {
    if (ItemTooltipText[i]) ItemTooltipText[i]->text = text;
  };
  set(0, std::string(ShopTexts()[0]) + "  :");
  set(2, std::string(ShopTexts()[1]) + "  :");
  set(3, product.GetName());
  set(5, product.GetDescription());
}

void ShopManager::ClearItemText() {
  for (const Ref<Label>& label : ItemTooltipText) {
    if (label) label->text = "";
  }
}

void ShopManager::ShowCategory(int part) {
  const auto previewer = VornAvatarPreviewer::InstIfAny();
  const Ref<Customizer> model = previewer ? previewer->GetPreviewCustom() : nullptr;
  // With no preview model the type falls back to `eManA`; for whole characters the filter ignores
  // it either way.
  GetProductListbyCategory(part, model ? model->GetCharacterTypes() : CharacterTypes::eManA);
}

}  // namespace vorn
