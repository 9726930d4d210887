/*
 * Links a roadside stop, a bus and the local player so that the bus can be boarded. A stop's
 * trigger contacts all go through Touched, which sorts them by tag: a bus becomes ridable and is
 * handed to the player, while the player is marked as standing at a stop. Once aboard, rideOn
 * moves the camera to the bus and rideOff brings it back to Owner, so SetOwner has to come before
 * rideOff.
 */
#include "living/traffic/vorn_traffic.h"

#include "core/game_events.h"
#include "core/language.h"
#include "player/cameras/camera_state_controller.h"
#include "player/cameras/smooth_camera_controller.h"
#include "player/control/main_vorn_player.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr const char* kBusQuest = "C";
constexpr int kBusQuestStep = 1;
constexpr std::string_view kBusTag = "Ridable";
constexpr std::string_view kPlayerTag = "MainPlayer";

ThirdPersonCamera* PlayCamera() {
  CameraStateController* cameras = CameraStateController::InstIfAny();
  return cameras ? cameras->main.Get() : nullptr;
}

}  // namespace

void VornTraffic::SetOwner(const std::string& riderName, Object& rider) {
  OwnerName = riderName;
  Owner = rider;
}

void VornTraffic::rideOn() {
  GameEvents::OnQuestUpdate(kBusQuest, kBusQuestStep, "");
  SmoothCameraController::SetTarget(object);
  if (ThirdPersonCamera* camera = PlayCamera()) {
    camera->SetFirstCameraPos(CameraPosition);
    // The rider looks the way the bus drives, not the way she last looked on foot.
    const Vec3 ahead = object.Forward();
    // The yaw is measured from +z towards +x: a bus heading along +z gives 0 degrees, along +x 90.
    camera->SetCameraValue(glm::degrees(std::atan2(ahead.x, ahead.z)));
  }
  RideState = true;
}

void VornTraffic::rideOff() {
  // Without an owner the camera keeps its present target; only its first-person place is reset.
  if (Owner) SmoothCameraController::SetTarget(*Owner);
  if (ThirdPersonCamera* camera = PlayCamera()) camera->SetFirstCameraDefaultPos();
  RideState = false;
}

void BusStop::OnCreate() {
  auto& contacts = object.GetOrAdd<Contacts>();
  contacts.onTriggerEnter.Connect(*this, &BusStop::Entered);
  contacts.onTriggerExit.Connect(*this, &BusStop::Left);
}

void BusStop::Tell(bool arrived) const {
  UIManager* ui = UIManager::InstIfAny();
  if (!ui || !ui->Electronicdiplay) return;
  const bool english = Language::IsEnglish();
  const std::string& name = english ? BusStopNameEng : BusStopName;
  const std::string text = english ? (arrived ? "The bus has arrived at {} bus stop." : "The bus has left {} bus stop.")
                                   : (arrived ? "{} 정류장에 버스가 도착했습니다." : "{} 정류장에서 버스가 떠납니다.");
  // The text is picked at run time, so fmt::runtime is needed in place of fmt's compile-time check
  // of the format.
  ui->ElectronicDisplayText(fmt::format(fmt::runtime(text), name));
}

void BusStop::Entered(Collider& other) { Touched(other, true); }

void BusStop::Left(Collider& other) { Touched(other, false); }

/// The bus standing in the stop can be boarded, and the player standing in it may board.
void BusStop::Touched(Collider& other, bool inside) {
  MainPlayerLegacy* players = MainPlayerLegacy::InstIfAny();
  MainVornPlayer* player = players && players->GetMainPlayer() ? players->GetMainVornPlayer().Get() : nullptr;
  // Without a local player nothing changes, not even the bus's Ridable flag.
  if (!player) return;
  if (other.object.tag == kBusTag) {
    // The tagged collider may sit on a part of the bus, so the component is sought up the parents.
    VornTraffic* bus = other.object.GetInParents<VornTraffic>();
    if (!bus) return;
    bus->Ridable = inside;
    Tell(inside);
    player->traffic = inside ? Ref<Object>(bus->object) : Ref<Object>();
  } else if (other.object.tag == kPlayerTag) {
    player->RideTraffic = inside;
  }
}

}  // namespace vorn
