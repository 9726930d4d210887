/*
 * Registers console commands that act on the local avatar through the player's own classes. The
 * commands that need the avatar ask Player() for it anew, since Body destroys the old one and has
 * another made. Player() throws when there is no avatar, and Potion, Body and Chair throw on an
 * argument that they cannot use.
 */
#include "tools/player_console.h"

#include <cstdio>

#include <fmt/ranges.h>

#include "multiplayer/relmo_manager.h"
#include "player/cameras/third_person_camera.h"
#include "player/control/main_vorn_player.h"
#include "player/look/customizer.h"
#include "player/main_player_legacy.h"

namespace vorn {
namespace {

// One potion: the word typed for it, the MainVornPlayer method that it calls, and the value passed
// along with kPotionSeconds.
struct PotionKind {
  std::string_view name;
  void (MainVornPlayer::*drink)(float value, float time);
  float value;
};

constexpr float kPotionSeconds = 180;
constexpr PotionKind kPotions[] = {
    {"speed", &MainVornPlayer::SetMovementSpeed, 2.5f}, {"jump", &MainVornPlayer::SetJumpValue, 2.5f},
    {"fly", &MainVornPlayer::SetFlyValue, 2.5f},        {"giant", &MainVornPlayer::SetGiantValue, 1},
    {"mini", &MainVornPlayer::SetGiantValue, 0.1f},
};

// Climbs from the node towards the root until a name contains the text. The node itself counts, an
// empty text matches at once, and a null parent ends the climb with false.
bool LiesUnder(const Object* node, std::string_view name) {
  return node && (node->name.find(name) != std::string::npos || LiesUnder(node->Parent(), name));
}

}  // namespace

MainVornPlayer& PlayerConsole::Player() {
  const Ref player = MainPlayerLegacy::Inst()->GetMainVornPlayer();
  if (!player) throw std::runtime_error("there is no avatar");
  return *player;
}

void PlayerConsole::OnCreate() {
  AddCommand("Potion", &PlayerConsole::Potion);
  AddCommand("Body", &PlayerConsole::Body);
  AddCommand("Part", &PlayerConsole::Part);
  AddCommand("Chair", &PlayerConsole::Chair);
  AddCommand("List", &PlayerConsole::List);
  AddCommand("Place", [](float x, float y, float z) { Player().MovePlayerForce({x, y, z}); });
  AddCommand("Teleport", [](int index) { MainPlayerLegacy::Inst()->SetPlayerPosition(index); });
  AddCommand("Face", [](float yaw) { Player().observer->SetCameraValue(yaw); });
  AddCommand("Show", [](bool shown) { shown ? Player().OnFPSMode() : Player().OffFPSMode(); });
}

void PlayerConsole::Potion(const std::string& kind) {
  const auto potion = std::ranges::find(kPotions, kind, &PotionKind::name);
  if (potion == std::end(kPotions)) throw std::invalid_argument("there is no such potion");
  (Player().*potion->drink)(potion->value, kPotionSeconds);
}

void PlayerConsole::Body(CharacterTypes type) {
  const int number = static_cast<int>(type);
  // eCnt is a number inside the range, between the bodies and the costumes, so it has to be
  // refused by itself.
  if (number < 0 || number >= kCharacterTypeCount || type == CharacterTypes::eCnt) {
    throw std::invalid_argument("there is no such body");
  }
  Object& avatar = Player().object;
  // Read before DestroyNow, after which `avatar` no longer refers to a living object.
  const Vec3 position = avatar.Position(), angles = avatar.EulerAngles();
  avatar.DestroyNow();
  if (VornPlayer::InCity()) {
    RelmoManager::Inst->MakePedestrian(type, position);
    OnCharacterChange(type);
  } else {
    MainPlayerLegacy::Inst()->MakeSinglePlayAvatar(type, position, angles);
  }
}

void PlayerConsole::Part(Parts slot, int index) {
  Player().customizer->SetPart(slot, index);
  if (Player().isOnlinePlayer) Player().customizer->SyncAvatarData();
}

void PlayerConsole::Chair(const std::string& name) {
  auto chairs = Object::FindAllOfType<ChairObject>();
  std::erase_if(chairs, [&](const Ref<ChairObject>& chair) { return !LiesUnder(&chair->object, name); });
  // ranges::min needs at least one element, so an empty list has to stop here.
  if (chairs.empty()) throw std::invalid_argument("there is no such seat");
  // The avatar's position is taken once, when the lambda is made, and not again for each seat.
  const auto distance = [here = Player().object.Position()](const Ref<ChairObject>& chair) {
    return glm::distance(chair->object.Position(), here);
  };
  Player().MovePlayerForce(std::ranges::min(chairs, {}, distance)->object.Position());
}

void PlayerConsole::List() {
  for (const Ref<Object>& avatar : MainPlayerLegacy::Inst()->playerList) {
    const VornPlayer& player = *avatar->Get<VornPlayer>();
    const Vec3 at = avatar->Position();
    // Last, the part worn in each slot.
    std::vector<int> parts;
    for (const CustomizerConfiguration& slot : player.customizer->GetAvatarData().customCfg) {
      parts.push_back(slot.partDetails);
    }
    fmt::print("{} {} {:.2f} {} {:.3f} {:.3f} {:.3f} {}\n", avatar->name, player.customizer->curMeshIdx,
               avatar->WorldScale().y, player.animator->StateName(), at.x, at.y, at.z, fmt::join(parts, ","));
  }
  // Output to a pipe or a file is buffered, so without the flush a program reading it could be
  // left waiting for the list.
  std::fflush(stdout);
}

}  // namespace vorn
