/*
 * Keeps the player's items in one list per item type, next to the product catalogue and the
 * property records that stand for ownership on the server. Loading runs in a chain: LoadItemData
 * fetches the catalogue, TakeCatalogue indexes it, CategorizeItems asks for the properties and
 * TakeProperties builds the items. Properties granted before that reply wait in waitingProperties.
 * Lookups return pointers into the vectors, which hold only until the vector changes. The last
 * part shows particle effects on players, with looping ones kept by player name.
 */
#include "economy/vorn_inventory.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include <fmt/format.h>

#include "backend/item_utility.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "economy/inventory_window.h"
#include "multiplayer/rpc_manager.h"
#include "platform/log/log.h"
#include "player/gestures/empathy_controller.h"
#include "player/main_player_legacy.h"

namespace vorn {
namespace {

// A property exactly this old already counts as expired, since RemoveExpiredItem keeps only what
// is younger.
constexpr auto kTimeLimit = std::chrono::hours(72);

}  // namespace

// Maps an item type to its list and calls visit on it. The lists have different element types, so
// visit must be generic. For a type without a list visit is not called, and callers get no sign of
// that.
template <class F>
void VornInventory::WithList(ItemType type, F&& visit) {
  switch (type) {
    case ItemType::pet: return visit(vornPets);
    case ItemType::coupon: return visit(vornCoupons);
    case ItemType::bag: return visit(vornBags);
    case ItemType::avatar: return visit(vornAvatars);
    case ItemType::vehicle: return visit(vornVehicles);
    case ItemType::originAvatar: return visit(vornOriginAvatars);
    case ItemType::dance: return visit(vornDances);
    case ItemType::eventItem: return visit(vornEventItems);
    case ItemType::petItem: return visit(vornPetFoodItems);
    default: return;
  }
}

template <class F>
void VornInventory::WithList(ItemType type, F&& visit) const {
  // The cast only reuses the switch above: visit receives the list as const, so a const caller
  // cannot change it.
  const_cast<VornInventory*>(this)->WithList(type, [&](const auto& list) { visit(list); });
}

void VornInventory::OnStart() {
  if (const auto calls = RPCManager::InstIfAny()) {
    calls->onPlayParticleEfx.Connect(*this, &VornInventory::PlayParticleEfx);
    calls->onPlayParticleEfxOnPlayer.Connect(*this, &VornInventory::PlayParticleEfxOnPlayer);
    calls->onStopParticleEfxOnPlayer.Connect(*this, &VornInventory::StopParticleEfxOnPlayer);
  }
  EmpathyController::onAskOwnedDances.Connect(*this, [this](std::vector<int32_t>& codes) {
    // Appends to the asker's vector and leaves what is already in it.
    for (const auto& dance : vornDances) codes.push_back(dance->ItemInfomation().productCode);
  });
  // For scripts: the players who wear a looping effect, as this game shows them.
  AddCommand("Effects", [this] {
    for (const auto& [name, effect] : playerParticle) {
      if (effect) fmt::print("{} {}\n", name, effect->name);
    }
    std::fflush(stdout);
  });
  LoadItemData();
}

// The catalogue has to be in place before the properties are asked for, because TakeProperties
// finds each item's product in it.
void VornInventory::LoadItemData() {
  const auto server = ServerManager::InstIfAny();
  if (!server) return Log::Warning("The inventory has no back end to load from");
  server->ItemThumbNailPathDownload({*this, [this](const std::vector<VornProductClient>& products) {
                                       TakeCatalogue(products);
                                       CategorizeItems();
                                     }});
}

void VornInventory::CategorizeItems() {
  ServerManager::Inst()->GetInventoryItemLoginedUser({*this, &VornInventory::TakeProperties});
}

void VornInventory::TakeCatalogue(std::vector<VornProductClient> products) {
  // Read before the move below empties products.
  const auto n = static_cast<int32_t>(products.size());
  AllProductList = std::move(products);
  itemIndex.reserve(n);
  byCode.reserve(n);
  byProductId.reserve(n);
  for (int32_t i = 0; i < n; ++i) {
    const VornProductClient& product = AllProductList[i];
    // Later catalogue entries get smaller keys and so come first in a list: of three products the
    // keys are 3, 2 and 1. No product gets 0, which Insert gives to codes it doesn't find. With a
    // repeated code or id, try_emplace keeps the first entry.
    itemIndex.try_emplace(product.productCode, n - i);
    // These maps hold positions in AllProductList, so the list must not be reordered once they are
    // filled.
    byCode.try_emplace(product.productCode, i);
    byProductId.try_emplace(product.productId, i);
  }
  ItemUtility::SetItemThumbNailData(AllProductList);
  itemDataLoaded = true;
}

void VornInventory::TakeProperties(VornProductPropertys reply) {
  AllProductPropertyList = std::move(reply);
  for (const VornProductProperty& property : AllProductPropertyList->data) {
    const VornProductClient* product = GetProductItemByProductID(property.productId);
    // The item is skipped, but its record stays in AllProductPropertyList.
    if (!product) {
      Log::Info("Product = null");
      continue;
    }
    if (const ItemPtr item = VornItem::Make(*product)) {
      item->SetCount(property.count);
      // No stacking on load: each property with a known product gets its own entry, even if two
      // share a product.
      Insert(item, false);
    }
  }
  OnInventoryLoaded();
  initialized = true;
  CheckItemExpiration();
  // From the end, since an opened pack leaves its list.
  for (auto i = std::ssize(vornPetFoodItems) - 1; i >= 0; --i) {
    // The index is tested again because one opened item may shrink the list by more than one.
    if (i < std::ssize(vornPetFoodItems)) vornPetFoodItems[i]->CheckDirectItem();
  }
  for (auto i = std::ssize(vornEventItems) - 1; i >= 0; --i) {
    if (i < std::ssize(vornEventItems)) vornEventItems[i]->CheckDirectItem();
  }
  // What was granted meanwhile, unless the load already brought it.
  for (const VornProductProperty& property : std::exchange(waitingProperties, {})) {
    if (std::ranges::none_of(AllProductPropertyList->data,
                             [&](const VornProductProperty& loaded) { return loaded._id == property._id; })) {
      AddProperty(property);
    }
  }
  RefreshWindow();
}

// Files an item in the list of its type. With stack its count goes to the entry with the same
// product code, and item itself then ends up in no list; without such an entry it is appended.
void VornInventory::Insert(const ItemPtr& item, bool stack) {
  const auto found = itemIndex.find(item->ItemInfomation().productCode);
  item->orderKey = found == itemIndex.end() ? 0 : found->second;
  WithList(item->ItemType(), [&](auto& list) {
    using Kind = typename std::decay_t<decltype(list)>::value_type::element_type;
    // An unchecked cast: it relies on ItemType naming the list whose class the item really has.
    auto typed = std::static_pointer_cast<Kind>(item);
    if (stack) {
      const auto same = std::ranges::find_if(list, [&](const auto& held) {
        return held->ItemInfomation().productCode == item->ItemInfomation().productCode;
      });
      if (same != list.end()) {
        // A count at the edge of what travels stays there rather than wrapping round.
        const int64_t count = int64_t{(*same)->ItemInfomation().itemCount} + item->ItemInfomation().itemCount;
        (*same)->SetCount(static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX)));
      } else {
        list.push_back(std::move(typed));
      }
      return;
    }
    // Goes before the first entry with a larger key, so equal keys keep their order of arrival:
    // into keys 1 and 3, a 2 goes between them and another 3 goes last.
    const auto after = std::ranges::find_if(list, [&](const auto& held) { return held->orderKey > item->orderKey; });
    list.insert(after, std::move(typed));
  });
}

void VornInventory::AddProperty(const VornProductProperty& property) {
  // No list yet means that the first reply is still due; TakeProperties picks the property up from
  // the queue.
  if (!AllProductPropertyList) {
    waitingProperties.push_back(property);
    return;
  }
  // Recorded even if the product turns out to be unknown. The push may move the records, so
  // pointers from GetPropertyItemByProductID don't outlive it.
  AllProductPropertyList->data.push_back(property);
  const VornProductClient* product = GetProductItemByProductID(property.productId);
  if (!product) {
    Log::Info("Product = null");
    return;
  }
  if (const ItemPtr item = VornItem::Make(*product)) {
    // A grant with a count of 0 or less counts as one piece.
    item->SetCount(std::max(property.count, 1));
    Insert(item, product->allowStack);
    item->CheckDirectItem();
  }
  RefreshWindow();
}

// Adds an item without any property record. Returns the entry that now holds the count, or null if
// no item could be made from the product.
ItemPtr VornInventory::AddItemDirect(const VornProductClient& product, int32_t count) {
  ItemPtr holder;
  if (const ItemPtr item = VornItem::Make(product)) {
    item->SetCount(count);
    Insert(item, product.allowStack);
    holder = item;
    if (product.allowStack) {
      // After stacking, the count may sit in an older entry, so the holder is looked up by code.
      // This happens before CheckDirectItem, which may take the item out of its list.
      for (const ItemPtr& held : GetItemList(item->ItemType())) {
        if (held->ItemInfomation().productCode == product.productCode) {
          holder = held;
          break;
        }
      }
    }
    item->CheckDirectItem();
  }
  RefreshWindow();
  return holder;
}

// Lowers the count locally; neither the server nor the property records hear of it. An entry of 5
// less 2 stays with 3, and less 5 it is removed.
void VornInventory::TakeBack(const ItemPtr& item, int32_t count) {
  if (!item) return;
  item->SetCount(item->ItemInfomation().itemCount - count);
  if (item->ItemInfomation().itemCount <= 0) {
    RemoveItem(item);
  } else {
    RefreshWindow();
  }
}

// Unlike AddProperty this makes no item and does not refresh the window. Before the first load
// nothing is recorded.
void VornInventory::RecordProperty(const VornProductProperty& property) {
  if (AllProductPropertyList) AllProductPropertyList->data.push_back(property);
}

// Goes from the item's code to the product, and from its id to a property. An item doesn't know
// its own record, so among several properties of one product the first stands for them all.
const VornProductProperty* VornInventory::FirstPropertyOf(const VornItem& item) const {
  const VornProductClient* product = GetProductItemByCode(item.ItemInfomation().productCode);
  return product ? GetPropertyItemByProductID(product->productId) : nullptr;
}

void VornInventory::ThrowProductItem(const ItemPtr& item, Callback<bool> success) {
  const VornProductProperty* property = item ? FirstPropertyOf(*item) : nullptr;
  // Without a property, success is not called at all, so a caller must not wait for it.
  if (!property) return;
  // Copied, since property points into a vector that may change before the reply comes.
  const std::string propertyId = property->_id;
  ServerManager& server = *ServerManager::Inst();
  // The last piece takes the whole property with it; otherwise one piece goes. Either way the
  // local lists change only once the server has agreed.
  if (item->ItemInfomation().itemCount < 2) {
    server.RemoveProduct(propertyId, {*this, [this, item, propertyId, success](bool dropped) {
                                        if (dropped) {
                                          RemoveItem(item);
                                          RemoveProperties(propertyId);
                                        }
                                        success(dropped);
                                      }});
    return;
  }
  server.RemoveProduct(propertyId, property->productId, {*this, [this, item, propertyId, success](bool dropped) {
                                                           if (dropped) {
                                                             item->SetCount(item->ItemInfomation().itemCount - 1);
                                                             // The count is tested again at the reply, as it may
                                                             // have dropped while the request was under way. With
                                                             // 2 at the request and 1 taken back since, this
                                                             // throw reaches 0 and removes the entry.
                                                             if (item->ItemInfomation().itemCount <= 0) {
                                                               RemoveItem(item);
                                                               RemoveProperties(propertyId);
                                                             } else {
                                                               RefreshWindow();
                                                             }
                                                           }
                                                           success(dropped);
                                                         }});
}

// Doesn't wait for the server: item and record go first, and a refusal doesn't bring them back.
// The result only goes to the caller, and without a server dropped is not called.
void VornInventory::ThrowProductItemDirect(const ItemPtr& item, Callback<bool> dropped) {
  const VornProductProperty* property = item ? FirstPropertyOf(*item) : nullptr;
  if (!property) return;
  // Copied because RemoveProperties erases the record that property points to, while the id is
  // still needed for the request.
  const std::string propertyId = property->_id;
  RemoveItem(item);
  RemoveProperties(propertyId);
  if (const auto server = ServerManager::InstIfAny()) server->RemoveProduct(propertyId, std::move(dropped));
}

void VornInventory::RefreshWindow() {
  // A closed or absent window is skipped, so callers may refresh after each change without
  // checking.
  if (inventoryViewController && inventoryViewController->object.IsActive()) inventoryViewController->RefreshPage();
}

void VornInventory::RemoveItem(const ItemPtr& item) {
  // Compares the objects, not their codes, so another entry of the same product stays.
  WithList(item->ItemType(), [&](auto& list) { std::erase_if(list, [&](const auto& held) { return held == item; }); });
  RefreshWindow();
}

// Pass a copy of the id, not a reference into the list: erasing moves the records while they are
// still being compared.
void VornInventory::RemoveProperties(const std::string& propertyId) {
  if (AllProductPropertyList) {
    std::erase_if(AllProductPropertyList->data,
                  [&](const VornProductProperty& property) { return property._id == propertyId; });
  }
}

void VornInventory::CheckItemExpiration() {
  if (!AllProductPropertyList) return;
  // RemoveExpiredItem must not touch this list while the loop walks over it; it only sends
  // requests.
  for (const VornProductProperty& property : AllProductPropertyList->data) RemoveExpiredItem(property);
}

void VornInventory::RemoveExpiredItem(const VornProductProperty& property) {
  const auto& limited = buildSettings.timeLimitedProductIds;
  // Products not named in the build settings never expire.
  if (std::ranges::find(limited, property.productId) == limited.end()) return;
  const Calendar::Moment started = property.GetDateTime();
  // Without this test an unreadable start would look extremely old, and the property would be
  // removed.
  if (started == DateTime::kZero) {
    Log::Warning("Property {} keeps its item: its start \"{}\" is no date", property._id, property.startedAt);
    return;
  }
  if (Calendar::Now() - started < kTimeLimit) return;
  // Only the server is told. The local item and its record stay, and the reply is ignored.
  if (const auto server = ServerManager::InstIfAny()) server->RemoveProduct(property._id, {*this, [](bool) {}});
}

// The pointer leads into AllProductList and is good until the catalogue is replaced. Null for an
// unknown code.
const VornProductClient* VornInventory::GetProductItemByCode(int32_t code) const {
  const auto found = byCode.find(code);
  return found == byCode.end() ? nullptr : &AllProductList[found->second];
}

const VornProductClient* VornInventory::GetProductItemByProductID(std::string_view productId) const {
  const auto found = byProductId.find(std::string(productId));
  return found == byProductId.end() ? nullptr : &AllProductList[found->second];
}

const VornProductProperty* VornInventory::GetPropertyItemByProductID(std::string_view productId) const {
  if (!AllProductPropertyList) return nullptr;
  for (const VornProductProperty& property : AllProductPropertyList->data) {
    if (property.productId == productId) return &property;
  }
  return nullptr;
}

std::vector<ItemPtr> VornInventory::GetItemList(ItemType type) const {
  switch (type) {
    case ItemType::pet:
    case ItemType::coupon:
    case ItemType::bag:
    case ItemType::avatar:
    case ItemType::vehicle:
    case ItemType::dance:
    case ItemType::eventItem:
    case ItemType::petItem: break;
    // Any other type falls back to originAvatar, whereas WithList would visit nothing.
    default: type = ItemType::originAvatar;
  }
  // A copy of the pointers, so a caller may remove items from the inventory while going through
  // it.
  std::vector<ItemPtr> items;
  WithList(type, [&](const auto& list) { items.assign(list.begin(), list.end()); });
  return items;
}

// Counts entries, not pieces: a stack of 5 adds 1. A new list has to be added here as well as in
// WithList and GetItemList.
size_t VornInventory::ItemCount() const {
  return vornOriginAvatars.size() + vornAvatars.size() + vornCoupons.size() + vornPets.size() + vornBags.size() +
         vornVehicles.size() + vornDances.size() + vornEventItems.size() + vornPetFoodItems.size();
}

std::vector<Ref<Object>> VornInventory::PlayersNamed(const std::string& name) const {
  const auto legacy = MainPlayerLegacy::InstIfAny();
  const Ref<Object> local = legacy ? legacy->GetMainPlayer() : nullptr;
  // The local player comes first: on a match the others aren't searched, even if one has the same
  // name.
  if (local && local->name == name) return {local};
  std::vector<Ref<Object>> others;
  for (const Ref<Object>& other : Object::FindAllWithTag("OtherPlayer")) {
    if (other->name == name) others.push_back(other);
  }
  return others;
}

void VornInventory::PlayParticleEfx(int index, Vec3 position) {
  // An index without an effect is ignored.
  if (index < 0 || index >= std::ssize(ItemEffect)) return;
  if (const Ref<Object> effect = Instantiate(ItemEffect[index], {.position = position}))
    effect->Destroy(kOneShotSeconds);
}

void VornInventory::PlayParticleEfxOnPlayer(int index, const std::string& name, Vec3 offset) {
  if (index < 0 || index >= std::ssize(ItemEffectLoop)) return;
  const auto legacy = MainPlayerLegacy::InstIfAny();
  for (const Ref<Object>& target : PlayersNamed(name)) {
    // The old loop has to go before the new one is stored; overwriting the map entry would leave
    // it running with nothing to stop it by.
    if (const auto worn = playerParticle.find(name); worn != playerParticle.end()) {
      if (worn->second) worn->second->Destroy();
      playerParticle.erase(worn);
    }
    // A child of the player, so it moves along; offset is measured from the player.
    const Ref<Object> effect = Instantiate(ItemEffectLoop[index], {.parent = target.Get()});
    if (!effect) continue;
    effect->SetLocalPose(offset, Quat(1, 0, 0, 0), Vec3(1));
    playerParticle[name] = effect;
    // Remembered for the local player only; StopParticleEfxOnPlayer sets it back to -1, meaning
    // none.
    if (legacy && target == legacy->GetMainPlayer()) myEffectIndex = index;
  }
}

void VornInventory::StopParticleEfxOnPlayer(const std::string& name) {
  const auto legacy = MainPlayerLegacy::InstIfAny();
  for (const Ref<Object>& target : PlayersNamed(name)) {
    const auto worn = playerParticle.find(name);
    // Nothing is worn under this name, so there is nothing to stop.
    if (worn == playerParticle.end()) continue;
    if (worn->second) worn->second->Destroy();
    playerParticle.erase(worn);
    if (legacy && target == legacy->GetMainPlayer()) myEffectIndex = -1;
  }
}

void VornInventory::ChangePlayerSize(const std::string& name, float scaleFactor) {
  // Sets the scale rather than multiplying it: calling twice with 2 leaves 2, and 1 restores a
  // scale of one.
  for (const Ref<Object>& target : PlayersNamed(name)) target->SetLocalScale(Vec3(scaleFactor));
}

}  // namespace vorn
