/*
 * Turns catalogue records into owned items and carries out what using each kind does. MakeItem
 * picks the class from the product's type name, lets it read its own fields and then fills the
 * shared data. UseItem checks its conditions and hands the work to the avatar, the keepers, the
 * inventory or the RPC calls, with alerts as feedback. Units are spent through the inventory,
 * whose callbacks carry the answer. Event effects are recognised by the Korean ItemName, while
 * DisplayName follows the current language.
 */
#include "economy/items.h"

#include "backend/item_utility.h"
#include "backend/server_manager.h"
#include "core/game_events.h"
#include "core/message.h"
#include "economy/inventory_window.h"
#include "economy/keepers.h"
#include "economy/shop_manager.h"
#include "economy/vorn_avatar_previewer.h"
#include "economy/vorn_inventory.h"
#include "multiplayer/relmo_manager.h"
#include "multiplayer/rpc_manager.h"
#include "platform/log/log.h"
#include "platform/rooms/rooms.h"
#include "player/avatars/vorn_player.h"
#include "player/control/main_vorn_player.h"
#include "player/control/rideable.h"
#include "player/look/customizer.h"
#include "player/main_player_legacy.h"
#include "ui/hud/hud_calls.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr int kSoundDone = 5, kSoundRefused = 6, kSoundError = 14;
constexpr int kOneShotEffect = 0;
constexpr int32_t kAIPets[] = {13001, 13002};
// A pack turns into kPackUnits of its food when it is added: 402001 becomes ten of 401001, and
// 402002 ten of 400002.
constexpr int32_t kDogFood = 401001, kCatFood = 400002, kDogFoodPack = 402001, kCatFoodPack = 402002;
constexpr int32_t kPackUnits = 10;
constexpr int32_t kBundle = 302000;
constexpr int32_t kBundleContents[] = {302001, 302002, 302003, 302004};

/// True, with the refusal shown, while riding.
bool RefusedWhileRiding(bool withSound) {
  if (!IsRidingOwnVehicle()) return false;
  hud::Alert(Message::rideNoticeMessage());
  if (const auto ui = UIManager::InstIfAny(); ui && withSound) ui->SomethingWrong();
  return true;
}

void UploadBody(CharacterTypes type) {
  if (const auto server = ServerManager::InstIfAny()) {
    server->UploadUserAvatarData({.charType = static_cast<int32_t>(type)}, {});
  }
}

/// Destroys the local avatar and makes it again as that type, where it stood.
/// The shop's preview model, when a previewer is on the scene.
Ref<Customizer> PreviewModel() {
  const auto previewer = VornAvatarPreviewer::InstIfAny();
  return previewer ? previewer->GetPreviewCustom() : nullptr;
}

void RemakePlayer(CharacterTypes type) {
  const auto legacy = MainPlayerLegacy::InstIfAny();
  const Ref<Object> avatar = legacy ? legacy->GetMainPlayer() : nullptr;
  if (!avatar) return;
  // Read before the avatar is destroyed. In the city the position alone is handed on; elsewhere
  // the angles are kept too. A caller's reference to the old avatar's parts must not be relied on
  // after this.
  const Vec3 position = avatar->Position(), angles = avatar->EulerAngles();
  avatar->DestroyNow();
  if (VornPlayer::InCity() && RelmoManager::Inst) {
    RelmoManager::Inst->MakePedestrian(type, position);
  } else {
    legacy->MakeSinglePlayAvatar(type, position, angles);
  }
}

}  // namespace

bool IsRidingOwnVehicle() {
  const auto legacy = MainPlayerLegacy::InstIfAny();
  const Ref<Object> avatar = legacy ? legacy->GetMainPlayer() : nullptr;
  // Riding is read from the scene tree: the avatar sits under the summoned vehicle's object. With
  // no avatar or no summoned vehicle the answer is false.
  return avatar && OwnVehicle::summoned && avatar->IsUnder(*OwnVehicle::summoned);
}

std::shared_ptr<VornItem> MakeItem(const VornProductClient& product, const ProductValue& value) {
  std::shared_ptr<VornItem> item;
  switch (ItemTypeNamed(product.type)) {
    case ItemType::avatar: item = std::make_shared<VornAvatarItem>(); break;
    case ItemType::originAvatar: item = std::make_shared<VornOriginAvatarItem>(); break;
    case ItemType::pet: item = std::make_shared<VornPetItem>(); break;
    case ItemType::petItem: item = std::make_shared<VornPetFoodItem>(); break;
    case ItemType::eventItem: item = std::make_shared<VornEventItem>(); break;
    case ItemType::vehicle: item = std::make_shared<VornVehicleItem>(); break;
    case ItemType::bag: item = std::make_shared<VornBag>(); break;
    case ItemType::coupon: item = std::make_shared<VornCoupon>(); break;
    case ItemType::dance: item = std::make_shared<VornDanceItem>(); break;
    default: return nullptr;
  }
  if (!item->Read(value)) return nullptr;
  item->Fill(vorn::ItemInfomation(product, value.productCode));
  return item;
}

std::shared_ptr<VornItem> VornItem::Make(const VornProductClient& product) {
  // The vorn:: is needed because the member function ItemType() hides the enum here. Before a ::
  // the lookup skips functions, so ItemType::unknown works without it. The two types MakeItem has
  // no class for are turned away before their value is parsed.
  const vorn::ItemType type = ItemTypeNamed(product.type);
  if (type == ItemType::unknown || type == ItemType::petHouse) return nullptr;
  const auto value = ReadProductValue(type, product.value, product.productCode);
  return value ? MakeItem(product, *value) : nullptr;
}

// An ItemInfomation built from a product has one unit, so refilling an item also puts its count
// back to 1. The cached thumbnail is dropped because it may show the former product.
void VornItem::Fill(vorn::ItemInfomation read) {
  infomation = std::move(read);
  ItemThumbNail = nullptr;
}

bool VornItem::SetIteminfo(const VornProduct& product) {
  const Json* key = product.value.IsObject() ? product.value.Find("Key") : nullptr;
  if (!key || !key->IsInteger()) return false;
  const auto code = static_cast<int32_t>(key->AsInteger());
  const auto value = ReadProductValue(ItemTypeNamed(product.type), product.value, code);
  // An object cannot change its class, so a record of another type is refused, such as a pet
  // record for a vehicle item. Read stands last because it writes fields, which a failed check
  // must leave alone.
  if (!value || ItemTypeNamed(product.type) != infomation.itemType || !Read(*value)) return false;
  Fill(vorn::ItemInfomation(product, code));
  return true;
}

// The cache is mutable, so a const item can load its picture. A load that gave null is tried again
// on the next call.
const SpritePtr& VornItem::ItemThumbnail() const {
  // Made when first shown: a picture is rendered from its model.
  if (!ItemThumbNail) ItemThumbNail = ItemUtility::LoadThumbnailSprite(infomation.productCode);
  return ItemThumbNail;
}

void VornItem::SetThumbNail(int32_t productCode) { ItemThumbNail = ItemUtility::LoadThumbnailSprite(productCode); }

// Falls back to the Korean name when the shop or the catalogue record is not there.
std::string VornItem::DisplayName() const {
  const auto shop = ShopManager::InstIfAny();
  const VornProductClient* product = shop ? shop->GetProductItemByCode(infomation.productCode) : nullptr;
  return product ? product->GetName() : infomation.itemName;
}

bool VornAvatarItem::Read(const ProductValue& value) {
  characterTypes = value.characterType;
  AvatarParts = value.part;
  return true;
}

void VornAvatarItem::UseItem() {
  const auto legacy = MainPlayerLegacy::InstIfAny();
  Ref<Customizer> body = legacy ? legacy->GetCustomizer() : nullptr;
  if (RefusedWhileRiding(true) || !body) return;
  const std::string name = DisplayName();
  // Parts::eCnt marks an item that changes the whole character; any other value names the one part
  // to wear, handled further down.
  if (AvatarParts == Parts::eCnt) {
    // A one-body avatar is made again, and the new one publishes its own look.
    if (body->OneBody) RemakePlayer(characterTypes);
    OnCharacterChange(characterTypes);
    if (const Ref preview = PreviewModel()) preview->ChangeCharacterType(characterTypes);
    // Tested again because RemakePlayer destroys the avatar this body belongs to. The block is for
    // an avatar that was kept and has to publish its new type itself.
    if (body) {
      body->ChangeCharacterType(characterTypes);
      if (VornPlayer::InCity() && Rooms::InRoom()) {
        UserAvatarPacket packet = body->GetAvatarPacket();
        packet.charType = static_cast<int32_t>(characterTypes);
        Rooms::SetProperties({{"Avatar", RoomType<UserAvatarPacket>::Pack(packet)}});
      }
    }
    UploadBody(characterTypes);
    hud::Alert(Localized{.ko = fmt::format("{} 캐릭터로 변하였습니다.", name),
                         .en = fmt::format("Changed to {} character.", name)}
                   .Get());
    hud::PlayEffect(kSoundDone);
    return;
  }
  // A part fits just the character it was made for, and a one-body avatar takes none, so both
  // cases end with an alert and no change.
  if (body->OneBody || body->GetCharacterTypes() != characterTypes) {
    hud::Alert(
        Localized{.ko = "해당캐릭터 전용아바타가 아닙니다.", .en = "This is not a dedicated avatar for this character."}
            .Get());
    hud::PlayEffect(kSoundRefused);
    return;
  }
  const std::string part = ItemUtility::Getfilename(infomation.productCode);
  // The part goes on before SyncAvatarData, so that the look sent out includes it.
  body->SetPart(AvatarParts, part);
  if (const Ref preview = PreviewModel()) preview->SetPart(AvatarParts, part);
  body->SyncAvatarData();
  hud::Alert(Localized{.ko = fmt::format("{} 아이템을 착용하였습니다.", ItemName()),
                       .en = fmt::format("{} item has been worn.", name)}
                 .Get());
  hud::PlayEffect(kSoundDone);
}

bool VornOriginAvatarItem::Read(const ProductValue& value) {
  characterTypes = value.characterType;
  return true;
}

void VornOriginAvatarItem::UseItem() {
  if (RefusedWhileRiding(false)) return;
  const std::string name = DisplayName();
  hud::Alert(Localized{.ko = fmt::format("{} 캐릭터로 변하였습니다.", name),
                       .en = fmt::format("Changed to {} character.", name)}
                 .Get());
  hud::PlayEffect(kSoundDone);
  // Remakes the avatar whatever body it has, while VornAvatarItem does so just for a one-body
  // avatar. The riding test above matters here, as the avatar would otherwise be destroyed while
  // under its vehicle.
  RemakePlayer(characterTypes);
  OnCharacterChange(characterTypes);
  if (const Ref preview = PreviewModel()) preview->ChangeCharacterType(characterTypes);
  UploadBody(characterTypes);
}

void VornBag::UseItem() {
  hud::Alert(Localized{.ko = fmt::format("{} 아이템이 사용되었습니다.", ItemName()),
                       .en = fmt::format("{} Item Used.", ItemName())}
                 .Get());
}

void VornPetFoodItem::UseItem() {
  PetKeeper* pets = PetKeeper::registered;
  const auto inventory = VornInventory::InstIfAny();
  if (!pets || !inventory) return;
  const int32_t code = infomation.productCode;
  if (code != kDogFood && code != kCatFood) return;
  // The callback holds the item by shared pointer until the keeper answers, and a unit is dropped
  // only if the pet was fed. shared_from_this works because MakeItem creates items with
  // make_shared.
  const auto self = shared_from_this();
  pets->UsePetFood(code == kDogFood ? PetKeeper::PetType::Dog : PetKeeper::PetType::Cat,
                   {*inventory, [self](bool fed) {
                      if (fed) VornInventory::Inst()->ThrowProductItem(self, {});
                    }});
}

// True means that the drop was requested, not that it succeeded. The callback needs just the code,
// so it captures that and not the item.
bool VornPetFoodItem::CheckDirectItem() {
  const int32_t code = infomation.productCode;
  if (code != kDogFoodPack && code != kCatFoodPack) return false;
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory) return false;
  // The food comes once the pack's drop is on record, so that a failed drop cannot open it twice.
  inventory->ThrowProductItemDirect(shared_from_this(), {*inventory, [code](bool dropped) {
                                                           if (!dropped) return;
                                                           ShopManager::Inst()->GetProductItemDirect(
                                                               code == kDogFoodPack ? kDogFood : kCatFood, kPackUnits);
                                                         }});
  return true;
}

void VornPetItem::UseItem() {
  if (RefusedWhileRiding(true)) return;
  PetKeeper* pets = PetKeeper::registered;
  if (!pets) return;
  const std::string name = ItemUtility::Getfilename(infomation.productCode);
  if (std::ranges::find(kAIPets, infomation.productCode) != std::end(kAIPets)) {
    pets->MakeAIPet(name, infomation.productCode);
  } else {
    pets->MakePet(name, infomation.productCode);
  }
}

void VornVehicleItem::UseItem() {
  if (RefusedWhileRiding(true)) return;
  MakeVehicle(ItemUtility::Getfilename(infomation.productCode), infomation);
}

void VornVehicleItem::MakeVehicle(const std::string& name, const vorn::ItemInfomation& info) const {
  VehicleKeeper* vehicles = VehicleKeeper::registered;
  // AnymoreOpen is asked after the vehicle was made, so a false answer there holds back just the
  // sound and the message.
  if (!vehicles || !vehicles->MakeVehicle(name, info) || !vehicles->AnymoreOpen()) return;
  hud::PlayEffect(kSoundDone);
  const std::string shown = DisplayName();
  hud::Alert(Localized{.ko = fmt::format("{}를 소환합니다.", shown), .en = fmt::format("{} Summoned.", shown)}.Get());
}

void VornEventItem::UseItem() {
  Log::Info("UseItem:{}", ItemName());
  RegisterItemEffect();
}

bool VornEventItem::CheckDirectItem() {
  if (infomation.productCode != kBundle) return false;
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory) return false;
  inventory->ThrowProductItemDirect(shared_from_this(), {*inventory, [](bool dropped) {
                                                           if (!dropped) return;
                                                           // Requested one by one, one unit of each code, after
                                                           // the bundle's drop is confirmed; a failed drop
                                                           // requests nothing.
                                                           for (const int32_t code : kBundleContents) {
                                                             ShopManager::Inst()->GetProductItemDirect(code, 1);
                                                           }
                                                         }});
  return true;
}

// Chooses 를 after a syllable without a final consonant and 을 otherwise. An empty name, or one that
// ends in a Latin letter or a digit, also gets 을.
std::string VornEventItem::LastLetterCheck(const std::string& name) {
  // The last character, decoded from UTF-8.
  char32_t last = 0;
  for (size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    // The lead byte gives the length, and its mask shrinks to match: 0x1F for 2 bytes, 0x0F for 3,
    // 0x07 for 4. For 프, bytes ED 94 84, c goes from 0xD to 0x354 to 0xD504. The size test keeps a
    // cut-off sequence from being read past the end.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < name.size(); ++k) c = (c << 6) | (name[i + k] & 0x3F);
    last = c;
    i += length;
  }
  // Syllables run from U+AC00 in groups of 28, the first of each group having no final consonant.
  // 프 lies 10500 past the start, remainder 0, so it takes 를; 넛 lies 1307 past it, remainder 19, so
  // it takes 을.
  const bool syllable = last >= 0xAC00 && last <= 0xD7A3;
  return name + (syllable && (last - 0xAC00) % 28 == 0 ? "를" : "을");
}

void VornEventItem::DisplayEfxItemUseAlert(const std::string& itemName, bool play) {
  hud::Alert(play ? Localized{.ko = itemName + " 효과가 발동됩니다", .en = itemName + " Item Used."}.Get()
                  : Localized{.ko = itemName + " 효과가 중지되었습니다.", .en = itemName + " Item Stopped."}.Get());
}

void VornEventItem::DailyQuestUpdate() const {
  // Matches a piece of the Korean name, so any product with the word in it counts, whatever the
  // display language.
  if (ItemName().find("도넛") != std::string::npos) GameEvents::OnQuestUpdate("C", 4, "donut");
  if (ItemName().find("아이스크림") != std::string::npos) GameEvents::OnQuestUpdate("C", 4, "icecream");
}

void VornEventItem::RegisterItemEffect() {
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory) return;
  if (inventory->inventoryViewController) inventory->inventoryViewController->object.SetActive(false);
  // Compared with Korean literals, so DisplayName would not do here. Foods match on part of the
  // name, the other timed effects on the whole of it.
  const std::string& name = ItemName();
  const bool food = name.find("도넛") != std::string::npos || name.find("아이스크림") != std::string::npos;
  enum class Timed { None, Speed, Jump, Fly, Giant, Small } timed = Timed::None;
  if (food)
    timed = Timed::Speed;
  else if (name == "점프점프")
    timed = Timed::Jump;
  else if (name == "날아날아")
    timed = Timed::Fly;
  else if (name == "거대거대")
    timed = Timed::Giant;
  else if (name == "작아작아")
    timed = Timed::Small;
  const auto legacy = MainPlayerLegacy::InstIfAny();
  if (timed != Timed::None) {
    // Cast so that the callback can call DailyQuestUpdate and the protected DisplayName, which a
    // VornItem pointer would not allow from here.
    const auto self = std::static_pointer_cast<VornEventItem>(shared_from_this());
    // Nothing starts unless the unit is gone on the back end.
    inventory->ThrowProductItem(
        self, {*inventory, [self, timed, food](bool consumed) {
                 if (!consumed) {
                   hud::Alert(Localized{.ko = "오류가 발생하였습니다", .en = "An error has occurred"}.Get());
                   hud::PlayEffect(kSoundError);
                   return;
                 }
                 // Looked up afresh, since the avatar may have been remade between the request and
                 // the answer.
                 const auto legacy = MainPlayerLegacy::InstIfAny();
                 const Ref<MainVornPlayer> player = legacy ? legacy->GetMainVornPlayer() : nullptr;
                 if (food) self->DailyQuestUpdate();
                 if (player) {
                   if (const auto calls = RPCManager::InstIfAny()) {
                     calls->PlayParticleEfxRPC(kOneShotEffect, player->object.Position());
                   }
                   switch (timed) {
                     case Timed::Speed: player->SetMovementSpeed(2.5f, kTimedSeconds); break;
                     case Timed::Jump: player->SetJumpValue(2.5f, kTimedSeconds); break;
                     case Timed::Fly: player->SetFlyValue(2.5f, kTimedSeconds); break;
                     case Timed::Giant: player->SetGiantValue(1, kTimedSeconds); break;
                     case Timed::Small: player->SetGiantValue(0.1f, kTimedSeconds); break;
                     case Timed::None: break;
                   }
                 }
                 const std::string shown = self->DisplayName();
                 // In Korean, 도넛 gives "도넛을 먹었습니다" and 점프점프 gives "점프점프를 사용합니다".
                 hud::Alert(Localized{.ko = LastLetterCheck(shown) + (food ? " 먹었습니다" : " 사용합니다"),
                                      .en = shown + " Item Used."}
                                .Get());
               }});
    return;
  }
  // These effects spend no unit. The position in kLoopingEffects is what the RPC sends and what
  // myEffectIndex is compared with, so the table's order matters: 반짝반짝 goes out as 2 with offset
  // (0, 1, 0).
  for (int index = 0; index < std::ssize(kLoopingEffects); ++index) {
    if (name != kLoopingEffects[index].name) continue;
    const auto calls = RPCManager::InstIfAny();
    const Ref<Object> avatar = legacy ? legacy->GetMainPlayer() : nullptr;
    if (!calls || !avatar) return;
    // Using the running effect again stops it; any other index starts that effect. myEffectIndex
    // is read here but not updated.
    if (inventory->myEffectIndex == index) {
      calls->StopParticleEfxOnPlayerRPC(avatar->name);
      DisplayEfxItemUseAlert(DisplayName(), false);
    } else {
      calls->PlayParticleEfxOnPlayerRPC(index, avatar->name, kLoopingEffects[index].offset);
      DisplayEfxItemUseAlert(DisplayName(), true);
    }
    return;
  }
}

}  // namespace vorn
