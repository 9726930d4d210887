/*
 * Moves an avatar by a walk direction that a routine redraws on a timer, while each tick adds
 * gravity and jumping. The routine writes `MoveDirection` and the tick only reads it; `velocity`
 * carries the vertical motion alone.
 */
#include "tools/bots/vorn_dummy_player.h"

#include "core/yielder.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"

namespace vorn {
namespace {

/// Each axis of a direction is drawn from -kReach to kReach, then the pair is made unit length.
constexpr int kReach = 100;
constexpr float kShortest = 0.00001f;
constexpr float kTurnEvery = 1;

}  // namespace

void VornDummyPlayer::OnCreate() {
  VornPlayer::OnCreate();
  Start(ChangeMoveCoroutine());
}

Routine VornDummyPlayer::ChangeMoveCoroutine() {
  const Wait& second = Yielder::Get(kTurnEvery);
  while (true) {
    const int x = Random().Range(-kReach, kReach + 1);
    const int z = Random().Range(-kReach, kReach + 1);
    const Vec3 drawn(static_cast<float>(x), 0, static_cast<float>(z));
    const float length = glm::length(drawn);
    // Both draws can be 0, and dividing by that length would give NaN. The avatar then stands
    // still until the next draw.
    MoveDirection = length > kShortest ? drawn / length : Vec3(0);
    co_await second;
  }
}

void VornDummyPlayer::Tick() {
  const float gravity = Physics::kGravity.y;
  const float delta = Time::Delta();
  if (characterController->IsGrounded()) {
    animator->SetBool("jumping", false);
    // Stops the fall speed from growing while the avatar stands. A positive speed is kept, so a
    // jump that has just begun is not cut off.
    if (velocity.y < 0) velocity.y = 0;
  }
  animator->SetFloat("MoveSpeed", glm::length(MoveDirection));
  if (Input::ButtonPressed("Jump") && characterController->IsGrounded()) {
    // The take-off speed that reaches a height h is sqrt(2 * g * h): with a gravity of -9.81 and h
    // = 1.5 it is about 5.42. Gravity is negative, hence the -2.
    velocity.y = std::sqrt(jumpheight * -2 * gravity);
    animator->SetBool("jumping", true);
  }
  RotationUpdate();
  AnimationUpdate();
  characterController->Move(MoveDirection * delta);
  velocity.y += gravity * delta;
  animator->SetFloat("Gravity", velocity.y);
  characterController->Move(velocity * delta);
}

void VornDummyPlayer::RotationUpdate() {
  if (Input::Held(MouseButton::Right) && MoveDirection != Vec3(0)) object.SetRotation(LookRotation(MoveDirection));
}

void VornDummyPlayer::AnimationUpdate() { animator->SetBool("Air", isAir); }

}  // namespace vorn
