#include "living/vehicles/vehicle_manager.h"

#include "living/traffic/car_path.h"
#include "map/map_loader.h"
#include "multiplayer/relmo_manager.h"
#include "platform/rooms/rooms.h"
#include "platform/scene/templates.h"
#include "player/avatars/other_vorn_player.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

constexpr const char* kSetBusNode = "SetBusNode";
constexpr float kCopyDelay = 1;
constexpr float kCopyScale = 0.33f;
constexpr Vec3 kNameTagPlace{0, 4.5f, 0};

}  // namespace

void VehicleManager::OnCreate() {
  pv = object.As<RoomView>();
  if (pv) pv->Handle(kSetBusNode, *this, &VehicleManager::SetBusNode);
  if (MapLoader* loader = MapLoader::InstIfAny()) loader->onZoneLoaded.Connect(*this, &VehicleManager::OnZoneLoaded);
  OtherVornPlayer::onRideBus.Connect(*this, &VehicleManager::RideBus);
  if (RelmoManager* manager = RelmoManager::Inst) {
    manager->onBeforeSpawn.Connect(*this, &VehicleManager::ActiveBus);
    manager->onPlayerGone.Connect(*this, &VehicleManager::DestroyDummyAvatar);
  }
}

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

void VehicleManager::SetBusNodeRPC(int index) {
  if (pv && Rooms::IsMaster()) pv->Call(kSetBusNode, RoomView::Target::Others, {index});
}

void VehicleManager::OnZoneLoaded(const VornZone& zone) {
  if (zone.data.name == "seoul" && bus_seoul) AllTraffics.emplace_back(bus_seoul->object);
  if (zone.data.name == "busan" && bus_busan) AllTraffics.emplace_back(bus_busan->object);
}

void VehicleManager::RideBus(const std::string& userName, bool on) {
  on ? CreateDummyAvatar(userName) : DestroyDummyAvatar(userName);
}

void VehicleManager::CreateDummyAvatar(const std::string& userName) { Start(MakeCopy(userName)); }

void VehicleManager::DestroyDummyAvatar(const std::string& userName) { Start(RemoveCopy(userName)); }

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
  Object& copy = body.CopyModel(&bus->object);
  copy.SetLocalPose(body.LocalPosition(), body.LocalRotation(), body.LocalScale() * kCopyScale);
  copy.name = userName;
  const size_t seat = busDummyPlayerList.size();
  // The rider's own body was hidden when it boarded; its copy shows.
  copy.SetActive(seat < busSitPos.size());
  copy.SetLocalPosition(seat < busSitPos.size() ? busSitPos[seat] : Vec3());
  if (const Ref<Object> tag = Instantiate(kNameTag, {.parent = &copy})) {
    tag->SetLocalPosition(kNameTagPlace);
    if (BillboardForNameLabel* label = tag->GetInChildren<BillboardForNameLabel>()) label->MakeNameLabel(userName);
  }
  busDummyPlayerList.emplace_back(copy);
}

Routine VehicleManager::RemoveCopy(std::string userName) {
  co_await Seconds(kCopyDelay);
  const auto found =
      std::ranges::find_if(busDummyPlayerList, [&](const Ref<Object>& copy) { return copy && copy->name == userName; });
  if (found == busDummyPlayerList.end()) co_return;
  (*found)->Destroy();
  busDummyPlayerList.erase(found);
}

}  // namespace vorn
