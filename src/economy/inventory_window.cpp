/*
 * Drives the inventory window and the detail view it opens. A tab press or a refresh ends in
 * UpdateCategory, which takes the items of one category from VornInventory, stores them as page 0
 * and rebuilds the slot grid from that page. A filled slot's click opens a fresh ItemInfoView.
 * That view reads the catalogue record through ShopManager, wires use and throw away, and destroys
 * itself after either; the answer to a throw comes back to the window.
 */
#include "economy/inventory_window.h"

#include "core/grouped_number.h"
#include "core/language.h"
#include "economy/avatar_customizing.h"
#include "economy/keepers.h"
#include "economy/shop_manager.h"
#include "economy/shop_tiles.h"
#include "platform/log/log.h"
#include "platform/scene/templates.h"
#include "ui/hud/hud_calls.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr int kSoundTab = 2, kSoundAsk = 13, kSoundThrown = 6, kSoundClose = 12, kSoundError = 14;
constexpr int32_t kAIPets[] = {13001, 13002};

Ref<UIManager> Ui() { return UIManager::InstIfAny(); }

bool IsAIPet(const ItemPtr& item) {
  // The same two codes stand in items.cpp, where they choose MakeAIPet over MakePet. The lists
  // have to change together, or a pet would be sorted as one kind and summoned as the other.
  return std::ranges::find(kAIPets, item->ItemInfomation().productCode) != std::end(kAIPets);
}

/// The kind's icon and its label, which is English in both languages.
std::pair<int, const char*> KindOf(const VornItem& item) {
  // The number indexes ItemInfoView::itemTypeSprites, so a new kind needs an entry there too. A
  // bag, coupon or dance matches no cast and ends as 0, "inventory_2".
  if (dynamic_cast<const VornOriginAvatarItem*>(&item)) return {1, "Avatar"};
  if (dynamic_cast<const VornAvatarItem*>(&item)) return {2, "Avatar"};
  if (dynamic_cast<const VornVehicleItem*>(&item)) return {3, "Vehicle"};
  if (dynamic_cast<const VornPetItem*>(&item) || dynamic_cast<const VornPetFoodItem*>(&item)) return {4, "Pet"};
  if (dynamic_cast<const VornEventItem*>(&item)) return {5, "Item"};
  return {0, "Item"};
}

}  // namespace

void InventoryItem::Clear() {
  if (thumbnail) thumbnail->sprite = nullptr;
  if (button) button->onClick.DisconnectAll();
}

void InventoryItem::SetData(const SpritePtr& sprite, const std::string& name) {
  if (thumbnail) {
    thumbnail->sprite = sprite;
    thumbnail->object.SetActive(sprite != nullptr);
  }
  if (nameText) nameText->text = name;
}

void InventoryItem::SetButtonAction(Callback<> action) {
  if (!button) return;
  // Replaces the old action instead of adding a second one, so one press opens one view.
  button->onClick.DisconnectAll();
  button->onClick.Connect(std::move(action));
}

void InventoryViewController::OnStart() {
  // The first window to start registers itself, and a later one leaves it in place. Event items
  // use this reference to hide the window.
  if (const auto inventory = VornInventory::InstIfAny(); inventory && !inventory->inventoryViewController) {
    inventory->inventoryViewController = *this;
  }
  UpdateCategory(currentType);
}

void InventoryViewController::Bt_Toggle() {
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory || !inventory->initialized || !inventory->itemDataLoaded) {
    hud::Alert({.ko = "아이템을 불러오는 중입니다. 잠시만 기다려주세요.",
                .en = "Items are being loaded. Please wait a moment."});
    return;
  }
  if (petTab) petTab->SetActive(PetKeeper::registered != nullptr);
  if (vehicleTab) vehicleTab->SetActive(VehicleKeeper::registered != nullptr);
  object.SetActive(!object.ActiveSelf());
  if (!object.ActiveSelf()) return;
  // One window at a time: an open dress-up panel would lie over this one.
  if (const Ref panel = Object::FindOfType<AvatarCustomizingPanel>()) panel->Exit();
  RefreshPage();
}

void InventoryViewController::Bt_UpdateCategory(int index) {
  hud::PlayEffect(kSoundTab);
  // The tab already shown plays its sound but rebuilds nothing. For another tab the page number
  // returns to 0 first, because UpdateCategory reads ItemList at currentPageIdx.
  if (index == static_cast<int>(currentType)) return;
  currentPageIdx = 0;
  UpdateCategory(static_cast<ItemType>(index));
}

void InventoryViewController::RefreshPage(ItemType type) {
  currentType = type;
  UpdateCategory(type);
}

void InventoryViewController::RefreshPage(const std::string& type) {
  const ItemType named = ItemTypeNamed(type);
  // An unrecognised name comes back as unknown too, so the literal "unknown" is tested to tell a
  // real request from a bad name, which leaves the page as it is.
  if (named != ItemType::unknown || type == "unknown") RefreshPage(named);
}

void InventoryViewController::UpdateCategory(ItemType type) {
  // Recorded before the inventory is looked up, so a category chosen too early is still the one
  // the next RefreshPage() draws.
  currentType = type;
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory) return;
  std::vector<ItemPtr> shown;
  switch (type) {
    case ItemType::pet:
    case ItemType::petItem: shown = PagenationPetItem(); break;
    case ItemType::avatar:
    case ItemType::vehicle:
    case ItemType::eventItem: shown = inventory->GetItemList(type); break;
    // Coupons, bags, dances and unknown kinds show the costumes' page.
    default: shown = inventory->GetItemList(ItemType::originAvatar);
  }
  // Kinds without a tab of their own light the tab whose page they share: petItem lights pet, and
  // a coupon lights originAvatar, matching the list chosen above.
  const ItemType tab =
      type == ItemType::petItem ? ItemType::pet
      : type == ItemType::pet || type == ItemType::avatar || type == ItemType::vehicle || type == ItemType::eventItem
          ? type
          : ItemType::originAvatar;
  for (const auto& [kind, button] : tabs) HighlightTab(button, kind == static_cast<int>(tab));
  PagenationItem(shown);
  RegisterInventorySlot(ItemList[currentPageIdx]);
}

void InventoryViewController::PagenationItem(const std::vector<ItemPtr>& list) {
  ItemList.clear();
  // The whole list is page 0, however long. With any other currentPageIdx, operator[] in
  // UpdateCategory would insert an empty page and show no items.
  ItemList[0] = list;
}

std::vector<ItemPtr> InventoryViewController::PagenationPetItem() {
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory) return {};
  std::vector<ItemPtr> shown;
  for (const auto& pet : inventory->vornPets) {
    if (IsAIPet(pet)) shown.push_back(pet);
  }
  shown.insert(shown.end(), inventory->vornPetFoodItems.begin(), inventory->vornPetFoodItems.end());
  for (const auto& pet : inventory->vornPets) {
    if (!IsAIPet(pet)) shown.push_back(pet);
  }
  return shown;
}

void InventoryViewController::ClearInventorySlotButton() {
  for (const Ref<InventoryItem>& slot : inventoryItems) {
    if (!slot) continue;
    slot->Clear();
    slot->SetData(nullptr, "");
  }
}

void InventoryViewController::RegisterInventorySlot(const std::vector<ItemPtr>& items) {
  ClearInventorySlotButton();
  for (const Ref<InventoryItem>& slot : inventoryItems) {
    if (slot) slot->object.DestroyNow();
  }
  inventoryItems.clear();
  InventorySlotButtons.clear();
  // Short lists are padded with blank slots: 5 items give 12 slots, 7 of them blank, while 30
  // items give 30. A template that yields no InventoryItem ends the loop.
  const int n = std::max(static_cast<int>(items.size()), kLeastSlots);
  for (int i = 0; i < n && slotParent; ++i) {
    const Ref<Object> made = Instantiate(inventorySlotButtonMobile, {.parent = slotParent.Get()});
    const Ref<InventoryItem> slot = made ? made->Get<InventoryItem>() : nullptr;
    if (!slot) break;
    made->SetActive(true);
    InventorySlotButtons.push_back(slot->button);
    inventoryItems.push_back(slot);
    if (i < std::ssize(items)) {
      const ItemPtr& item = items[i];
      // The shared pointer is captured by value, so the item stays alive for the click even if the
      // inventory has let it go since.
      slot->SetButtonAction({*this, [this, item] { OpenInfoView(item); }});
      // The Korean catalogue name, in both languages.
      slot->SetData(item->ItemThumbnail(), item->ItemName());
    } else {
      slot->Clear();
      slot->SetData(nullptr, "");
    }
  }
  if (emptyNote) emptyNote->SetActive(items.empty());
  currentItemList = items;
  GetCurrentPageNation(currentItemList);
}

void InventoryViewController::GetCurrentPageNation(const std::vector<ItemPtr>& list) {
  for (const auto& [number, page] : ItemList) {
    // Compares the lists as sets: order and repeats do not matter. Two empty lists match, because
    // all_of is true for an empty range. Without a match currentPageIdx keeps its value.
    const auto holds = [](const std::vector<ItemPtr>& outer, const std::vector<ItemPtr>& inner) {
      return std::ranges::all_of(inner,
                                 [&](const ItemPtr& item) { return std::ranges::find(outer, item) != outer.end(); });
    };
    if (holds(page, list) && holds(list, page)) {
      currentPageIdx = number;
      return;
    }
  }
}

void InventoryViewController::OpenInfoView(const ItemPtr& item) {
  if (infoView) infoView->object.DestroyNow();
  const Ref<Object> made = Instantiate(infoViewTemplate, {.parent = &object});
  infoView = made ? made->Get<ItemInfoView>() : nullptr;
  if (!infoView) return;
  // Set before the view can be used, because RemoveProduct gives up without a window.
  infoView->window = *this;
  infoView->SetItemInfo(item);
}

void InventoryViewController::OnThrown(bool thrown) {
  if (thrown) {
    hud::Alert({.ko = "아이템을 버렸습니다.", .en = "You threw away the item."});
    hud::PlayEffect(kSoundThrown);
  } else {
    hud::Alert({.ko = "오류가 발생하였습니다", .en = "An error has occurred"});
    hud::PlayEffect(kSoundError);
  }
}

// Meant to run once on a fresh view, as OpenInfoView does, because it connects handlers without
// clearing earlier ones. Without a catalogue record it returns before connecting any, so the
// handlers can count on Item being set.
void ItemInfoView::SetItemInfo(const ItemPtr& item) {
  const auto shop = ShopManager::InstIfAny();
  const VornProductClient* product = shop ? shop->GetProductItemByCode(item->ItemInfomation().productCode) : nullptr;
  if (!product) {
    Log::Info("Product is null");
    return;
  }
  const auto& texts = Language::IsEnglish() ? infoTextEng : infoTextKor;
  if (itemName) itemName->text = product->GetName();
  if (price) {
    // Zero and the two negative prices are codes, not amounts: in English, 0 reads "FREE", -1
    // "Limited" and -2 "Non-sale".
    price->text = product->vornCoin == 0    ? texts[0]
                  : product->vornCoin == -1 ? texts[1]
                  : product->vornCoin == -2 ? texts[2]
                                            : GroupedNumber(product->vornCoin);
  }
  if (itemDescription) itemDescription->text = product->GetDescription();
  if (count) count->text = item->ItemInfomation().itemCount > 1 ? std::to_string(item->ItemInfomation().itemCount) : "";
  const auto [icon, label] = KindOf(*item);
  if (itemType) itemType->text = label;
  if (itemTypeImage) itemTypeImage->text = itemTypeSprites[icon];
  Item = item;
  if (Thumbnail) Thumbnail->sprite = item->ItemThumbnail();
  if (useItem) {
    useItem->onClick.Connect(*this, [this] {
      Item->UseItem();
      Boom();
    });
  }
  if (ThrowAway) {
    // Price and name are copied, so the later click does not depend on the raw product pointer. A
    // price of -1 refuses the throw; 0 and -2 still reach the confirmation.
    const int32_t value = product->vornCoin;
    const std::string shown = product->GetName();
    ThrowAway->onClick.Connect(*this, [this, value, shown] {
      hud::PlayEffect(kSoundAsk);
      if (value == -1)
        return hud::Alert({.ko = "해당 아이템은 버릴 수 없습니다.", .en = "You can't throw away this item."});
      if (const auto ui = Ui()) {
        ui->ShowConfirmAlret(
            Localized{
                .ko = fmt::format("{} 아이템을 정말로 버리겠습니까? \n 버린아이템은 복구할수 없습니다.", shown),
                .en = fmt::format("Do you really want to throw away {} item? \n You can't recover the item.", shown)}
                .Get(),
            {*this, &ItemInfoView::ThrowAways});
      }
    });
  }
}

void ItemInfoView::ThrowAways() {
  // The request reads Item and window, so it is sent before Boom destroys this view.
  RemoveProduct();
  Boom();
}

void ItemInfoView::RemoveProduct() {
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory || !window) return;
  inventory->ThrowProductItem(Item, {*window, &InventoryViewController::OnThrown});
}

void ItemInfoView::Bt_Close() {
  hud::PlayEffect(kSoundClose);
  object.DestroyNow();
}

}  // namespace vorn
