/*
 * Filters the catalogue into the list for a tab, keeps the basket, and sends purchases and grants
 * to the back end. Each tab function builds a list and hands it to `ShowList`, which resets the
 * paging and raises `onShopChanged`; basket edits raise `onBasketChanged`. Paid purchases go
 * through `Affordable` first, which may ask a question and resume the purchase from its answer.
 * Properties that come back in a reply go into the inventory, which the look-ups and the ownership
 * check read; `GetProductItemDirect` alone adds units before the reply.
 */
#include "economy/shop_manager.h"

#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "core/game_events.h"
#include "core/grouped_number.h"
#include "economy/keepers.h"
#include "platform/log/log.h"
#include "ui/hud/hud_calls.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr int kSoundPurchased = 4, kSoundError = 14;
constexpr int32_t kBoardCodes[] = {17801, 17802};

// Without a UI manager no question appears and `yes` is dropped, so whatever hangs on the answer
// does not happen.
void Ask(const Localized& text, Callback<> yes) {
  if (const auto ui = UIManager::InstIfAny()) ui->ShowConfirmAlret(text.Get(), std::move(yes));
}

void GrantFailed() {
  hud::PlayEffect(kSoundError);
  hud::Alert({.ko = "오류가 발생하였습니다", .en = "An error has occurred"});
}

void RefreshBalances() { ServerManager::Inst()->onBalanceChanged(); }

VornInventory& Inventory() { return *VornInventory::Inst(); }

}  // namespace

const VornProductClient* ShopManager::GetProductItemByCode(int32_t productCode) const {
  const auto inventory = VornInventory::InstIfAny();
  return inventory ? inventory->GetProductItemByCode(productCode) : nullptr;
}

void ShopManager::ShowList(std::vector<VornProductClient> list) {
  currentProductListAll = std::move(list);
  page = 0;
  // The zero-based index of the last page: 8 products give (8 - 1) / 4 = 1, and 9 give 2. The
  // empty list is a case of its own because size() is unsigned and 0 - 1 would wrap.
  maxPage = currentProductListAll.empty() ? 0 : static_cast<int>(currentProductListAll.size() - 1) / kTilesAPage;
  onShopChanged();
}

void ShopManager::GetProductListbyType(int type) {
  currentMainTab = type;
  if (type == static_cast<int>(ItemType::pet)) currentPetTab = -1;
  if (type == static_cast<int>(ItemType::avatar)) {
    // The avatar tab opens on whole characters, for which the category filter ignores the
    // character type, so `eCnt` can be passed for it.
    currentSubTab = static_cast<int>(Parts::eCnt);
    return GetProductListbyCategory(currentSubTab, CharacterTypes::eCnt);
  }
  const std::string name = NameOf(static_cast<ItemType>(type));
  std::vector<VornProductClient> list;
  for (const VornProductClient& product : Inventory().AllProductList) {
    if (product.type == name && product.vornCoin != -1 && !product.hide) list.push_back(product);
  }
  ShowList(std::move(list));
}

void ShopManager::GetProductListbyCategory(int part, CharacterTypes previewType) {
  currentSubTab = part;
  std::vector<VornProductClient> list;
  for (const VornProductClient& product : Inventory().AllProductList) {
    if (product.type != "avatar" || product.vornCoin == -1) continue;
    const auto value = ReadProductValue(product);
    if (!value || static_cast<int>(value->part) != part) continue;
    if (part != static_cast<int>(Parts::eCnt) && value->characterType != previewType) continue;
    list.push_back(product);
  }
  ShowList(std::move(list));
}

void ShopManager::GetProductListPetFood(int tab) {
  // Choosing the open tab again closes it: the list returns to the pets, and GetProductListbyType
  // sets `currentPetTab` back to -1, meaning that no pet tab is chosen.
  if (tab == currentPetTab) return GetProductListbyType(static_cast<int>(ItemType::pet));
  currentPetTab = tab;
  std::vector<VornProductClient> list;
  for (const VornProductClient& product : Inventory().AllProductList) {
    if (product.type == "petItem" && product.vornCoin != -1 && !product.hide) list.push_back(product);
  }
  ShowList(std::move(list));
}

void ShopManager::SetNextPage(bool isNext) {
  page = std::clamp(page + (isNext ? 1 : -1), 0, maxPage);
  onShopChanged();
}

std::vector<VornProductClient> ShopManager::PageProducts() const {
  std::vector<VornProductClient> shown;
  const int n = static_cast<int>(currentProductListAll.size());
  for (int i = 1; i <= kTilesAPage; ++i) {
    // Counts back from the end of the list. With 9 products, page 0 shows positions 8, 7, 6 and 5,
    // and page 2 starts at 9 - 1 - 8 = 0; the negative positions after it are skipped, so the last
    // page can be short.
    const int position = n - i - kTilesAPage * page;
    if (position >= 0) shown.push_back(currentProductListAll[position]);
  }
  return shown;
}

std::string ShopManager::PageText() const { return fmt::format("{} / {}", page + 1, maxPage + 1); }

bool ShopManager::Buyable(const VornProductClient& product) const {
  if (product.type == "petItem") return true;
  const auto& limited = buildSettings.timeLimitedProductIds;
  // Event items named in the time-limited list fall through to the ownership check below.
  if (product.type == "eventItem" && std::ranges::find(limited, product.productId) == limited.end()) return true;
  return !Inventory().OwnsProperty(product.productId);
}

// Only coin lets the purchase go on directly. With 300 coin and 500 cash, a price of 300 returns
// true, 700 offers to use cash, and 900 leads to the payment page. Both questions return false at
// once, so the caller must stop; `useCash` carries the retry. A missing balance counts as 0.
bool ShopManager::Affordable(int64_t price, Callback<> useCash) {
  const CurrentUserData& balances = ServerManager::Inst()->loginedUserData;
  const int64_t coin = balances.coin ? balances.coin->vornCoin : 0;
  const int64_t cash = balances.cash ? balances.cash->vornCash : 0;
  if (coin >= price) return true;
  if (coin + cash < price) {
    Ask({.ko = "보른머니가 부족합니다. 충전해주세요!", .en = "You need more money. Please charge!"},
        {*this, [this] { onOpenPayment(buildSettings.siteUrl + "/payment"); }});
  } else {
    Ask({.ko = "보른머니가 부족합니다. 보른캐시를 사용할까요?", .en = "You need more money. Do you want to use cash?"},
        std::move(useCash));
  }
  return false;
}

// `pass` skips the balance check and is set by the retry once the player agreed to use cash. The
// callbacks hold copies of the product, since the reference may point into a list that a tab
// change replaces before the reply comes.
bool ShopManager::PurchaseProduct(const VornProductClient& product, bool alert, bool pass) {
  if (!pass &&
      !Affordable(product.vornCoin, {*this, [this, product, alert] { PurchaseProduct(product, alert, true); }}))
    return false;
  ServerManager::Inst()->PurchaseProduct(
      product.productId, {*this, [this, product, alert](const VornProductPropertys& bought) {
                            TakeProperties(bought.data);
                            RefreshBalances();
                            if (alert) {
                              hud::PlayEffect(kSoundPurchased);
                              hud::Alert({.ko = "아이템을 구입하였습니다.", .en = "You have purchased an item."});
                            }
                            // A product bought outside the basket is simply not found there, but
                            // the signal this raises still redraws the basket and the highlights.
                            DeleteBasketButton(product);
                          }});
  return true;
}

void ShopManager::PurchaseAllBasketItems(bool pass) {
  if (basketProductList.empty()) return;
  if (!pass && !Affordable(BasketTotal(), {*this, &ShopManager::PurchaseAllBasketItems, true})) return;
  // The summary waits for every reply, and shows only if none failed; a failure shows its own alert.
  auto left = std::make_shared<int>(static_cast<int>(basketProductList.size()));
  // Walks a copy, because the replies erase from `basketProductList` and would invalidate the loop
  // if one came during it.
  for (const VornProductClient& product : std::vector(basketProductList)) {
    ServerManager::Inst()->PurchaseProduct(
        product.productId, {*this, [this, product, left](const VornProductPropertys& bought) {
                              TakeProperties(bought.data);
                              RefreshBalances();
                              DeleteBasketButton(product);
                              // With 3 products the count goes 2, 1, 0 and the last reply shows
                              // the summary; one failure leaves it at 1.
                              if (--*left > 0) return;
                              hud::PlayEffect(kSoundPurchased);
                              hud::Alert({.ko = "장바구니 아이템이 구매되었습니다.\n 인벤토리를 확인해 주세요.",
                                          .en = "Basket items have been purchased.\n Please check your inventory."});
                            }});
  }
}

void ShopManager::AskToBuyBasket() {
  if (basketProductList.empty()) return;
  // A yes still passes `false`, so the balance check follows and a short balance asks a second
  // question.
  Ask({.ko = "장바구니의 아이템을 모두 구매하시겠습니까?", .en = "Would you like to buy all the items in your cart?"},
      {*this, &ShopManager::PurchaseAllBasketItems, false});
  hud::PlayEffect(13);
}

bool ShopManager::InputBasketProduct(const VornProductClient& product) {
  const Localized name{.ko = product.name, .en = product.name_eng};
  if (std::ranges::any_of(basketProductList,
                          [&](const VornProductClient& held) { return held.productId == product.productId; })) {
    hud::Alert({.ko = fmt::format("이미 {} 아이템이 장바구니에 담겨 있습니다.", name.ko),
                .en = fmt::format("{} is already in the cart.", name.en)});
    return false;
  }
  // The check above keeps product ids unique here, which is why DeleteBasketButton erases just one
  // match.
  basketProductList.push_back(product);
  hud::Alert({.ko = fmt::format("{} 아이템을 장바구니에 담았습니다.", name.ko),
              .en = fmt::format("{} is in the cart.", name.en)});
  onBasketChanged();
  return true;
}

void ShopManager::DeleteBasketButton(const VornProductClient& product) {
  const auto found = std::ranges::find_if(
      basketProductList, [&](const VornProductClient& held) { return held.productId == product.productId; });
  // If the caller passes an element of the basket itself, the erase changes what `product` refers
  // to, so it must not be read below.
  if (found != basketProductList.end()) basketProductList.erase(found);
  onBasketChanged();
}

void ShopManager::ClearBaksetButton() {
  basketProductList.clear();
  onBasketChanged();
}

int32_t ShopManager::BasketTotal() const {
  int32_t sum = 0;
  for (const VornProductClient& product : basketProductList) sum += product.vornCoin;
  return sum;
}

void ShopManager::TakeProperties(const std::vector<VornProductProperty>& properties) {
  for (const VornProductProperty& property : properties) Inventory().AddProperty(property);
}

void ShopManager::GetVornCoin(int reward, Callback<> credited) {
  const UserTransaction transaction{.receiverId = ServerManager::Inst()->loginedUserInfo.id,
                                    .vornCoin = reward,
                                    .customMessage = "EventReward(Price)"};
  ServerManager::Inst()->SendToMoneybyUserId(transaction, {*this, [credited](const UserTransaction&) {
                                                             RefreshBalances();
                                                             credited();
                                                           }});
}

void ShopManager::Grant(const std::string& productId, int32_t count, Callback<> granted) {
  ServerManager::Inst()->InsertProduct(
      productId, count, {*this, [this, productId, granted](const std::optional<std::vector<VornProductProperty>>& got) {
                           // An empty reply means no grant: the player gets the error alert and
                           // `granted` is not called.
                           if (!got) {
                             GrantFailed();
                             Log::Info("ProductID:{}", productId);
                             return;
                           }
                           TakeProperties(*got);
                           granted();
                         }});
}

void ShopManager::GetProductItem(int32_t productCode, Callback<> granted) {
  const VornProductClient* product = GetProductItemByCode(productCode);
  if (!product) {
    GrantFailed();
    Log::Info("Product:{}", productCode);
    return;
  }
  Grant(product->productId, 1, std::move(granted));
}

void ShopManager::GetProductItemByID(const std::string& productId, Callback<> granted) {
  Grant(productId, 1, std::move(granted));
}

void ShopManager::GetProductItemByID(const std::string& productId, int32_t count, Callback<> granted) {
  Grant(productId, count, std::move(granted));
}

void ShopManager::GetProductItemDirect(int32_t productCode, int32_t count) {
  const VornProductClient* product = GetProductItemByCode(productCode);
  if (!product) {
    Log::Warning("Product {} is not in the catalogue: nothing granted", productCode);
    return;
  }
  // `holder` is kept for the reply, so a refusal takes the same count back from the very item that
  // received it.
  const ItemPtr holder = Inventory().AddItemDirect(*product, count);
  ServerManager::Inst()->InsertProduct(
      product->productId, count, {*this, [holder, count](const std::optional<std::vector<VornProductProperty>>& got) {
                                    if (!got) return Inventory().TakeBack(holder, count);
                                    // The units are already in, so their properties are recorded
                                    // here and not added through TakeProperties as in the other
                                    // grants.
                                    for (const VornProductProperty& property : *got)
                                      Inventory().RecordProperty(property);
                                  }});
}

void ShopManager::GetBoard(Callback<> granted) {
  for (const auto& vehicle : Inventory().vornVehicles) {
    // Either code counts as owning a board; `granted` is then not called.
    if (std::ranges::find(kBoardCodes, vehicle->ItemInfomation().productCode) != std::end(kBoardCodes)) return;
  }
  ServerManager::Inst()->InsertProduct(
      buildSettings.boardProductId,
      {*this, [this, granted](const std::optional<std::vector<VornProductProperty>>& got) {
         if (!got) return Log::Warning("ERROR");
         TakeProperties(*got);
         granted();
       }});
}

void ShopManager::CheckItem() {
  ServerManager::Inst()->GetProductInfomationbyproductId(
      tempID, {*this, [](const VornProduct& product) { Log::Info("{}", ToJson(product).Dump()); }});
}

void ShopManager::OnShopEnterCallback() {
  // Until the inventory is initialized the event is withheld, so the tabs are not filled from a
  // catalogue that is not ready.
  if (Inventory().initialized) GameEvents::OnShopEnter(true);
}

void ShopManager::OnShopExitCallback() { GameEvents::OnShopEnter(false); }

}  // namespace vorn
