/*
 * Starts the scenery, sign and fireworks of the loaded city and pays roulette tickets for daily
 * claims. The map's load event leads to Init, whose zone name picks InitSeoul or InitBusan and is
 * kept in zoneName, by which ExcuteEvent later chooses the city's show. A press passes the Riding
 * check and ends in StartShow, which shows the fireworks and ties them to the sun's light updates;
 * Follow then switches them with the night. The window calls go through Current and do nothing
 * when it finds no window.
 */
#include "quests/event_manager.h"

#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "core/message.h"
#include "economy/shop_manager.h"
#include "map/lighting/sun_modifier.h"
#include "map/map_loader.h"
#include "platform/log/log.h"
#include "platform/scene/templates.h"
#include "platform/widgets/pointer.h"
#include "player/avatars/vorn_player.h"
#include "player/cameras/camera_state_controller.h"
#include "player/control/main_vorn_player.h"
#include "player/main_player_legacy.h"
#include "ui/hud/hud_calls.h"
#include "voxel/voxel_object.h"
#include "voxel/voxel_object_trigger.h"

namespace vorn {

void EventManager::OnCreate() {
  // The zone's data is read when the map reports itself loaded, so Init waits for that event.
  // Without a map loader at this point nothing is connected, and the events start only if Init is
  // called directly.
  if (const auto map = MapLoader::InstIfAny()) map->onMapLoaded.Connect(*this, [this] { Init(); });
  AddCommand("ExcuteEvent", &EventManager::ExcuteEvent);
  AddCommand("ActiveEventUI", [this] { ActiveEventUI(eventUIType::Roulette); });
  AddCommand("DisableEventUI", &EventManager::DisableEventUI);
}

void EventManager::Init() {
  const auto map = MapLoader::InstIfAny();
  const VornZoneData* zone = map ? map->ZoneData() : nullptr;
  if (zone) Init(zone->name);
}

// Zone names are compared exactly. Another zone is still stored, but it matches no branch here or
// in ExcuteEvent, so its event button does nothing.
void EventManager::Init(const std::string& zone) {
  zoneName = zone;
  Log::Info("Zone events of {}", zone);
  if (zone == "seoul") InitSeoul();
  if (zone == "busan") InitBusan();
}

void EventManager::InitSeoul() {
  // The handler goes with this manager, so the server's event is left when the scene ends.
  ServerManager::Inst()->OnUserDailyReward.Connect(*this, &EventManager::GetRouletteTicket);
  if (seoulRootObject) seoulRootObject->SetActive(true);
}

void EventManager::InitBusan() {
  ServerManager::Inst()->OnUserDailyReward.Connect(*this, &EventManager::GetRouletteTicket);
  StartSign();
  if (busanRootObject) busanRootObject->SetActive(true);
}

// The object is made at once and its mesh comes later, so Sign() can return a sign that has no
// shape or place yet.
void EventManager::StartSign() {
  sign = Instantiate(VornVoxelObject::kTemplate);
  if (!sign) return;
  const std::string id = buildSettings.busanEventSignId;
  const VornVoxelObjectData record{._id = id};
  ServerManager::Inst()->DownloadOptimizedVoxelData(
      record.OptimizedDataUrl(), {*this, [this, id](const Bytes& data) {
                                    // The sign can be destroyed while the download runs, so the
                                    // reference is tested again before it is used.
                                    if (!sign) return Log::Warning("The event sign {} went before its mesh came", id);
                                    Object& made = *sign;
                                    made.name = id;
                                    const auto voxel = made.Get<VornVoxelObject>();
                                    if (!voxel || !voxel->Load(data, false)) return;
                                    made.SetPosition(kSignPosition);
                                    made.SetRotation(Euler(0, kSignYaw, 0));
                                    made.SetLocalScale(Vec3(kSignScale));
                                    // The sign is made from the general voxel object template, so
                                    // the parts it does not need are switched off here: the
                                    // trigger, the voxel component and the land border. The voxel
                                    // component goes off only after Load has run and its mesh
                                    // collider has been enabled.
                                    if (const auto trigger = made.Get<VornVoxelObjectTrigger>())
                                      trigger->SetEnabled(false);
                                    if (voxel->meshcollider) voxel->meshcollider->SetEnabled(true);
                                    voxel->SetEnabled(false);
                                    made.SetLayer(Layers::Number("StaticObject"));
                                    if (const auto border = made.FindChild("LandBorder")) border->SetActive(false);
                                    Log::Info("Busan's event sign stands");
                                  }});
}

// With no player manager or no main player this is false, so a missing player does not block the
// event.
bool EventManager::Riding() const {
  const auto players = MainPlayerLegacy::InstIfAny();
  const auto player = players ? players->GetMainVornPlayer() : nullptr;
  return player && player->RideState;
}

void EventManager::ExcuteEvent() {
  if (zoneName == "seoul") ExcuteSeoulEvent();
  if (zoneName == "busan") ExcuteBusanEvent();
}

void EventManager::ExcuteSeoulEvent() {
  // A rider gets the notice and the error sound, and returns before the show or the light is
  // touched.
  if (Riding()) {
    hud::Alert(Message::rideNoticeMessage());
    hud::PlayEffect(kErrorSound);
    return;
  }
  ActiveFrameWorkEvent();
}

void EventManager::ExcuteBusanEvent() {
  if (Riding()) {
    hud::Alert(Message::rideNoticeMessage());
    hud::PlayEffect(kErrorSound);
    return;
  }
  ActiveBusanEvent();
}

// Only the first object of the list is the show. If it is hidden, it is shown and the sun is
// turned to night; if it already runs, the light is left alone. An empty list skips that part but
// still connects the handler.
void EventManager::StartShow(const std::vector<Ref<Object>>& show, void (EventManager::*handler)(bool)) {
  if (!show.empty() && show.front() && !show.front()->ActiveSelf()) {
    show.front()->SetActive(true);
    if (const auto sun = SunModifier::InstIfAny()) sun->MakeMoon();
  }
  // The handler stays connected after the first press, so a second connection would make each
  // light update run it twice. One flag serves both cities: the first show started decides which
  // handler is connected.
  if (chained) return;
  chained = true;
  if (const auto sun = SunModifier::InstIfAny()) sun->onUpdateLight.Connect(*this, handler);
}

void EventManager::ActiveFrameWorkEvent() { StartShow(seoulEventObject, &EventManager::StopFrameWork); }

void EventManager::ActiveBusanEvent() {
  // The camera is turned on each accepted press, even when the show already runs, because
  // StartShow tests the show's state separately. Without a main camera the show starts all the
  // same.
  if (const auto cameras = CameraStateController::InstIfAny(); cameras && cameras->main) {
    cameras->main->curXRot = kBusanCameraPitch;
    cameras->main->SetCameraValue(kBusanCameraYaw);
  }
  StartShow(busanEventObject, &EventManager::StopFrameWorkBusan);
}

// Switches in both directions, though its callers are named for stopping: true at nightfall shows
// a hidden show again, false by day hides it. Comparing first means SetActive is called only on a
// change.
void EventManager::Follow(bool night, const std::vector<Ref<Object>>& show) {
  if (show.empty() || !show.front()) return;
  if (show.front()->ActiveSelf() != night) show.front()->SetActive(night);
}

void EventManager::StopFrameWork(bool night) { Follow(night, seoulEventObject); }
void EventManager::StopFrameWorkBusan(bool night) { Follow(night, busanEventObject); }

void EventManager::GetRouletteTicket() {
  // The completion handler is empty because nothing here waits for the tickets to arrive.
  ShopManager::Inst()->GetProductItemByID(buildSettings.rouletteTicketProductId, kTicketsPerClaim, {*this, [] {}});
}

// The enum value is the index: None is 0 and Roulette is 1, so the list needs two entries before
// the roulette can be found. A shorter list gives null instead of reading past its end.
Ref<VornUIEvent> EventManager::Current() const {
  const auto index = static_cast<size_t>(currentUIType);
  return index < eventUI.size() ? eventUI[index] : nullptr;
}

void EventManager::ActiveEventUI(eventUIType) {
  if (const auto window = Current()) window->Init();
}

// Closes whatever Current gives now, so currentUIType must not change between opening a window and
// closing it.
void EventManager::DisableEventUI() {
  if (const auto window = Current()) window->Exit();
}

void EventRoulette::OnCreate() {
  auto& pointer = object.GetOrAdd<PointerTarget>();
  pointer.onClick.Connect(*this, [this](const PointerEvent&) {
    // A HUD element can lie over the roulette on the screen, and a tap meant for it must not open
    // the window as well.
    if (Widgets::IsPointerOverUi() || !eventManager) return;
    eventManager->ActiveEventUI(EventManager::eventUIType::Roulette);
  });
  pointer.onEnter.Connect(*this, [this](const PointerEvent&) {
    if (highlight && !highlight->Enabled()) highlight->SetEnabled(true);
  });
  pointer.onExit.Connect(*this, [this](const PointerEvent&) {
    if (highlight && highlight->Enabled()) highlight->SetEnabled(false);
  });
}

}  // namespace vorn
