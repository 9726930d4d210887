/*
 * Fills the courtyard with five dummy avatars that walk about on their own. The managers are
 * created first, then the ground, and then each table row becomes an avatar: its body type picks
 * the template, a walking component is added and the matching costume is put on.
 */
#include "backend/server_manager.h"
#include "core/update_manager.h"
#include "platform/scene/templates.h"
#include "player/look/customizer.h"
#include "player/main_player_legacy.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/bots/vorn_dummy_player.h"

namespace vorn {
namespace {

struct Bot {
  CharacterTypes body;
  Vec3 position;
};
const Bot kBots[] = {{CharacterTypes::eManA, {-1.2f, 0, 0.5f}},
                     {CharacterTypes::eManB, {0, 0, 1.5f}},
                     {CharacterTypes::eManC, {1.2f, 0, 0.5f}},
                     {CharacterTypes::eManD, {-0.6f, 0, -0.8f}},
                     {CharacterTypes::eManE, {0.6f, 0, -0.8f}}};

}  // namespace

void BuildBotsScene() {
  // Made only when no instance is found, so building this scene does not add a second server
  // manager.
  if (!ServerManager::InstIfAny()) Object::Create("ServerManager").Add<ServerManager>();
  Object::Create("UpdateManager").Add<UpdateManager>();
  Object::Create("MainPlayerLegacy").Add<MainPlayerLegacy>();
  BuildCourtyard();

  for (const Bot& bot : kBots) {
    const Ref<Object> avatar = Instantiate(MainPlayerLegacy::GetAvatarPathByType(bot.body), {.position = bot.position});
    if (!avatar) throw std::logic_error("the avatar templates are not registered");
    avatar->Add<VornDummyPlayer>();
    // The same enum value that chose the template is cast to the costume number, so both
    // numberings must stay in step.
    avatar->Get<Customizer>()->SetMeshCostume(static_cast<int>(bot.body));
  }

  ToolCard({.ko = "봇", .en = "Bots"},
           {.ko = "봇은 1초마다 방향을 바꿔 초속 1로 걷습니다.\nSpace: 땅 위의 봇이 모두 점프\n오른쪽 버튼을 누르는 "
                  "동안: 걷는 쪽을 바라봄",
            .en = "Each bot walks a unit a second, a new way each second.\nSpace: every bot on the ground jumps\nHold "
                  "the right button: they face their walk"});
}

}  // namespace vorn
