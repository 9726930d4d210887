#pragma once

#include <array>
#include <vector>

#include "backend/records/avatar.h"
#include "core/local_avatar.h"
#include "core/singleton.h"

namespace vorn {

class Customizer;
class MainVornPlayer;
class MobileVornPlayer;
class MyVornPlayer;

/// Where the rest of the game finds the local player. Ask at each use: a change of body replaces the avatar, and the
/// queries give nothing while there is none.
class MainPlayerLegacy : public Manager<MainPlayerLegacy> {
 public:
  using MoveList = std::array<Vec3, 2>;
  static constexpr MoveList moveListSeoul = {Vec3(89.5f, 0, 64), Vec3(29.4f, 0, 115)};
  static constexpr MoveList moveListBusan = {Vec3(156, 0, 110), Vec3(95, 0, 70)};

  /// Every avatar of the scene, ours too, oldest first.
  std::vector<Ref<Object>> playerList;
  UserAvatarData avatarData;
  /// True once `avatarData` is the user's own.
  bool isDownloaded = false;
  Vec3 respawnPosition;
  /// Where MakeMyworldAvatar puts the avatar. The personal world keeps it at its theme's spawn point.
  Ref<Object> myWorldSpawnPoint;

  /// May be raised more than once for the same avatar.
  static inline Signal<>& onPlayerSpawned = LocalAvatar::onSpawned;
  /// A step of the personal world's loading, with this object's name.
  Signal<const std::string&> onSinglePlayAvatarMade;

  Ref<Object> GetMainPlayer() const { return mainPlayer; }
  Ref<Object> GetTransform() const { return mainPlayer; }
  Ref<MyVornPlayer> GetVornPlayer() const { return vornPlayer; }
  Ref<MainVornPlayer> GetMainVornPlayer() const;
  Ref<MobileVornPlayer> GetMobileVornPlayer() const;
  Ref<Customizer> GetCustomizer() const;
  /// Any other component of the avatar, such as the personal world's controller.
  template <class T>
  Ref<T> GetOfMainPlayer() const {
    return mainPlayer ? mainPlayer->Get<T>() : nullptr;
  }
  /// The look that is worn now; before there is an avatar, the stored record.
  const UserAvatarData& GetUserAvatar();
  /// The name tag's text, or "empty".
  std::string GetUserName() const;
  Vec3 GetRespawnArea() const { return respawnPosition; }
  Vec3 GetRespawnAreaInAir() const { return respawnPosition + kUp * 5.0f; }
  /// The avatars of that name; ours alone if it is ours.
  std::vector<Ref<Object>> FindAvatars(std::string_view name) const;

  void SetMainPlayer(Object& avatar);
  void SetUserAvatarData(UserAvatarData record);
  void SetUserAvatarData() { isDownloaded = true; }
  void SetSpawnPosition(Vec3 position) { respawnPosition = position; }

  /// The loaded zone's teleport targets.
  static const MoveList& moveList();
  /// Teleports to that entry of moveList, unless riding.
  void SetPlayerPosition(int type);

  // For the scenes that play without a room.
  static std::string GetAvatarPathByType(CharacterTypes type);
  /// Downloads the user's look first.
  void MakeMyworldAvatar();
  void MakeSinglePlayAvatar(CharacterTypes type, Vec3 position, Vec3 eulerAngles);
  void MakeSinglePlayAvatar(const UserAvatarData& custom, Vec3 position, Vec3 eulerAngles);

 private:
  Ref<Object> mainPlayer;
  Ref<MyVornPlayer> vornPlayer;
};

}  // namespace vorn
