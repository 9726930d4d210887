#pragma once

#include <map>

#include "core/singleton.h"
#include "economy/items.h"
#include "platform/widgets/controls.h"

namespace vorn {

class ItemInfoView;

/// One slot of the inventory window.
class InventoryItem : public Component {
 public:
  Ref<Picture> thumbnail;
  Ref<Label> nameText;
  Ref<Button> button;

  /// No picture and no action; the name stays.
  void Clear();
  void SetData(const SpritePtr& sprite, const std::string& name);
  void SetButtonAction(Callback<> action);
};

/// The inventory window: the items of one category as a grid of slots, each opening the detail view.
class InventoryViewController : public Component {
 public:
  static constexpr int kLeastSlots = 12;

  std::map<int32_t, std::vector<ItemPtr>> ItemList;
  std::vector<ItemPtr> currentItemList;
  std::vector<Ref<InventoryItem>> inventoryItems;
  std::vector<Ref<Button>> InventorySlotButtons;
  /// Template paths of the detail view and of a slot; slots go under `slotParent`.
  std::string infoViewTemplate, inventorySlotButtonMobile;
  Ref<Object> slotParent;
  /// The tabs that show only while someone keeps pets or vehicles.
  Ref<Object> petTab, vehicleTab;
  /// The category tabs by ItemType; the one of the page shown is highlighted.
  std::map<int, Ref<Button>> tabs;
  /// Shown over the slots while the category holds nothing.
  Ref<Object> emptyNote;
  int32_t currentPageIdx = 0;
  Ref<ItemInfoView> infoView;
  ItemType currentType = ItemType::unknown;

  void Bt_Toggle();
  void Bt_UpdateCategory(int index);
  void UpdateCategory(ItemType type);
  void RefreshPage() { UpdateCategory(currentType); }
  void RefreshPage(ItemType type);
  void RefreshPage(const std::string& type);
  void PagenationItem(const std::vector<ItemPtr>& list);
  /// The AI pets first, then the food, then the other pets.
  std::vector<ItemPtr> PagenationPetItem();
  void RegisterInventorySlot(const std::vector<ItemPtr>& items);
  void ClearInventorySlotButton();
  void GetCurrentPageNation(const std::vector<ItemPtr>& list);
  void OpenInfoView(const ItemPtr& item);
  /// The answer to a throw, which outlives the detail view.
  void OnThrown(bool thrown);

 private:
  void OnStart() override;
};

/// The detail view of one item: name, price, description, count and kind, with use and throw away.
class ItemInfoView : public Component {
 public:
  static constexpr std::array<const char*, 3> infoTextKor = {"FREE", "한정판", "비매품"};
  static constexpr std::array<const char*, 3> infoTextEng = {"FREE", "Limited", "Non-sale"};
  /// The kind icons: other, origin avatar, avatar, vehicle, pet, event item.
  static constexpr std::array<const char*, 6> itemTypeSprites = {"inventory_2",      "face", "checkroom",
                                                                 "electric_scooter", "pets", "auto_awesome"};

  Ref<Label> price, count, itemName, itemType, itemDescription, itemTypeImage;
  Ref<Button> useItem, ThrowAway;
  Ref<Picture> Thumbnail;
  ItemPtr Item;
  /// Who hears the answer of a throw.
  Ref<InventoryViewController> window;

  void SetItemInfo(const ItemPtr& item);
  void ThrowAways();
  void RemoveProduct();
  void Boom() { object.DestroyNow(); }
  void Bt_Close();
};

/// A slot of another layout; it does nothing.
class InventorySlot : public Component {
 public:
  Ref<Object> Airet;
  ItemPtr item;
  Vec3 size{200, 150, 0};
};

/// Effects and a megaphone's line, kept for the scene; it does nothing.
class ItemManager : public Manager<ItemManager> {
 public:
  std::vector<Ref<Object>> itemEffect;
  std::string megaphoneComment;
  Ref<Object> commentAlret;
};

}  // namespace vorn
