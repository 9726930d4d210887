/*
 * Sets up an avatar outside any room and offers a jump, a ball, a pushed crate and a taxi to try.
 * OnStart and Jump both branch on `simple`, so it has to stay as it was at the start. SandboxTaxi
 * alternates between picking a point in the explorer view and driving to it in the chaser view.
 */
#include "tools/playground.h"

#include "platform/input/input.h"
#include "player/avatars/friends_manager.h"
#include "player/avatars/pedestrian_spawner.h"
#include "player/cameras/real_cam_controller.h"
#include "player/control/main_vorn_player.h"
#include "player/control/mobile_vorn_player.h"
#include "player/control/movement.h"
#include "player/look/customizer.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {

void Playground::OnStart() {
  AddCommand("Push", &Playground::Push);
  if (simple) {
    constexpr auto kType = CharacterTypes::eOneBodyY;
    Object& avatar = *Instantiate(MainPlayerLegacy::GetAvatarPathByType(kType), {.position = start});
    PedestrianSpawner::Dress(*avatar.Add<MobileVornPlayer>().customizer, {static_cast<int>(kType)});
  } else {
    MainPlayerLegacy::Inst()->MakeSinglePlayAvatar(CharacterTypes::eOneBodyJ, start, {});
    RealCamController::FindTarget();
  }
}

void Playground::Jump() {
  if (simple) {
    UIManager::Inst()->IsJump = true;
  } else {
    Start(MainPlayerLegacy::Inst()->GetMainVornPlayer()->TriggerJump());
  }
}

void Playground::Grab() {
  constexpr Vec3 kOverhead{0, 0.85f, 0};
  // The ball's holder, place and distance are set before Grap, which takes no arguments. The
  // distance is the length of the offset, 0.85.
  ball->tempParents = LocalAvatar::object;
  ball->pickup->SetPosition(LocalAvatar::object->Position() + kOverhead);
  ball->distance = glm::length(kOverhead);
  ball->throwing = false;
  ball->Grap();
}

void Playground::OnFrame() {
  static constexpr std::array kMoves = {&Movement::MoveForward, &Movement::MoveBackward, &Movement::MoveLeft,
                                        &Movement::MoveRight,   &Movement::MoveUp,       &Movement::MoveDown};
  constexpr float kGently = 0.1f;
  if (Input::ButtonPressed("Jump")) Jump();
  // Push stores any number: 1 to 6 pick kMoves[0] to kMoves[5], and others leave the crate still.
  if (crate && pushed >= 1 && pushed <= std::ssize(kMoves)) (*Movement::Inst().*kMoves[pushed - 1])(*crate, kGently);
  FriendsManager::Inst()->DisposeIO();
}

void SandboxTaxi::OnStart() {
  chaser->SetTarget(object);
  explorer->SetCurrentPosition(object.Position());
}

void SandboxTaxi::Choose() {
  chaser->object.SetActive(false);
  explorer->object.SetActive(true);
}

void SandboxTaxi::Go() {
  explorer->object.SetActive(false);
  chaser->StartPlayMode(explorer->GetCurTargetHeight());
}

void SandboxTaxi::OnFrame() {
  constexpr float kSpeed = 2;
  // The taxi waits while a point is being picked.
  if (explorer->object.IsActive()) return;
  if (!chaser->object.IsActive()) Go();
  // The picked height is dropped, so the taxi heads for a point at y = 0.
  const Vec3 goal = explorer->GetDest() * Vec3(1, 0, 1);
  // On arrival there is no direction left to look in.
  if (goal != object.Position()) object.LookAt(goal);
  object.SetPosition(MoveTowards(object.Position(), goal, kSpeed * Time::Delta()));
}

}  // namespace vorn
