#pragma once

#include <map>
#include <unordered_map>

#include "core/singleton.h"
#include "economy/items.h"
#include "platform/scene/templates.h"

namespace vorn {

class InventoryViewController;

/// What the player owns, and the catalogue, for the scene that holds it. It loads both when it starts: the catalogue
/// first, then the owned products ("properties"), each of which becomes an item in the list of its kind. Every list
/// is ordered by the products' places in the catalogue, those further down first. Units leave only on the back end's
/// yes.
class VornInventory : public Manager<VornInventory> {
 public:
  template <class T>
  using List = std::vector<std::shared_ptr<T>>;

  bool initialized = false;     ///< The owned items are in their lists.
  bool itemDataLoaded = false;  ///< The catalogue has come.
  /// Once the owned items are in their lists, just before `initialized` is set.
  Signal<> OnInventoryLoaded;
  /// The inventory's window, set in the scene (the window sets itself when it starts). It shows its category again
  /// after any item came, went or changed its count; the event items hide it when they are used.
  Ref<InventoryViewController> inventoryViewController;

  List<VornOriginAvatarItem> vornOriginAvatars;
  List<VornAvatarItem> vornAvatars;
  List<VornCoupon> vornCoupons;
  List<VornPetItem> vornPets;
  List<VornBag> vornBags;
  List<VornVehicleItem> vornVehicles;
  List<VornDanceItem> vornDances;
  List<VornEventItem> vornEventItems;
  List<VornPetFoodItem> vornPetFoodItems;

  /// Product code to order key: the catalogue's first line has the key n, its last 1. A repeated code keeps its first.
  std::unordered_map<int32_t, int32_t> itemIndex;
  std::vector<VornProductClient> AllProductList;
  /// Empty until the owned products have loaded. A stack's property is in it once per grant.
  std::optional<VornProductPropertys> AllProductPropertyList;

  /// One-shot and looping effects by index, as resource paths of templates.
  std::vector<std::string> ItemEffect, ItemEffectLoop;
  static constexpr float kOneShotSeconds = 3;
  /// The looping effect that each player wears, by the player object's name.
  std::map<std::string, Ref<Object>> playerParticle;
  /// The looping effect on the local player, -1 for none.
  int myEffectIndex = -1;

  bool IsInitialized() const { return initialized; }
  bool IsItemDataLoaded() const { return itemDataLoaded; }
  int GetMyEffectIndex() const { return myEffectIndex; }

  /// Downloads the catalogue, then the owned products.
  void LoadItemData();
  void CategorizeItems();
  /// The catalogue's lines in file order; fills the look-ups and the thumbnail table.
  void TakeCatalogue(std::vector<VornProductClient> products);
  /// The back end's properties: each one's item, at the back end's count. Then the expiry check and the packs.
  void TakeProperties(VornProductPropertys reply);

  /// A bought or granted property. Before the owned products have loaded it waits for them, unless they bring it.
  void AddProperty(const VornProductProperty& property);
  /// Units that the back end will be told of afterwards. Gives the item that holds them, null when none was made.
  ItemPtr AddItemDirect(const VornProductClient& product, int32_t count);
  /// Units of a direct grant that the back end refused.
  void TakeBack(const ItemPtr& item, int32_t count);
  /// The property of units that are in their list already.
  void RecordProperty(const VornProductProperty& property);
  /// Takes one unit away on the back end, and here once it has said yes. Calls back with its answer; not at all when
  /// no property of the item's product is owned.
  void ThrowProductItem(const ItemPtr& item, Callback<bool> success);
  /// Takes the item and its property away at once, and tells the back end, whose answer it passes on.
  void ThrowProductItemDirect(const ItemPtr& item, Callback<bool> dropped = {});
  void CheckItemExpiration();
  void CheckItemState() { CheckItemExpiration(); }
  /// Deletes a time-limited property on the back end once it is 72 hours old; the item stays until the next visit.
  void RemoveExpiredItem(const VornProductProperty& property);

  /// Null when the catalogue has none.
  const VornProductClient* GetProductItemByCode(int32_t code) const;
  const VornProductClient* GetProductItemByProductID(std::string_view productId) const;
  const VornProductProperty* GetPropertyItemByProductID(std::string_view productId) const;
  bool OwnsProperty(std::string_view productId) const { return GetPropertyItemByProductID(productId) != nullptr; }
  /// The items of a kind: origin avatars for a kind without a list.
  std::vector<ItemPtr> GetItemList(ItemType type) const;
  /// All the items, of every list.
  size_t ItemCount() const;

  // Effects on players, from the remote calls.
  void PlayParticleEfx(int index, Vec3 position);
  void PlayParticleEfxOnPlayer(int index, const std::string& name, Vec3 offset);
  void StopParticleEfxOnPlayer(const std::string& name);
  void ChangePlayerSize(const std::string& name, float scaleFactor);

 private:
  /// Shows the window's category again, if the window is open.
  void RefreshWindow();
  void OnStart() override;
  template <class F>
  void WithList(ItemType type, F&& visit);
  template <class F>
  void WithList(ItemType type, F&& visit) const;
  void Insert(const ItemPtr& item, bool stack);
  void RemoveItem(const ItemPtr& item);
  void RemoveProperties(const std::string& propertyId);
  const VornProductProperty* FirstPropertyOf(const VornItem& item) const;
  std::vector<Ref<Object>> PlayersNamed(const std::string& name) const;

  std::unordered_map<int32_t, size_t> byCode;
  std::unordered_map<std::string, size_t> byProductId;
  std::vector<VornProductProperty> waitingProperties;
};

}  // namespace vorn
