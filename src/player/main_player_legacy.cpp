/*
 * Holds the reference through which the rest of the game reaches the local avatar, and looks its
 * components up from that reference on every query. An avatar comes in either through
 * SetMainPlayer, which is handed a finished one, or through MakeSinglePlayAvatar, which builds and
 * dresses one here. The user's look travels beside it in `avatarData`: SetUserAvatarData fills it
 * from a record, and GetUserAvatar refreshes it from the avatar's Customizer.
 */
#include "player/main_player_legacy.h"

#include "backend/server_manager.h"
#include "map/map_loader.h"
#include "platform/log/log.h"
#include "player/avatars/pedestrian_spawner.h"
#include "player/control/main_vorn_player.h"
#include "player/control/mobile_vorn_player.h"
#include "player/look/customizer.h"
#include "ui/widgets/billboards.h"

namespace vorn {

Ref<MainVornPlayer> MainPlayerLegacy::GetMainVornPlayer() const { return GetOfMainPlayer<MainVornPlayer>(); }

Ref<MobileVornPlayer> MainPlayerLegacy::GetMobileVornPlayer() const { return GetOfMainPlayer<MobileVornPlayer>(); }

Ref<Customizer> MainPlayerLegacy::GetCustomizer() const { return GetOfMainPlayer<Customizer>(); }

// The result refers to the member itself, so a later call can change what an earlier caller still
// holds. Once there is an avatar, the worn look replaces the stored record.
const UserAvatarData& MainPlayerLegacy::GetUserAvatar() {
  if (mainPlayer) avatarData = GetCustomizer()->GetAvatarData();
  return avatarData;
}

std::string MainPlayerLegacy::GetUserName() const {
  return vornPlayer ? vornPlayer->nameLabel->GetUserName() : "empty";
}

std::vector<Ref<Object>> MainPlayerLegacy::FindAvatars(std::string_view name) const {
  if (mainPlayer && mainPlayer->name == name) return {mainPlayer};
  std::vector<Ref<Object>> found = playerList;
  std::erase_if(found, [&](const Ref<Object>& avatar) { return !avatar || avatar->name != name; });
  return found;
}

void MainPlayerLegacy::SetMainPlayer(Object& avatar) {
  mainPlayer = avatar;
  vornPlayer = avatar.Get<MyVornPlayer>();
  LocalAvatar::Announce(avatar);
}

void MainPlayerLegacy::SetUserAvatarData(UserAvatarData record) {
  avatarData = std::move(record);
  isDownloaded = true;
}

const MainPlayerLegacy::MoveList& MainPlayerLegacy::moveList() {
  const Ref map = MapLoader::InstIfAny();
  // Seoul's list also serves while no map or zone data is there, and for zones of other names.
  return map && map->ZoneData() && map->ZoneData()->name == "busan" ? moveListBusan : moveListSeoul;
}

void MainPlayerLegacy::SetPlayerPosition(int type) {
  const Ref player = GetMainVornPlayer();
  if (!player) return Log::Info("Player = null");
  // With two entries in the list, 0 and 1 teleport, while -1 and 2 are ignored without a message.
  if (!player->RideState && type >= 0 && type < std::ssize(moveList())) player->MovePlayerForce(moveList()[type]);
}

std::string MainPlayerLegacy::GetAvatarPathByType(CharacterTypes type) { return "MyWorld/" + AvatarPath(type); }

void MainPlayerLegacy::MakeMyworldAvatar() {
  const Ref server = ServerManager::Inst();
  server->DownloadUserAvatarData(
      server->loginedUserInfo.id,
      {*this, [this](const std::optional<UserAvatarData>& record) {
         // An absent record becomes the default character and still sets isDownloaded. The spawn
         // point is read only when the answer comes, so it must be set by then.
         SetUserAvatarData(record.value_or(UserAvatarData{UserAvatarData::kDefaultCharType}));
         MakeSinglePlayAvatar(avatarData, myWorldSpawnPoint->Position(), myWorldSpawnPoint->EulerAngles());
       }});
}

void MainPlayerLegacy::MakeSinglePlayAvatar(CharacterTypes type, Vec3 position, Vec3 eulerAngles) {
  MakeSinglePlayAvatar(UserAvatarData{static_cast<int32_t>(type)}, position, eulerAngles);
}

void MainPlayerLegacy::MakeSinglePlayAvatar(const UserAvatarData& custom, Vec3 position, Vec3 eulerAngles) {
  // A copy, since whoever hears of the new avatar may ask for its look, which overwrites `avatarData`.
  const UserAvatarData look = custom;  // NOLINT(performance-unnecessary-copy-initialization)
  const auto type = CharacterTypes(look.charType);
  // mainPlayer has to be set first, because GetCustomizer looks through it. Dressing precedes the
  // signals, so listeners find the avatar with its look already applied.
  mainPlayer = Instantiate(GetAvatarPathByType(type), {.position = position, .rotation = Euler(eulerAngles)});
  mainPlayer->Add<MainVornPlayer>();
  PedestrianSpawner::Dress(*GetCustomizer(), look);
  OnCharacterChange(type);
  onSinglePlayAvatarMade(object.name);
  onPlayerSpawned();
  PedestrianSpawner::onDressed(*GetCustomizer());
}

}  // namespace vorn
