/*
 * Connects the signals of the HUD, the map and the remote calls to the local player and the other
 * avatars, and makes avatars when the connection asks for one. The links are laid once, in
 * OnCreate, and a partner that is absent then is passed over. The handlers ask the registry for
 * the player at the moment of the event, so they keep working after the avatar is replaced.
 */
#include "player/player_links.h"

#include "map/map_loader.h"
#include "multiplayer/rpc_manager.h"
#include "platform/input/input.h"
#include "platform/widgets/pointer.h"
#include "player/avatars/custom_property_key.h"
#include "player/avatars/other_vorn_player.h"
#include "player/avatars/pedestrian_spawner.h"
#include "player/control/main_vorn_player.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

MainPlayerLegacy& Registry() { return *MainPlayerLegacy::Inst(); }

}  // namespace

void PlayerLinks::OnCreate() {
  // The registry receives the chosen point directly and keeps it as the respawn position, which
  // MakeFromRecord reads later.
  if (const Ref map = MapLoader::InstIfAny())
    map->onSpawnChosen.Connect(Registry(), &MainPlayerLegacy::SetSpawnPosition);
  if (const Ref connection = Object::FindOfType<RelmoManager>()) {
    connection->avatarMaker = this;
    connection->onInit.Connect(*this, CustomPropertyKey::Init);
  }
  LinkHud();
  LinkRemoteCalls();
}

void PlayerLinks::OnFrame() {
  // The key is the button, so it does nothing while that is hidden or lies under a popup.
  if (Input::ButtonPressed("Jump") && hud && hud->buttonJump && hud->buttonJump->IsLive() &&
      Widgets::IsUncovered(hud->buttonJump->rect)) {
    // Raises the button's own signal, so the key takes the same path to TriggerJump as a tap does.
    hud->onJumpPressed();
  }
}

void PlayerLinks::LinkHud() {
  hud = UIManager::InstIfAny();
  if (!hud) return;
  hud->onJumpPressed.Connect(*this, [this] {
    if (const Ref player = Registry().GetMainVornPlayer()) Start(player->TriggerJump());
  });
  hud->onSpeedChosen.Connect(*this, [](float speed) {
    if (const Ref player = Registry().GetMainVornPlayer()) player->SetMovementSpeed(speed);
  });
  hud->onAskRiding.Connect(*this, [](bool& isRiding) {
    // The answer goes back through the reference; without a player the asker's own value stands.
    if (const Ref player = Registry().GetMainVornPlayer()) isRiding = player->RideState;
  });
}

void PlayerLinks::LinkRemoteCalls() {
  const Ref calls = RPCManager::InstIfAny();
  if (!calls) return;
  calls->onChangePlayerSize.Connect(*this, [](const std::string& name, float size) {
    for (const Ref<Object>& avatar : Registry().FindAvatars(name)) avatar->SetLocalScale(Vec3(size));
  });
  calls->onRideBus.Connect(*this, [](const std::string& name, bool isOn) {
    for (const Ref<Object>& avatar : Registry().FindAvatars(name)) {
      // Stops at the first avatar that has an OtherVornPlayer, whereas the size call above changes
      // all avatars of the name.
      if (const Ref other = avatar->Get<OtherVornPlayer>()) return other->RideBus(isOn);
    }
  });
}

bool PlayerLinks::IsRecordDownloaded() const { return Registry().isDownloaded; }

Routine PlayerLinks::MakeFromRecord() {
  return PedestrianSpawner::MakePedestrian(Registry().GetUserAvatar(), Registry().GetRespawnArea());
}

void PlayerLinks::MakeNow(const UserAvatarData& look, Vec3 position) {
  PedestrianSpawner::MakePedestrianSync(look, position);
}

}  // namespace vorn
