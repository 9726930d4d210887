/*
 * Carries effects, player sizes, bus rides and building changes between the players of a room.
 * Each public sender packs its arguments into a call under a name, and OnCreate binds that same
 * name to the private handler that receives it. A handler checks what came in and then either
 * fires a signal or, for a turned building, edits the map itself. Input that fails a check is
 * dropped without an answer.
 */
#include "multiplayer/rpc_manager.h"

#include "backend/server_manager.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "multiplayer/standing_buildings.h"
#include "platform/log/log.h"
#include "platform/scene/scenes.h"

namespace vorn {
namespace {

// The local player's own calls may name anyone; a peer's call has to carry that peer's own
// nickname.
bool SpeaksFor(const RoomPlayer& caller, const std::string& name) {
  return caller.actor == Rooms::LocalPlayer().actor || caller.nickname == name;
}

std::optional<VornVoxelObjectData> ReadRecord(const std::string& json) {
  try {
    return ParseJson<VornVoxelObjectData>(json);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

// The names must match those the senders pass to pv->Call, and the sent values must keep the order
// of the handler's parameters. The trailing caller is not among the sent values.
void RPCManager::OnCreate() {
  pv->Handle("PlayParticleEfx", *this, &RPCManager::PlayParticleEfx);
  pv->Handle("PlayParticleEfxOnPlayer", *this, &RPCManager::PlayParticleEfxOnPlayer);
  pv->Handle("StopParticleEfxOnPlayer", *this, &RPCManager::StopParticleEfxOnPlayer);
  pv->Handle("ChangePlayerSize", *this, &RPCManager::ChangePlayerSize);
  pv->Handle("RideBus", *this, &RPCManager::RideBus);
  pv->Handle("ChangeVoxelRotation", *this, &RPCManager::ChangeVoxelRotation);
}

void RPCManager::OnStart() { isOnline = Scenes::CurrentName() == "rswScene"; }

// Offline the call is addressed to the local player, so it still passes through the same handler
// and its checks.
void RPCManager::CallAll(const std::string& name, RoomValues arguments) {
  if (isOnline) return pv->Call(name, RoomView::Target::All, std::move(arguments));
  pv->Call(name, Rooms::LocalPlayer(), std::move(arguments));
}

void RPCManager::PlayParticleEfxRPC(int index, Vec3 position) { CallAll("PlayParticleEfx", {index, position}); }

void RPCManager::PlayParticleEfxOnPlayerRPC(int index, const std::string& name, Vec3 position) {
  CallAll("PlayParticleEfxOnPlayer", {index, name, position});
}

void RPCManager::StopParticleEfxOnPlayerRPC(const std::string& name) { CallAll("StopParticleEfxOnPlayer", {name}); }

void RPCManager::ChangePlayerSizeRPC(const std::string& name, float size) { CallAll("ChangePlayerSize", {name, size}); }

void RPCManager::RideBusRPC(const std::string& playerName, bool rideOn) {
  pv->Call("RideBus", RoomView::Target::Others, {playerName, rideOn});
}

void RPCManager::ChangeVoxelRotationRPC(const std::string& previousVoxelId, Vec2i section, Vec3 position, Vec3 rotation,
                                        Vec3 scale, const VornVoxelObjectData& record) {
  pv->Call("ChangeVoxelRotation", RoomView::Target::Others,
           {previousVoxelId, section.x, section.y, position, rotation, scale, DumpJson(record)});
}

void RPCManager::PlayParticleEfx(int index, Vec3 pos) {
  if (index >= 0) onPlayParticleEfx(index, pos);
}

void RPCManager::PlayParticleEfxOnPlayer(int index, const std::string& name, Vec3 pos, const RoomPlayer& caller) {
  if (index >= 0 && SpeaksFor(caller, name)) onPlayParticleEfxOnPlayer(index, name, pos);
}

void RPCManager::StopParticleEfxOnPlayer(const std::string& name, const RoomPlayer& caller) {
  if (SpeaksFor(caller, name)) onStopParticleEfxOnPlayer(name);
}

void RPCManager::ChangePlayerSize(const std::string& name, float size, const RoomPlayer& caller) {
  // A size of 5 passes and 5.1 does not; NaN fails the first comparison and is dropped too.
  if (size > 0 && size <= kLargestPlayer && SpeaksFor(caller, name)) onChangePlayerSize(name, size);
}

void RPCManager::RideBus(const std::string& playerName, bool rideOn, const RoomPlayer& caller) {
  if (SpeaksFor(caller, playerName)) onRideBus(playerName, rideOn);
}

void RPCManager::ChangeVoxelRotation(const std::string& previousVoxelId, int xIndex, int yIndex, Vec3 position,
                                     Vec3 rotation, Vec3 scale, const std::string& data, const RoomPlayer& caller) {
  // Each axis must lie between 0.001 and 4, which shuts out zero and mirrored scales.
  constexpr Bounds kScales{Vec3(1e-3f), Vec3(4)};
  const auto record = ReadRecord(data);
  const Vec2i section(xIndex, yIndex);
  const auto& lists = MapLoader::Inst()->sectionVoxelObjectList;
  // The lookup below uses at(), which throws for a missing section, so the section's presence is
  // settled here.
  if (!record || record->ownerId != caller.userId || !lists.contains(section)) return;
  const auto find = [&](const std::string& id) -> Ref<VornVoxelObject> {
    for (const Ref<VornVoxelObject>& building : StandingBuildings(id)) {
      if (std::ranges::count(lists.at(section), building) > 0) return building;
    }
    return nullptr;
  };
  // The building is here already, so only its angles change; its position, scale and record are
  // left alone.
  if (const Ref same = find(record->_id)) {
    Log::Info("Change Rotate!!:{}", same->object.name);
    return same->object.SetEulerAngles(rotation);
  }

  const Ref previous = find(previousVoxelId);
  if (!previous || !IsInZone(position) || !kScales.Contains(scale)) return;
  // UnlistBuilding reads the building's record, so it has to run before Destroy.
  UnlistBuilding(*previous);
  previous->object.Destroy();
  // The mesh can arrive after this method has returned, so the lambda holds copies rather than
  // references.
  const auto raise = [=, record = *record](const Bytes& mesh) {
    const Ref building = RaiseBuilding(record, mesh, position);
    if (!building) return;
    building->object.SetLocalPose(position, Euler(rotation), scale);
    MapLoader& loader = *MapLoader::Inst();
    // RaiseBuilding lists only the object; its record joins the zone's index here, where
    // UnlistBuilding would look for it.
    const size_t place = MapUtility::GetSectionIndex(section, *loader.ZoneData());
    if (place < loader.allVoxelData.voxelDataList.size())
      loader.allVoxelData.voxelDataList[place].voxelListData.push_back(record);
  };
  ServerManager::Inst()->DownloadOptimizedVoxelData(record->OptimizedDataUrl(), {*this, raise});
}

}  // namespace vorn
