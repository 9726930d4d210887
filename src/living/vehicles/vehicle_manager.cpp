/*
 * Keeps at most one summoned vehicle for the local user, and seats small copies of other riders on
 * the zone's bus. A summons runs from MakeVehicle through DestroyVehicle to SpwanVehicle, which
 * sets LoginUsersVehicle and OwnVehicle::summoned together. Rider copies follow signals: boarding
 * starts MakeCopy, while getting off or leaving the room starts RemoveCopy, both working on
 * busDummyPlayerList after the same delay. The loaded zone decides which bus GetBus returns and
 * which vehicle sets are woken.
 */
#include "living/vehicles/vehicle_manager.h"

#include "backend/server_manager.h"
#include "core/scene_names.h"
#include "economy/inventory_window.h"
#include "living/traffic/car_path.h"
#include "living/vehicles/vorn_vehicle.h"
#include "map/map_loader.h"
#include "multiplayer/relmo_manager.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/rooms/rooms.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "player/avatars/other_vorn_player.h"
#include "player/gestures/gesture_button.h"
#include "player/look/customizer.h"
#include "player/main_player_legacy.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

constexpr const char* kSetBusNode = "SetBusNode";
constexpr float kCopyDelay = 1;
constexpr float kCopyScale = 0.33f;
constexpr Vec3 kNameTagPlace{0, 4.5f, 0};

}  // namespace

void VehicleManager::OnDestroy() {
  // Only its own registration is withdrawn: if another manager has registered since, that one
  // stays.
  if (VehicleKeeper::registered == this) VehicleKeeper::registered = nullptr;
}

bool VehicleManager::MakeVehicle(const std::string& name, const ItemInfomation&) {
  MainPlayerLegacy* players = MainPlayerLegacy::InstIfAny();
  const Ref<Object> player = players ? players->GetMainPlayer() : nullptr;
  // The offset is along the world's axes and ignores where the avatar faces: an avatar at (10, 0,
  // 5) gives (10, 3, 7). Without an avatar the previous SpawnVector is used again.
  if (player) SpawnVector = player->Position() + kSpawnOffset;
  // The old vehicle goes before the new name is looked up, so it is gone even when SpwanVehicle
  // returns false.
  DestroyVehicle(Scenes::CurrentName() == kCityScene);
  return SpwanVehicle(name);
}

bool VehicleManager::SpwanVehicle(const std::string& name) {
  const auto custom =
      std::ranges::find_if(Customs, [&](const std::string& it) { return name.find(it) != std::string::npos; });
  if (custom == Customs.end()) {
    Log::Warning("No vehicle is made from {}", name);
    return false;
  }
  // The path takes the entry of Customs, not the requested name: with "Zeppelin02" listed, a
  // request for "MyZeppelin02" loads "Vehicles/Zeppelin02".
  const std::string path = "Vehicles/" + *custom;
  // In the city scene the vehicle is made through the room, so that the other players get it too;
  // elsewhere it exists on this client alone.
  const Ref<Object> made = Scenes::CurrentName() == kCityScene ? Rooms::Instantiate(path, SpawnVector)
                                                               : Instantiate(path, {.position = SpawnVector});
  if (!made) {
    Log::Warning("No vehicle is made from {}", name);
    return false;
  }
  if (const Ref<Object> effect = Instantiate(SpawnEffect, {.position = SpawnVector})) effect->Destroy(1);
  if (VornVehicle* vehicle = made->GetInChildren<VornVehicle>()) {
    MainPlayerLegacy* players = MainPlayerLegacy::InstIfAny();
    const ServerManager* server = ServerManager::InstIfAny();
    // A vehicle made without an avatar or a server manager is still tracked below, but has no
    // owner set.
    if (players && players->GetMainPlayer() && server) {
      vehicle->SetOwner(server->loginedUserInfo.username, *players->GetMainPlayer());
    }
    LoginUsersVehicle = vehicle;
    OwnVehicle::summoned = vehicle->object;
  }
  onKeyInfomation();
  return true;
}

void VehicleManager::DestroyVehicle(bool online) {
  if (!LoginUsersVehicle) return;
  Object& vehicle = LoginUsersVehicle->object;
  (void)online;  // A copy made for the room vanishes everywhere when its owner destroys it.
  vehicle.Destroy();
  LoginUsersVehicle = nullptr;
  OwnVehicle::summoned = nullptr;
}

void VehicleManager::TestCreate() { MakeVehicle(vehicleName, {}); }

// The two buttons exclude each other: boarding, through OwnVehicle::onRidden, shows the boost
// button and hides the gestures, and getting off swaps them back.
void VehicleManager::ActiveBoostButton(bool active) {
  if (boostButton) boostButton->SetActive(active);
  if (gestureButton) gestureButton->SetActive(!active);
}

void VehicleManager::onKeyInfomation() {
  // While anymoreOpen is set a summons leaves the screen alone: the key panel stays closed, and
  // the inventory and the gesture button stay as they are.
  if (anymoreOpen) return;
  if (InventoryViewController* inventory = Object::FindOfType<InventoryViewController>()) {
    inventory->object.SetActive(false);
  }
  if (VehicleKeyinfo) VehicleKeyinfo->SetActive(true);
  if (gestureButton) gestureButton->SetActive(false);
}

void VehicleManager::offKeyInfomation() {
  if (VehicleKeyinfo) VehicleKeyinfo->SetActive(false);
  if (gestureButton) gestureButton->SetActive(true);
}

bool BoostButton::Takes(PointerAction action, const PointerEvent&) const { return action == PointerAction::Down; }

void BoostButton::OnPointer(PointerAction action, const PointerEvent& event) {
  PointerTarget::OnPointer(action, event);
  VehicleManager* manager = VehicleManager::InstIfAny();
  VornVehicle* vehicle = manager ? manager->LoginUsersVehicle.Get() : nullptr;
  // Any other action leaves the boost as it is; without this test it would count as a release and
  // end the boost.
  if (vehicle && (action == PointerAction::Down || action == PointerAction::Up)) {
    vehicle->SetBoost(action == PointerAction::Down);
  }
}

void VehicleInfomationController::OnFrame() {
  if (!Input::Pressed(Key::Escape)) return;
  if (VehicleManager* manager = VehicleManager::InstIfAny()) manager->offKeyInfomation();
}

void VehicleManager::OnCreate() {
  VehicleKeeper::registered = this;
  AddCommand("TestCreate", &VehicleManager::TestCreate);
  AddCommand("RegisterVehicle", &VehicleManager::RegisterVehicle);
  AddCommand("Riders", [this] { ListRiders(); });
  AddCommand("Vehicles", &VehicleManager::ListVehicles);
  OwnVehicle::onRidden.Connect(*this, &VehicleManager::ActiveBoostButton);
  pv = object.As<RoomView>();
  if (pv) pv->Handle(kSetBusNode, *this, &VehicleManager::SetBusNode);
  // The map loader and the room manager below are connected only if they exist by now; nothing
  // here tries again later.
  if (MapLoader* loader = MapLoader::InstIfAny()) loader->onZoneLoaded.Connect(*this, &VehicleManager::OnZoneLoaded);
  OtherVornPlayer::onRideBus.Connect(*this, &VehicleManager::RideBus);
  if (RelmoManager* manager = RelmoManager::Inst) {
    manager->onBeforeSpawn.Connect(*this, &VehicleManager::ActiveBus);
    manager->onPlayerGone.Connect(*this, &VehicleManager::DestroyDummyAvatar);
  }
}

// Depends on the zone's exact name. A zone other than these two, such as "myeongdong", gives null
// even though it has vehicles of its own, so callers must check.
CarPath* VehicleManager::GetBus() const {
  const MapLoader* loader = MapLoader::InstIfAny();
  const VornZoneData* zone = loader ? loader->ZoneData() : nullptr;
  if (!zone) return nullptr;
  if (zone->name == "seoul") return bus_seoul;
  if (zone->name == "busan") return bus_busan;
  return nullptr;
}

void VehicleManager::ActiveBus() {
  if (CarPath* bus = GetBus()) onBusSpwan(bus->object);
}

bool VehicleManager::RegisterVehicle(const std::string& userName) {
  if (VehicleListbyUser.contains(userName)) {
    Log::Warning("Vehicles of {} are listed already", userName);
    return false;
  }
  // The lookup creates the entry even when no vehicle matches, so a user with none is listed with
  // an empty row and a second call is refused. The row is a snapshot: vehicles added to
  // AllUsersVehicle later do not enter it.
  std::vector<Ref<VornVehicle>>& owned = VehicleListbyUser[userName];
  for (const Ref<VornVehicle>& vehicle : AllUsersVehicle) {
    if (vehicle && vehicle->OwnerName == userName) owned.push_back(vehicle);
  }
  return true;
}

void VehicleManager::SetBusNodeRPC(int index) {
  if (pv && Rooms::IsMaster()) pv->Call(kSetBusNode, RoomView::Target::Others, {index});
}

// Sets are only ever woken here; loading another zone does not hide the earlier one's.
void VehicleManager::OnZoneLoaded(const VornZone& zone) {
  const std::string& name = zone.data.name;
  const auto wake = [](const std::vector<Ref<Object>>& set) {
    for (const Ref<Object>& vehicles : set) {
      if (vehicles) vehicles->SetActive(true);
    }
  };
  if (name == "myeongdong") wake(myeongdongVehicles);
  if (name == "seoul") wake(seoulVehicles);
  if (name == "busan") wake(busanVehicles);
  if (name == "seoul" && bus_seoul) AllTraffics.emplace_back(bus_seoul->object);
  if (name == "busan" && bus_busan) AllTraffics.emplace_back(bus_busan->object);
}

void VehicleManager::RideBus(const std::string& userName, bool on) {
  on ? CreateDummyAvatar(userName) : DestroyDummyAvatar(userName);
}

void VehicleManager::CreateDummyAvatar(const std::string& userName) { Start(MakeCopy(userName)); }

void VehicleManager::DestroyDummyAvatar(const std::string& userName) { Start(RemoveCopy(userName)); }

// The name is taken by value because the routine outlives its caller: a reference could dangle
// once the wait begins. For the same reason the bus and the rider are looked up after the wait,
// when the zone may have changed or the rider may have left.
Routine VehicleManager::MakeCopy(std::string userName) {
  co_await Seconds(kCopyDelay);
  CarPath* bus = GetBus();
  if (!bus) co_return;
  // A rider announces itself again to each newcomer: a name that has its copy gets no second.
  std::erase_if(busDummyPlayerList, [](const Ref<Object>& copy) { return !copy; });
  if (std::ranges::any_of(busDummyPlayerList, [&](const Ref<Object>& copy) { return copy->name == userName; })) {
    co_return;
  }
  Ref<Object> rider;
  for (const Ref<Object>& other : Object::FindAllWithTag(OtherVornPlayer::kTag)) {
    if (other->name == userName) {
      rider = other;
      break;
    }
  }
  if (!rider || rider->ChildCount() == 0) co_return;
  const Object& body = rider->Child(0);
  // Boarding hid the rider's look a second ago: the copy is made of it shown.
  Customizer* look = rider->GetInChildren<Customizer>();
  const bool hidden = look && !look->IsRendered();
  if (hidden) look->OnRender();
  Object& copy = body.CopyModel(&bus->object);
  // Only a look that was hidden is hidden again, so a rider who was visible stays so.
  if (hidden) look->OffRender();
  copy.SetLocalPose(body.LocalPosition(), body.LocalRotation(), body.LocalScale() * kCopyScale);
  copy.name = userName;
  // The seat is the number of copies already listed, so this must be read before the new one is
  // appended: with two copies present the third takes busSitPos[2]. When the seats run out the
  // copy is kept but inactive at the bus's origin, so that the duplicate check and RemoveCopy
  // still find it.
  const size_t seat = busDummyPlayerList.size();
  copy.SetActive(seat < busSitPos.size());
  copy.SetLocalPosition(seat < busSitPos.size() ? busSitPos[seat] : Vec3());
  if (const Ref<Object> tag = Instantiate(kNameTag, {.parent = &copy})) {
    tag->SetLocalPosition(kNameTagPlace);
    if (BillboardForNameLabel* label = tag->GetInChildren<BillboardForNameLabel>()) label->MakeNameLabel(userName);
  }
  busDummyPlayerList.emplace_back(copy);
}

void VehicleManager::ListRiders() const {
  for (const Ref<Object>& copy : busDummyPlayerList) {
    if (!copy) continue;
    // The exact comparison works because MakeCopy assigns the position straight from busSitPos. A
    // copy beyond the last seat stands at zero and prints -1, unless some seat is at zero itself.
    const auto seat = std::ranges::find(busSitPos, copy->LocalPosition());
    const std::vector<Ref<Object>> others = Object::FindAllWithTag(OtherVornPlayer::kTag);
    const auto rider =
        std::ranges::find_if(others, [&](const Ref<Object>& other) { return other->name == copy->name; });
    const Customizer* look = rider != others.end() ? (*rider)->GetInChildren<Customizer>().Get() : nullptr;
    // A rider found without a Customizer counts as shown, and one no longer in the scene as
    // hidden.
    const bool riderShown = look ? look->IsRendered() : rider != others.end();
    fmt::print("{} seat {} {} avatar {}\n", copy->name, seat == busSitPos.end() ? -1 : seat - busSitPos.begin(),
               copy->IsActive() ? "shown" : "hidden", riderShown ? "shown" : "hidden");
  }
  std::fflush(stdout);
}

void VehicleManager::ListVehicles() {
  for (const Ref<VornVehicle>& vehicle : Object::FindAllOfType<VornVehicle>()) {
    const RoomView* view = vehicle->object.As<RoomView>();
    const Vec3 at = vehicle->object.Position();
    // A vehicle without a room view exists on this client alone and so counts as "mine".
    fmt::print("{} {} {:.3f} {:.3f} {:.3f}\n", vehicle->object.name, !view || view->IsMine() ? "mine" : "theirs", at.x,
               at.y, at.z);
  }
  std::fflush(stdout);
}

Routine VehicleManager::RemoveCopy(std::string userName) {
  // The wait equals MakeCopy's, which keeps the order of a quick change: someone who boards at 0 s
  // and leaves at 0.5 s is copied at 1 s and removed at 1.5 s. With no wait here, the removal
  // would find nothing and the copy would stay.
  co_await Seconds(kCopyDelay);
  const auto found =
      std::ranges::find_if(busDummyPlayerList, [&](const Ref<Object>& copy) { return copy && copy->name == userName; });
  if (found == busDummyPlayerList.end()) co_return;
  (*found)->Destroy();
  busDummyPlayerList.erase(found);
}

}  // namespace vorn
