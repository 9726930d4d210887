/*
 * Puts the local avatar on a summoned vehicle, a bus or a chair, and takes it off the first two.
 * Boarding makes the avatar a child of the ridden object, sets `ridden` and locks movement;
 * stepping off reverses this. `isOnBus` decides which kind of ride rideOff treats `ridden` as, so
 * it must change together with it.
 */
#include "core/game_events.h"
#include "multiplayer/rpc_manager.h"
#include "platform/physics/physics.h"
#include "player/control/main_vorn_player.h"
#include "player/control/rideable.h"

namespace vorn {
namespace {

constexpr float kVehicleReach = 2;
constexpr float kBusReach = 3;
constexpr Vec3 kChairReach{0.5f};
constexpr int kVehicleQuest = 2;
constexpr int kSeatingFrames = 10;

template <class T>
T* As(const Ref<Object>& holder) {
  return holder ? holder->As<T>() : nullptr;
}

}  // namespace

void MainVornPlayer::rideOn() {
  const auto distanceTo = [&](const Object& other) { return glm::distance(other.Position(), object.Position()); };
  OwnVehicle* vehicle = As<OwnVehicle>(OwnVehicle::summoned);
  PublicTransport* bus = As<PublicTransport>(traffic);
  // A summoned vehicle in reach wins over a bus, even one that is closer.
  if (vehicle && distanceTo(*OwnVehicle::summoned) < kVehicleReach) {
    BoardVehicle(*OwnVehicle::summoned, *vehicle);
  } else if (bus && bus->IsRidable() && RideTraffic && distanceTo(*traffic) < kBusReach) {
    BoardBus(*traffic, *bus);
  }
  // Runs after boarding too, but TakeSeatOn has then set `lockMove`, which makes it return at
  // once.
  CheckChair();
}

void MainVornPlayer::TakeSeatOn(Object& holder, const Rideable& ride) {
  VornPlayer::rideOn();
  Rideable::onBoarding();
  ridden = holder;
  // The parent comes first because the seat position is in the holder's own space.
  object.SetParent(&holder);
  object.SetLocalPosition(ride.GetRidePos());
  object.SetRotation(holder.Rotation());
  lockMove = true;
  OnJump = false;
}

void MainVornPlayer::BoardVehicle(Object& holder, OwnVehicle& vehicle) {
  TakeSeatOn(holder, vehicle);
  if (vehicle.GetKind() == OwnVehicle::Kind::Board) {
    animator->SetBool("Boarding", true);
    if (isOnlinePlayer) CallAll("rideOnBoard");
  } else {
    const bool flies = vehicle.GetKind() == OwnVehicle::Kind::Flight;
    GameEvents::OnQuestUpdate("C", kVehicleQuest, flies ? "flightVehicle" : "vehicle");
    animator->SetBool("Sitdown", true);
  }
  vehicle.rideOn();
  OwnVehicle::onRidden(true);
}

void MainVornPlayer::BoardBus(Object& holder, PublicTransport& bus) {
  TakeSeatOn(holder, bus);
  animator->SetBool("Sitdown", true);
  bus.SetOwner(object.name, object);
  bus.rideOn();
  isOnBus = true;
  AnnounceBus();
}

void MainVornPlayer::rideOff() {
  if (isOnBus) {
    PublicTransport* bus = As<PublicTransport>(ridden);
    // A bus that is not ridable keeps its rider: the call does nothing and can be repeated later.
    if (bus && bus->IsRidable()) LeaveBus(*bus);
  } else if (OwnVehicle* vehicle = As<OwnVehicle>(ridden)) {
    if (vehicle->GetKind() != OwnVehicle::Kind::Flight || vehicle->IsOnGround()) LeaveVehicle(*vehicle);
  }
}

void MainVornPlayer::StepOff(NameHash pose) {
  VornPlayer::rideOff();
  animator->SetBool(pose, false);
  // Set while the holder is still the parent, so the avatar lands one unit to the holder's right.
  // The exchange then empties `ridden` and moves the avatar up to the holder's own parent.
  object.SetLocalPosition(kRight);
  object.SetParent(std::exchange(ridden, nullptr)->Parent());
  lockMove = OnJump = false;
}

void MainVornPlayer::LeaveVehicle(OwnVehicle& vehicle) {
  // StepOff empties `ridden`, so the holder is kept here for Destroy. By then the avatar is no
  // longer its child.
  const Ref holder = ridden;
  const bool isBoard = vehicle.GetKind() == OwnVehicle::Kind::Board;
  StepOff(isBoard ? "Boarding" : "Sitdown");
  if (isBoard && isOnlinePlayer) CallAll("rideOffBoard");
  vehicle.rideOff();
  holder->Destroy();
  OwnVehicle::onRidden(false);
}

void MainVornPlayer::LeaveBus(PublicTransport& bus) {
  StepOff("Sitdown");
  bus.rideOff();
  // The flag has to be cleared before AnnounceBus, which sends its current value.
  RideTraffic = isOnBus = false;
  AnnounceBus();
}

void MainVornPlayer::AnnounceBus() { RPCManager::Inst()->RideBusRPC(SignedInName(), isOnBus); }

// Repeats the announcement for a rider who is already aboard; it sends nothing otherwise.
void MainVornPlayer::BusVisibility() {
  if (isOnBus) AnnounceBus();
}

void MainVornPlayer::CheckChair() {
  if (lockMove) return;
  const Vec3 here = object.Position();
  const auto distanceTo = [&](const ChairObject& chair) { return glm::distance(chair.object.Position(), here); };
  Ref<ChairObject> nearest;
  for (const Ref<Collider>& collider : Physics::OverlapBox(here, kChairReach, {}, Layers::kAll, Triggers::Include)) {
    const Ref chair = collider->object.Get<ChairObject>();
    // Several colliders may overlap the box, so the nearest chair is kept, measured to the chair's
    // object and not to the collider. On a tie the first one found stays.
    if (chair && (!nearest || distanceTo(*chair) < distanceTo(*nearest))) nearest = chair;
  }
  if (!nearest) return;

  characterController->SetEnabled(false);
  lockMove = sit = true;
  OnJump = false;
  animator->SetTrigger("SitdownTrigger");
  // At once, or an avatar that came running would be up again before it has sat down.
  animator->SetFloat("MoveSpeed", 0);
  object.SetPosition(nearest->GetRidePos());
  object.SetEulerAngles(nearest->GetRideRot());
  Start(SettleOnChair());
}

Routine MainVornPlayer::SettleOnChair() {
  // While the lock lasts, another CheckChair returns early, so the avatar cannot be moved to a
  // second chair during these ten frames.
  for (int frame = 0; frame < kSeatingFrames; ++frame) co_await EndOfFrame();
  lockMove = false;
}

}  // namespace vorn
