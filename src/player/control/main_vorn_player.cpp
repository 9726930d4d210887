#include "player/control/main_vorn_player.h"

#include "core/game_events.h"
#include "core/sound_manager.h"
#include "multiplayer/rpc_manager.h"
#include "platform/physics/physics.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

/// The second jump is allowed once `jumpCount` is below this.
constexpr float kSecondJumpCount = 0.4f;
constexpr float kJumpingMoveSpeed = 0.1f;
constexpr float kGlideFallSpeed = -0.1f;
constexpr int kJumpQuest = 3;
constexpr int kHighJumpEffect = 1;
constexpr int kForcedFrames = 5;

}  // namespace

void MainVornPlayer::OnCreate() {
  MyVornPlayer::OnCreate();
  MainPlayerLegacy::Inst()->SetMainPlayer(object);
  isOnlinePlayer = InCity() && view;
  if (!isOnlinePlayer) return;
  Rooms::onPlayerEntered.Connect(*this, &MainVornPlayer::BusVisibility);
  Rooms::onPlayerEntered.Connect(*this, &MainVornPlayer::RepeatLastingPose);
}

/// Sitting and dancing start with a trigger, which a newcomer has missed. It is only sent, and not fired here.
void MainVornPlayer::RepeatLastingPose() {
  if (animator->StateName().starts_with("dance")) {
    animator->onTrigger(animator->StateName());
  } else if (sit) {
    animator->onTrigger("SitdownTrigger");
  }
}

void MainVornPlayer::OnDisable() {
  StopAllRoutines();
  if (hud) hud->SetBuffOff();
  UpdateManager::Unregister(this);
}

Routine MainVornPlayer::Raise(bool MainVornPlayer::* request) {
  this->*request = true;
  co_await NextFrame();
  this->*request = false;
}

void MainVornPlayer::Tick() {
  jumpCount -= Time::Delta();
  if (sit) return StandUp();
  if (!IsMovable()) return Settle();

  isGrounded ? KeyUpdateMobile() : RestoreJumps();
  if (RideState || sit) return;

  if (characterController->IsGrounded() && velocity.y < 0) velocity.y = 0;
  Steer(speed);
  if (OnJump) Jump();
  animator->SetFloat("MoveSpeed", jumpValue <= 1 && !isGrounded ? kJumpingMoveSpeed : glm::length(moveDirection));
  characterController->Move(moveDirection * Time::Delta());
  Fall();
}

void MainVornPlayer::StandUp() {
  if (lockMove) return;
  if (Stick() == Vec2()) {
    // A gesture is made standing, and ends that way.
    if (animator->StateName() == "Idle") animator->SetTrigger("SitdownTrigger");
    return;
  }
  // The touch may be too short for a step, which would end the pose by itself.
  animator->SetTrigger("Idle");
  characterController->SetEnabled(true);
  sit = false;
  object.SetEulerAngles({0, object.EulerAngles().y, 0});
}

/// In a menu the avatar stops, and comes down if it was in the air.
void MainVornPlayer::Settle() {
  if (RideState) return;
  animator->SetFloat("MoveSpeed", 0);
  if (velocity.y > 0) {
    animator->SetBool("jumping", false);
    animator->SetFloat("Gravity", -1);
    velocity.y = 0;
  }
  if (characterController->IsGrounded()) {
    // Or it would hang in its falling pose, gathering speed, for as long as the menu is open.
    animator->SetBool("jumping", false);
    animator->SetFloat("Gravity", velocity.y = 0);
  }
  velocity.y += Physics::kGravity.y * Time::Delta();
  characterController->Move(velocity * Time::Delta());
}

void MainVornPlayer::KeyUpdateMobile() {
  moveDirection = {};
  if (isOnlinePlayer) UpdateSections();
  if (!OnJump) return;
  // Our own copy runs outside the call, so that the triggers it fires reach the others in step with its pose.
  if (isOnlinePlayer) view->Call(RideState ? "rideOff" : "rideOn", RoomView::Target::Others);
  RideState ? rideOff() : rideOn();
}

void MainVornPlayer::RestoreJumps() {
  if (jumpCount > 0) return;
  animator->SetBool("jumping", false);
  if (jumpValue <= 1 || characterController->IsGrounded()) doubleJump = isGrounded = true;
}

void MainVornPlayer::Jump() {
  if (jumpCount < 0 && isGrounded) {
    velocity.y = TakeOffSpeed(jumpheight) * jumpValue;
    animator->SetBool("jumping", true);
  } else if (doubleJump && jumpCount < kSecondJumpCount) {
    velocity.y = TakeOffSpeed(jumpheight * jumpValue);
    animator->SetTrigger("Jump");
    doubleJump = false;
  } else {
    return;
  }
  isGrounded = false;
  jumpCount = jumpDelay;
  ReportJump();
  if (const Ref sound = SoundManager::InstIfAny()) sound->playEffectclip(kCueJump);
  if (moveState == MoveState::HighJump) RPCManager::Inst()->PlayParticleEfxRPC(kHighJumpEffect, object.Position());
}

void MainVornPlayer::ReportJump() { GameEvents::OnQuestUpdate("C", kJumpQuest, ""); }

void MainVornPlayer::Fall() {
  velocity.y += Physics::kGravity.y * Time::Delta() * gravityIncreaseValue;
  if (moveState == MoveState::Fly) velocity.y = std::max(velocity.y, kGlideFallSpeed);
  animator->SetFloat("Gravity", velocity.y);
  characterController->Move(velocity * Time::Delta());
}

void MainVornPlayer::MovePlayerForce(Vec3 position, std::optional<Quat> rotation) {
  if (lockMove) return;
  lockMove = true;
  Start(Place(position, rotation));
}

Routine MainVornPlayer::Place(Vec3 position, std::optional<Quat> rotation) {
  for (int frame = 0; frame < kForcedFrames; ++frame) {
    co_await EndOfFrame();
    object.SetPosition(position);
    if (rotation) object.SetRotation(*rotation);
  }
  lockMove = false;
  animator->SetTrigger("Idle");
}

}  // namespace vorn
