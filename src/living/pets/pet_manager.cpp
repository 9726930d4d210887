/*
 * Summons, replaces, moves and removes the user's two pets, and keeps the personal pet's records
 * in step with the back end. A summon picks a point near the player, turns the item's name into a
 * template path, refuses a pet that is already out, removes the old one and then loads the new
 * one. Records arrive asynchronously, and personal summons are refused until they do. The
 * summoning point is shared state: it must be set before a pet is loaded, because both the pet and
 * its effect appear there. Feeding and picnics end in the same step, which changes the local
 * record, informs the back end and signals listeners.
 */
#include "living/pets/pet_manager.h"

#include <algorithm>

#include "backend/item_utility.h"
#include "backend/server_manager.h"
#include "chat/chatting_controller.h"
#include "core/build_settings.h"
#include "core/language.h"
#include "core/scene_names.h"
#include "economy/vorn_inventory.h"
#include "living/pets/ai_chat_simulator.h"
#include "living/pets/ai_vorn_pet.h"
#include "living/pets/pet_home.h"
#include "living/pets/pet_rules.h"
#include "living/pets/vorn_pet.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/rooms/rooms.h"
#include "platform/scene/scenes.h"
#include "player/control/main_vorn_player.h"
#include "player/control/rideable.h"
#include "player/main_player_legacy.h"
#include "ui/bubbles/emoticon_manager.h"
#include "ui/hud/hud_calls.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr int kSoundRefused = 6;
constexpr int kSoundSummoned = 5;
// The braces are filled with the item's name when the message is shown, so a translation has to
// keep exactly one pair.
const Localized kAlreadySummoned{.ko = "{}는 이미 소환중 입니다.", .en = "{} is already summoned."};
const Localized kSummon{.ko = "{}를 소환합니다.", .en = "Summon {}."};
const Localized kLoading{.ko = "펫 데이터를 불러오는 중입니다.", .en = "Loading pet data."};
const Localized kCreated{.ko = "펫이 생성되었습니다.", .en = "Add on your pet's name."};
const Localized kHappier{.ko = "호감도가 상승했어요!", .en = "Make your pet Happy!"};
const Localized kOtherFood{.ko = "간식을 다시 주세요!", .en = "Give other food!"};
const Localized kNoPetOut{.ko = "먼저 펫을 불러 주세요!", .en = "Call your pet first!"};

bool InCity() { return Scenes::CurrentName() == kCityScene; }
bool InMyWorld() { return Scenes::CurrentName() == kMyWorldScene; }

/// The object's name without the copy's suffix.
std::string Original(const Object& made) {
  // Works on a copy of the name and cuts only the first occurrence of the suffix; a name without
  // one comes back whole. The summons compare the result with the requested name to recognise a
  // pet that is already out.
  std::string name = made.name;
  if (const size_t at = name.find(kCopySuffix); at != std::string::npos)
    name.erase(at, std::string_view(kCopySuffix).size());
  return name;
}

// In the city the object is made through the room, so that the others there get it too; in other
// scenes it exists only locally.
Ref<Object> MakeAt(const std::string& path, Vec3 place) {
  return InCity() ? Rooms::Instantiate(path, place) : Instantiate(path, {.position = place});
}

// Everything but Dog becomes Cat, so a further kind in PetKeeper would need its own case here.
PetType Kind(PetKeeper::PetType type) { return type == PetKeeper::PetType::Dog ? PetType::Dog : PetType::Cat; }

}  // namespace

void PetManager::OnCreate() {
  PetKeeper::registered = this;
  // Boarding a ride removes the world pet only; the personal pet stays out.
  Rideable::onBoarding.Connect(*this, &PetManager::DestroyPet);
  // The reward is connected only if the emoticon manager already exists at this moment; nothing
  // here connects it later.
  if (const Ref bubbles = EmoticonManager::InstIfAny()) {
    bubbles->onPicnicComplete.Connect(*this, &PetManager::PicnicReward);
  }
  AddCommand("ReSpwanAIPet", &PetManager::ReSpwanAIPet);
  AddCommand("WarpMyWorldPet", &PetManager::WarpMyWorldPet);
  AddCommand("RegisterPet", &PetManager::RegisterPet);
  AddCommand("InitilizeMyWorldPet", &PetManager::InitilizeMyWorldPet);
  AddCommand("DisableAIPet", &PetManager::DisableAIPet);
  AddCommand("PlayPicnic", &PetManager::PlayPicnic);
  AddCommand("List", [this] { List(); });
  LoadPetData();
}

void PetManager::OnDestroy() {
  // Clears the registration only if it is still this manager's, so that another one registered in
  // the meantime is kept.
  if (PetKeeper::registered == this) PetKeeper::registered = nullptr;
}

void PetManager::LoadPetData() {
  const Ref server = ServerManager::InstIfAny();
  // Nobody to ask for: the records stay unloaded, as after a refusal.
  if (!server || !server->isLogined) return;
  server->GetMyWorldPetData({*this, &PetManager::TakeRecords});
}

// Merges the reply into what is held: a kind in the reply replaces its record, and a kind missing
// from it keeps the old one.
void PetManager::TakeRecords(const VornPetData& records) {
  for (auto& [kind, record] : pet_rules::ByKind(records.result)) {
    storedStatus[kind] = record.status;
    petData[kind] = std::move(record);
  }
  // Set before the signal, so that a listener that summons a pet at once passes the check in
  // MakeAIPet.
  isPetDataLoaded = true;
  OnPetDataLoaded();
}

int32_t PetManager::StoredStatus(PetType type) const {
  const auto found = storedStatus.find(type);
  // A kind without a record reads as 0, the same as a status that has dropped to 0.
  return found == storedStatus.end() ? 0 : found->second;
}

// Searches for each entry inside the given name, not the reverse, so the name may carry extra text
// around the entry. The first match in list order wins.
std::string PetManager::TemplatePath(const std::string& name) const {
  const auto custom =
      std::ranges::find_if(Customs, [&](const std::string& it) { return name.find(it) != std::string::npos; });
  if (custom == Customs.end()) {
    Log::Warning("No pet is made from {}", name);
    return "";
  }
  return kPetPath + *custom;
}

std::string PetManager::ItemName(int32_t productCode) {
  const Ref inventory = VornInventory::InstIfAny();
  const VornProductClient* product = inventory ? inventory->GetProductItemByCode(productCode) : nullptr;
  // Without an inventory or a matching product the name is empty, and the summon goes on with a
  // message that lacks it.
  return product ? product->GetName() : "";
}

// The upper bound is excluded: with -2 and 2 each step is -2, -1, 0 or 1, so a player at x 10, z 5
// gets a point with x from 8 to 11 and z from 3 to 6. Both steps may be 0, which is the player's
// own spot, raised by `up`. Without a player the point lies around the world's origin.
Vec3 PetManager::BesidePlayer(int low, int high, float up) {
  const Ref players = MainPlayerLegacy::InstIfAny();
  const Ref<Object> player = players ? players->GetMainPlayer() : nullptr;
  const Vec3 base = player ? player->Position() : Vec3(0);
  const int dx = Random().Range(low, high);
  const int dz = Random().Range(low, high);
  return base + Vec3(static_cast<float>(dx), up, static_cast<float>(dz));
}

void PetManager::ShowSpawn(const std::string& itemName) {
  if (const Ref<Object> effect = Instantiate(SpawnEffect, {.position = SpawnVector})) effect->Destroy(kEffectSeconds);
  // The pattern depends on the chosen language and is known only at run time, so fmt needs the
  // runtime wrapper in place of its compile-time check.
  hud::Alert(fmt::format(fmt::runtime(kSummon.Get()), itemName));
  hud::PlayEffect(kSoundSummoned);
}

void PetManager::RemoveOwned(Object& pet) {
  // A copy made for the room vanishes everywhere when its owner destroys it.
  pet.Destroy();
}

// The point is drawn first, so even a refused summon changes SpawnVector.
void PetManager::MakePet(const std::string& name, int32_t productCode) {
  SpawnVector = BesidePlayer(-2, 2, 2);
  const std::string path = TemplatePath(name);
  if (path.empty()) return;
  const std::string itemName = ItemName(productCode);
  // The check comes before any removal; otherwise asking for the same pet again would destroy and
  // remake it.
  if (LoginUsersPet && name.find(Original(LoginUsersPet->object)) != std::string::npos) {
    hud::Alert(fmt::format(fmt::runtime(kAlreadySummoned.Get()), itemName));
    return hud::PlayEffect(kSoundRefused);
  }
  DestroyPet();
  if (InCity()) DestroyAIPet();
  LoadPet(path, itemName);
}

void PetManager::LoadPet(const std::string& path, const std::string& itemName) {
  const Ref<Object> made = MakeAt(path, SpawnVector);
  // The component may sit on a child of the template. An object without one is destroyed again, so
  // that no stray model is left in the scene.
  const Ref<VornPet> pet = made ? made->GetInChildren<VornPet>() : nullptr;
  if (!pet) {
    Log::Warning("No world pet is made from {}", path);
    if (made) made->Destroy();
    return;
  }
  LoginUsersPet = pet;
  if (const Ref players = MainPlayerLegacy::InstIfAny(); players && players->GetMainPlayer()) {
    pet->SetOwnerTransform(*players->GetMainPlayer());
  }
  ShowSpawn(itemName);
}

// Does nothing when no pet is out, so callers need no check of their own.
void PetManager::DestroyPet() {
  if (LoginUsersPet) RemoveOwned(LoginUsersPet->object);
}

void PetManager::ReSpwanPet() {
  if (!LoginUsersPet) return;
  // Steps of -1 or 0 only, closer to the player than a summon.
  SpawnVector = BesidePlayer(-1, 1, 1);
  LoginUsersPet->object.SetPosition(SpawnVector);
}

void PetManager::MakeAIPet(const std::string& name, int32_t productCode) {
  // Until the records are in, nobody can tell whether the pet needs its name first.
  if (!isPetDataLoaded) return hud::Alert(kLoading.Get());
  SpawnVector = BesidePlayer(-2, 2, 1);
  const std::string path = TemplatePath(name);
  if (path.empty()) return;
  const std::string itemName = ItemName(productCode);
  if (vornAIPet && name.find(Original(vornAIPet->object)) != std::string::npos) {
    hud::Alert(fmt::format(fmt::runtime(kAlreadySummoned.Get()), itemName));
    return hud::PlayEffect(kSoundRefused);
  }
  DestroyAIPet();
  if (InCity()) DestroyPet();
  LoadAIPet(path, itemName, productCode);
}

// Continues a personal summon in three stages: find the animal of the template, make sure that its
// record has a name, then make the pet. A missing or unnamed record ends the summon at the naming
// dialog.
void PetManager::LoadAIPet(const std::string& path, const std::string& itemName, int32_t productCode) {
  const auto kind = aiPetKinds.find(path);
  if (kind == aiPetKinds.end()) return Log::Warning("No personal pet is made from {}", path);
  const PetType type = kind->second;
  const auto record = petData.find(type);
  if (record == petData.end() || record->second.name.empty()) {
    if (const Ref players = MainPlayerLegacy::InstIfAny()) {
      // The player stands still while the name is being typed; this class does not release the
      // lock.
      if (const Ref player = players->GetMainVornPlayer()) player->lockMove = true;
    }
    // The product code goes along as text, so that the dialog knows which item the summon began
    // with.
    if (const Ref ui = UIManager::InstIfAny()) ui->ShowPetNameUI(type, std::to_string(productCode));
    return;
  }
  const Ref<Object> made = MakeAt(path, SpawnVector);
  const Ref<AIVornPet> pet = made ? made->GetInChildren<AIVornPet>() : nullptr;
  if (!pet) {
    Log::Warning("No personal pet is made from {}", path);
    if (made) made->Destroy();
    return;
  }
  // The first personal pet outside the city has the walkable surface rebuilt, and the flag keeps
  // later summons from repeating it. The same flag makes InitilizeMyWorldPet return early, so the
  // stored active pet is not placed on top of a summoned one.
  if (!InCity() && !isPetActivated) {
    Log::Info("LOAD - AI - PET");
    isPetActivated = true;
    if (PetHome* home = PetHome::registered) home->BakePetSurface();
  }
  vornAIPet = pet;
  pet->Init();
  ShowSpawn(itemName);
  // Only a summon in the personal world marks the pet as active on the back end, and it is an
  // active pet that InitilizeMyWorldPet asks for.
  if (InMyWorld()) {
    if (const Ref server = ServerManager::InstIfAny()) server->UpdateMyWorldPetActive(record->second._id, true, {});
  }
}

// Removes the pet without telling the back end, unlike DisableAIPet, which also marks it inactive
// when used in the personal world.
void PetManager::DestroyAIPet() {
  if (vornAIPet) RemoveOwned(vornAIPet->object);
}

void PetManager::DisableAIPet() {
  if (!vornAIPet) return;
  // Read before the removal, since the pet should not be used after it.
  const PetType type = vornAIPet->petType;
  RemoveOwned(vornAIPet->object);
  if (!InMyWorld()) return;
  const auto record = petData.find(type);
  const Ref server = ServerManager::InstIfAny();
  if (record != petData.end() && server) server->UpdateMyWorldPetActive(record->second._id, false, {});
}

void PetManager::ReSpwanAIPet() {
  if (!vornAIPet) return;
  SpawnVector = BesidePlayer(-1, 1, 1);
  vornAIPet->object.SetPosition(SpawnVector);
}

void PetManager::WarpMyWorldPet() {
  if (vornAIPet) vornAIPet->ReSpawn();
}

void PetManager::InitilizeMyWorldPet() {
  if (isPetActivated || vornAIPet) return;
  // Set before the request goes out, so that a second call while the reply is pending does not
  // place a second pet. It stays set when the reply holds no pet.
  isPetActivated = true;
  const Ref server = ServerManager::InstIfAny();
  if (!server) return;
  server->GetMyWorldActivePetData(
      {*this, [this](const VornPetDataSingle& reply) {
         // An empty result means that the user has no active pet, which is not worth a warning.
         if (!reply.result) return;
         const VornAIPetData& record = *reply.result;
         const std::string kind = record.Path();
         if (kind.empty()) {
           return Log::Warning("The active pet is of an unknown product {}", record.productId);
         }
         if (const Ref chat = ChattingController::InstIfAny()) {
           chat->LogNotice(fmt::format("System : 펫 이름은 {} 입니다.", record.name));
         }
         // Without a registered home the last summoning point is used, which is the origin if
         // nothing has been summoned.
         if (PetHome* home = PetHome::registered) SpawnVector = home->PetSpawnPoint();
         const Ref<Object> made = Instantiate(kPetPath + kind, {.position = SpawnVector, .rotation = Quat()});
         const Ref<AIVornPet> pet = made ? made->GetInChildren<AIVornPet>() : nullptr;
         if (!pet) return Log::Warning("No personal pet is made from {}", kind);
         vornAIPet = pet;
         pet->Init();
         if (const Ref<Object> effect = Instantiate(SpawnEffect, {.position = SpawnVector})) {
           effect->Destroy(kEffectSeconds);
         }
       }});
}

// Nothing is stored until the back end answers, because the record it returns is what gets kept; a
// reply without one leaves the maps as they were and `created` is not run.
void PetManager::CreatePetData(PetType type, const std::string& name, Callback<> created) {
  if (type != PetType::Dog && type != PetType::Cat) return;
  const Ref server = ServerManager::InstIfAny();
  if (!server) return;
  const std::string& productId = type == PetType::Dog ? buildSettings.dogProductId : buildSettings.catProductId;
  server->CreateMyWorldPetData(productId, name, {*this, [this, created](const VornPetDataSingle& reply) {
                                                   if (!reply.result)
                                                     return Log::Warning("The new pet came back without its record");
                                                   const VornAIPetData& record = *reply.result;
                                                   // Filed under the kind that the record itself
                                                   // reports. Both maps are filled before `created`
                                                   // runs, so a summon started from there finds the
                                                   // named record.
                                                   petData[record.PetType()] = record;
                                                   storedStatus[record.PetType()] = record.status;
                                                   OnPetDataUpdated(pet_rules::kMaxStatus);
                                                   created();
                                                   hud::Alert(kCreated.Get());
                                                 }});
}

void PetManager::UsePetFood(PetKeeper::PetType type, Callback<bool> fed) { UsePetFood(Kind(type), std::move(fed)); }

// `fed` hears true for a treat that was eaten and false for one meant for the other animal. With
// no pet out it is not called at all, so a caller must not wait for it.
void PetManager::UsePetFood(PetType type, Callback<bool> fed) {
  // The treat stays in the bag, and the player learns why nothing ate it.
  if (!vornAIPet) return hud::Alert(kNoPetOut.Get());
  if (type != vornAIPet->petType) {
    hud::Alert(kOtherFood.Get());
    return fed(false);
  }
  // The new status is stored before the pet starts on the treat and before `fed` reports success.
  StoreStatus(type, pet_rules::Raised(petData[type].status));
  hud::Alert(kHappier.Get());
  if (AIChatSimulator* simulator = vornAIPet->Simulator()) simulator->UseFood();
  fed(true);
}

// The local copies change at once, without waiting for the back end's reply, and the signal comes
// last, so that listeners reading petData or StoredStatus already see the new value.
void PetManager::StoreStatus(PetType type, int32_t status) {
  VornAIPetData& record = petData[type];
  record.status = status;
  storedStatus[type] = status;
  // The back end stamps the change; the next summon counts its decay from now.
  record.lastStatusUpdatedAt.moment = std::chrono::time_point_cast<std::chrono::milliseconds>(Calendar::Now());
  if (const Ref server = ServerManager::InstIfAny()) server->UpdateMyWorldPetStatus(record._id, status, {});
  OnPetDataUpdated(status);
}

// Starts the walk: the slider appears over the pet, which is made to follow the player closely.
// The raise in status comes later, through PicnicReward, when the bubbles report the picnic
// complete.
void PetManager::PlayPicnic() {
  if (!vornAIPet) return;
  if (const Ref bubbles = EmoticonManager::InstIfAny()) bubbles->PopupBubbleSlider(vornAIPet->object);
  vornAIPet->SetMoveType(AIVornPet::MoveType::Follow);
  vornAIPet->STATE = AIVornPet::MoveState::Chase;
  vornAIPet->SetStopDistance(1);
}

void PetManager::PicnicReward() {
  // The pet may have been removed during the walk; then no reward is paid.
  if (!vornAIPet) return;
  const PetType type = vornAIPet->petType;
  StoreStatus(type, pet_rules::Raised(petData[type].status));
  hud::Alert(kHappier.Get());
}

void PetManager::List() const {
  const Camera* camera = Camera::Main();
  const Vec2 size = Screen::Size();
  const auto line = [&](const char* kind, const Object& pet, bool mine, const std::string& more) {
    const Vec3 at = pet.Position();
    // Stays at -1, -1 when there is no camera or the point is behind it.
    Vec2 screen{-1};
    if (camera) {
      // Aims 0.4 above the pet's origin, at its body instead of the ground. On a screen of 1920 by
      // 1080, pixel 960, 270 prints as 0.500,0.250. A point in front of the camera but outside the
      // view gives fractions below 0 or above 1.
      const Vec3 pixel = camera->WorldToScreenPoint(at + kUp * 0.4f);
      if (pixel.z > 0) screen = Vec2(pixel.x, pixel.y) / size;
    }
    std::printf("%s %s %.3f %.3f %.3f mine=%d screen=%.3f,%.3f %s\n", kind, pet.name.c_str(), at.x, at.y, at.z,
                mine ? 1 : 0, screen.x, screen.y, more.c_str());
  };
  for (const Ref<AIVornPet>& pet : Object::FindAllOfType<AIVornPet>()) {
    line("personal", pet->object, pet->IsOwnCopy() && pet.Get() == vornAIPet.Get(),
         fmt::format("state={} move={} status={} stored={} distance={:.2f} speed={:.2f}", static_cast<int>(pet->STATE),
                     static_cast<int>(pet->MOVE), pet->status, StoredStatus(pet->petType), pet->distance, pet->speed));
  }
  for (const Ref<VornPet>& pet : Object::FindAllOfType<VornPet>()) {
    line("world", pet->object, pet.Get() == LoginUsersPet.Get(), "owner=" + pet->OwnerName);
  }
  // Output to a pipe or a file is buffered, so without the flush a script could wait for lines
  // already printed.
  std::fflush(stdout);
}

bool PetManager::RegisterPet(const std::string& userName) {
  if (PetListbyUser.contains(userName)) {
    Log::Warning("Pets of {} are listed already", userName);
    return false;
  }
  // Creates the entry even for a user who owns no pets, so a second call for that name is refused
  // as well. The list is a snapshot: pets that join AllUsersPet later are not added.
  std::vector<Ref<VornPet>>& owned = PetListbyUser[userName];
  for (const Ref<VornPet>& pet : AllUsersPet) {
    if (pet && pet->OwnerName == userName) owned.push_back(pet);
  }
  return true;
}

PetKeeper::ShopPlacement PetManager::GetShopPlacement(Object& pet) const {
  // Hidden children are searched too, so a world pet's own placement is found even while its parts
  // are not shown.
  const Ref<VornPet> world = pet.GetInChildren<VornPet>(Hidden::Include);
  if (world) return {.position = world->shopPosition, .angle = world->shopAngle, .scale = world->shopScale};
  return personalShopPlacement;
}

void PetManager::SwitchOffForPreview(Object& pet) const {
  // The type_identity argument carries only a type, which lets one lambda serve all four
  // components without the awkward explicit template call.
  const auto off = [&pet]<class T>(std::type_identity<T>) {
    // Hidden parts are included; otherwise one that is shown later would still be enabled in the
    // preview.
    for (const Ref<T>& part : pet.GetAllInChildren<T>(Hidden::Include)) part->SetEnabled(false);
  };
  off(std::type_identity<VornPet>());
  off(std::type_identity<AIVornPet>());
  off(std::type_identity<NavMeshAgent>());
  off(std::type_identity<Collider>());
}

}  // namespace vorn
