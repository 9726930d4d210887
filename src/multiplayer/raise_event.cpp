/*
 * Carries building changes, effects and board texts between players as room events, which are
 * positional lists of values. The sending methods pack a list and raise it. One dispatcher
 * receives events, checks their texts and picks a handler by code; the building handlers also
 * check the sender before they change the local city, then report through signals, the board and
 * particles. The order of items in a sender must match the Unpack call in its handler.
 */
#include "multiplayer/raise_event.h"

#include "backend/server_manager.h"
#include "core/extensions.h"
#include "core/language.h"
#include "multiplayer/standing_buildings.h"
#include "platform/storage/utf8.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

/// An event may be megabytes long for the sake of a mesh; its texts are laid out on screen, and may not.
constexpr size_t kLongestText = 512;

// Values other than strings pass whatever their size, so a mesh is not held to the limit. A text
// of length 512 passes; one of 513 drops the whole event.
bool HasShortTexts(const RoomValues& items) {
  return std::ranges::all_of(items, [](const RoomValue& item) {
    const auto* text = std::get_if<std::string>(&item);
    return !text || Utf8::Length(*text) <= kLongestText;
  });
}

// The id alone can match several standing buildings, so the position picks out the one that is
// meant. The test is on distance, not equality, which leaves room for tiny float differences.
std::vector<Ref<VornVoxelObject>> BuildingsAt(std::string_view id, Vec3 position) {
  constexpr float kSamePlace = 1e-5f;
  auto found = StandingBuildings(id);
  std::erase_if(
      found, [&](const VornVoxelObject* it) { return glm::distance(it->object.Position(), position) >= kSamePlace; });
  return found;
}

/// Only a building's owner may turn it or take it down in everybody's city.
std::vector<Ref<VornVoxelObject>> OwnBuildingsAt(std::string_view id, Vec3 position, const RoomPlayer& sender) {
  auto found = BuildingsAt(id, position);
  // The owner is read from the local building's record, not from what the event claims.
  std::erase_if(found, [&](const VornVoxelObject* it) { return it->voxelObjectData->ownerId != sender.userId; });
  return found;
}

void ShowOnBoard(const std::string& text) { UIManager::Inst()->ElectronicDisplayText(text); }

}  // namespace

void RaiseEvent::OnCreate() {
  UIManager::Inst()->onBroadcastDisplayText.Connect(*this, &RaiseEvent::ChangeDisplayText);
  effects.assign(UIManager::Inst()->particles.begin(), UIManager::Inst()->particles.end());
  AddCommand("ShowAiret", &RaiseEvent::ShowAiret);
  // An index outside the list makes at() throw, so nothing is sent.
  AddCommand("MakeEffect", [this](int index) { MakeEffect(*effects.at(index), {}); });
}

void RaiseEvent::OnEnable() { Rooms::onEvent.Connect(*this, &RaiseEvent::NetworkingClient_EventReceive); }

void RaiseEvent::SetVoxelData(VornVoxelObject* voxelObject, Vec3 position) {
  VoxelObject = voxelObject;
  VoxelPositon = position;
}

// Works on a copy, so writing the position leaves the building's own record as it was. When no
// building is remembered, a listener on the signal may fill the record in; if none does, it stays
// empty and the callers send nothing.
std::optional<VornVoxelObjectData> RaiseEvent::Subject() const {
  std::optional<VornVoxelObjectData> record;
  if (VoxelObject) {
    record = *VoxelObject->voxelObjectData;
    record->position = XYZ(VoxelPositon);
  } else {
    onAskSelectedBuilding(record);
  }
  return record;
}

void RaiseEvent::BuildVoxeltoOtherPlayer() {
  // A building that could not be raised leaves nothing to tell.
  if (!VoxelObject) return;
  // Copied now: another building may be remembered by the time the mesh is here.
  const auto send = [record = *VoxelObject->voxelObjectData, at = VoxelPositon](const Bytes& mesh) {
    // ReceiveBuild compares this name and id with the sender's nickname and user id. They match
    // because RelmoManager::OnLogin connects with the same two fields.
    const UserModel::UserInfo& user = ServerManager::Inst()->loginedUserInfo;
    Rooms::RaiseEvent(VOXEL_BUILD_EVENT, {record.OptimizedDataUrl(), record._id, at.x, at.y, at.z, mesh, user.username,
                                          user.id, record.name});
  };
  ServerManager::Inst()->DownloadOptimizedVoxelData(VoxelObject->voxelObjectData->OptimizedDataUrl(), {*this, send});
}

void RaiseEvent::DistructVoxel() {
  const auto record = Subject();
  if (!record) return;
  const XYZ& at = record->position;
  Rooms::RaiseEvent(DISTRUCT_VOXEL_EVENT,
                    {record->_id, at.x, at.y, at.z, ServerManager::Inst()->loginedUserInfo.username, record->name});
}

void RaiseEvent::TurnningVoxel(float Rot) {
  const auto record = Subject();
  if (record)
    Rooms::RaiseEvent(TURNNING_VOXEL_EVENT,
                      {record->_id, record->position.x, record->position.y, record->position.z, Rot});
}

void RaiseEvent::ChangeDisplayText(std::string text) { Rooms::RaiseEvent(CHANGE_TEXT_EVENT, {std::move(text)}); }

void RaiseEvent::ShowAiret() { Rooms::RaiseEvent(SHOW_ALRET_EVENT, {"TEST SHOW AIRET."}); }

// An effect that is not in the list gets the index one past the end. With six effects that is 6,
// which ReceiveEffect ignores on a client whose list is as long.
void RaiseEvent::MakeEffect(const ParticleSystem& effect, Vec3 position) {
  const auto index =
      static_cast<int32_t>(std::ranges::find(effects, &effect, &Ref<ParticleSystem>::Get) - effects.begin());
  Rooms::RaiseEvent(MAKE_EFFECT_EVENT, {index, position.x, position.y, position.z});
}

// The reference is tested again on each frame, so the wait also ends if it becomes null.
Routine RaiseEvent::ShowEffect(Ref<ParticleSystem> particles) {
  while (particles && !particles->IsPlaying()) co_await NextFrame();
}

void RaiseEvent::NetworkingClient_EventReceive(uint8_t code, const RoomValues& items, const RoomPlayer& sender) {
  constexpr float kAlertSeconds = 5;
  if (!HasShortTexts(items)) return;
  std::string text;
  switch (code) {
    case VOXEL_BUILD_EVENT: return ReceiveBuild(items, sender);
    case DISTRUCT_VOXEL_EVENT: return ReceiveDemolition(items, sender);
    case TURNNING_VOXEL_EVENT: return ReceiveTurn(items, sender);
    case MAKE_EFFECT_EVENT: return ReceiveEffect(items);
    case SHOW_ALRET_EVENT:
      if (Unpack(items, text)) UIManager::Inst()->ShowAiret(text, kAlertSeconds);
      return;
    case CHANGE_TEXT_EVENT:
      if (Unpack(items, text)) ShowOnBoard(text);
      return;
    default: return;  // A code that this client does not handle.
  }
}

// The text goes out as CHANGE_TEXT_EVENT, whose receivers show it without announcing it again, so
// a notice does not circle round the room.
void RaiseEvent::Announce(const std::string& notice) {
  ChangeDisplayText(notice);
  ShowOnBoard(notice);
}

void RaiseEvent::ReceiveBuild(const RoomValues& items, const RoomPlayer& sender) {
  constexpr float kParticleHeight = 3;
  std::string address, id, userName, ownerId, name;
  Vec3 at;
  Bytes mesh;
  if (!Unpack(items, address, id, at.x, at.y, at.z, mesh, userName, ownerId, name)) return;
  // The owner and name in the items must be the sender's own, and the place must lie in the zone;
  // otherwise the city stays as it is.
  if (ownerId != sender.userId || userName != sender.nickname || !IsInZone(at)) return;

  // Its section may have come from the back end, with the building in it, while the event was on its way.
  const auto standing = BuildingsAt(id, at);
  // A building that already stands there is used instead of raising a second one, and the notice
  // and the effect still follow.
  const Ref building =
      standing.empty() ? RaiseBuilding(VornVoxelObjectData::Approved(id, ownerId, name), mesh, at) : standing.front();
  if (!building) return;
  onBuildShape(building->GetFilterMesh());
  Announce(
      Localized{.ko = fmt::format("{0} 님이 {1} 건물을 ({2},{3},{4})건설하였습니다.", userName, name, at.x, at.y, at.z),
                .en = fmt::format("{0} has built {1} at ({2},{3},{4}).", userName, name, at.x, at.y, at.z)}
          .Get());
  UIManager::Inst()->PlayParticle(kEffectBuilt, at + kUp * kParticleHeight);
}

void RaiseEvent::ReceiveDemolition(const RoomValues& items, const RoomPlayer& sender) {
  std::string id, userName, name;
  Vec3 at;
  if (!Unpack(items, id, at.x, at.y, at.z, userName, name) || userName != sender.nickname) return;
  // The id, the place and the owner must all match. If no such building stands here, nothing is
  // removed and no notice goes out.
  for (VornVoxelObject* building : OwnBuildingsAt(id, at, sender)) {
    // Has to come before the building is demolished, since the mesh is taken from it.
    onDemolishShape(building->GetFilterMesh());
    DemolishBuilding(*building);
    Announce(Localized{
        .ko = fmt::format("{0} 님이 ({2},{3},{4})의 {1}건물을 철거 하였습니다.", userName, name, at.x, at.y, at.z),
        .en = fmt::format("{0} has demolished {1} at ({2},{3},{4}).", userName, name, at.x, at.y, at.z)}
                 .Get());
    UIManager::Inst()->PlayParticle(kEffectDemolished, at);
  }
}

void RaiseEvent::ReceiveTurn(const RoomValues& items, const RoomPlayer& sender) {
  std::string id;
  Vec3 at;
  float angle = 0;
  // A turn carries no user name, so the owner test in OwnBuildingsAt is what ties it to the
  // sender.
  if (!Unpack(items, id, at.x, at.y, at.z, angle)) return;
  for (VornVoxelObject* building : OwnBuildingsAt(id, at, sender)) {
    onBuildShape(building->GetFilterMesh());
    // A Rot of 90 given to TurnningVoxel turns the building by -90 degrees about the up axis here.
    building->object.Rotate(kUp * -angle);
    UIManager::Inst()->PlayParticle(kEffectBuilt, at);
  }
}

void RaiseEvent::ReceiveEffect(const RoomValues& items) {
  int32_t index = 0;
  Vec3 at;
  if (Unpack(items, index, at.x, at.y, at.z) && index >= 0 && index < std::ssize(effects)) effects[index]->Play();
}

}  // namespace vorn
