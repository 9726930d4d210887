#pragma once

#include "backend/records/voxel_object.h"
#include "core/singleton.h"
#include "platform/rooms/view.h"

namespace vorn {

/// The remote calls that concern the whole scene. Anyone may make them, but one that names a player counts only when it
/// comes from that player. Outside the city, the four effects happen here alone.
class RPCManager : public Manager<RPCManager> {
 public:
  /// No avatar grows beyond this scale at a peer's word.
  static constexpr float kLargestPlayer = 5;

  Ref<RoomView> pv;
  bool isOnline = false;

  // What the calls do, on each player's side. An index is not negative; whether there is such an effect is for the
  // listener to check.
  Signal<int, Vec3> onPlayParticleEfx;
  /// Effect, player's name, offset.
  Signal<int, const std::string&, Vec3> onPlayParticleEfxOnPlayer;
  Signal<const std::string&> onStopParticleEfxOnPlayer;
  Signal<const std::string&, float> onChangePlayerSize;
  /// Another player got on (true) or off.
  Signal<const std::string&, bool> onRideBus;

  void PlayParticleEfxRPC(int index, Vec3 position);
  void PlayParticleEfxOnPlayerRPC(int index, const std::string& name, Vec3 position);
  void StopParticleEfxOnPlayerRPC(const std::string& name);
  void ChangePlayerSizeRPC(const std::string& name, float size);
  void RideBusRPC(const std::string& playerName, bool rideOn);
  /// The others turn the building to these Euler angles; if they do not have it, it replaces `previousVoxelId`.
  void ChangeVoxelRotationRPC(const std::string& previousVoxelId, Vec2i section, Vec3 position, Vec3 rotation,
                              Vec3 scale, const VornVoxelObjectData& record);

 private:
  void OnCreate() override;
  void OnStart() override;
  void CallAll(const std::string& name, RoomValues arguments);

  void PlayParticleEfx(int index, Vec3 pos);
  void PlayParticleEfxOnPlayer(int index, const std::string& name, Vec3 pos, const RoomPlayer& caller);
  void StopParticleEfxOnPlayer(const std::string& name, const RoomPlayer& caller);
  void ChangePlayerSize(const std::string& name, float size, const RoomPlayer& caller);
  void RideBus(const std::string& playerName, bool rideOn, const RoomPlayer& caller);
  void ChangeVoxelRotation(const std::string& previousVoxelId, int xIndex, int yIndex, Vec3 position, Vec3 rotation,
                           Vec3 scale, const std::string& data, const RoomPlayer& caller);
};

}  // namespace vorn
