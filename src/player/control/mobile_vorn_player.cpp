/*
 * Moves the avatar twice a frame, first along the joystick and then vertically by `velocity.y`,
 * which gathers gravity between frames. Both moves stop while the HUD is not in its play state.
 */
#include "player/control/mobile_vorn_player.h"

#include "platform/physics/physics.h"
#include "platform/scene/resources.h"
#include "ui/ui_manager.h"

namespace vorn {

void MobileVornPlayer::OnCreate() {
  MyVornPlayer::OnCreate();
  animator->SetController(Resources<const AnimatorController>::Load(kController));
}

void MobileVornPlayer::OnFrame() {
  MyVornPlayer::OnFrame();
  if (!IsMovable()) return;

  // Before the walk, which does not touch the ground.
  const bool isOnGround = characterController->IsGrounded();
  Steer(speed);
  animator->SetFloat("MoveSpeed", glm::length(moveDirection));
  characterController->Move(moveDirection * Time::Delta());

  // Without this, the fall speed would keep growing while the avatar stands.
  if (isOnGround && velocity.y < 0) velocity.y = 0;
  // The flag is taken down only on the ground, so a jump asked for in the air happens on landing.
  if (isOnGround && hud && std::exchange(hud->IsJump, false)) {
    velocity.y = TakeOffSpeed(jumpheight);
    animator->SetBool("jumping", true);
  }
  velocity.y += Physics::kGravity.y * Time::Delta();
  animator->SetFloat("Gravity", velocity.y);
  characterController->Move(velocity * Time::Delta());
  if (characterController->IsGrounded()) animator->SetBool("jumping", false);
}

}  // namespace vorn
