/*
 * Walks a character forward each frame, steered by the joystick if there is one, and counts kerbs
 * and walls. A blocked walk without steering starts TurnAway, a routine that pauses and then turns
 * over several frames. Steering stops that routine at once.
 */
#include "tools/stroller.h"

#include <fmt/format.h>

#include "core/language.h"
#include "platform/physics/physics.h"
#include "platform/widgets/controls.h"

namespace vorn {
namespace {

constexpr float kTurnSpeed = 360;
constexpr float kTurnDegrees = 125;
constexpr float kWaveSeconds = 0.9f;
constexpr float kKerbHeight = 0.05f;

}  // namespace

void Stroller::OnFrame() {
  if (Time::Delta() == 0) return;
  const Vec2 stick = joystick ? joystick->Direction() : Vec2();
  const bool steered = stick != Vec2();
  if (steered) {
    turning.Stop();
    object.SetRotation(
        RotateTowards(object.Rotation(), LookRotation({stick.x, 0, stick.y}), kTurnSpeed * Time::Delta()));
  }

  const float pace = turning.Running() ? 0 : speed;
  // Gravity is added on the ground too, which keeps pressing the body down.
  fallSpeed = (body->IsGrounded() ? 0 : fallSpeed) + Physics::kGravity.y * Time::Delta();
  body->Move((object.Forward() * pace + kUp * fallSpeed) * Time::Delta());
  const float reached = glm::length(body->Velocity() * Vec3(1, 0, 1));
  animator->SetFloat("MoveSpeed", reached);
  // At speed 2, less than 0.8 counts as a wall. While TurnAway runs, pace is 0, so the test fails
  // and no second turn starts.
  if (!steered && reached < pace * 0.4f) turning = Start(TurnAway());

  if (std::abs(object.Position().y - groundHeight) > kKerbHeight) {
    // Adds 1 for a climb and 0 for a drop.
    kerbs += object.Position().y > groundHeight;
    groundHeight = object.Position().y;
  }
  const Localized pattern{.ko = "오른 턱 {} · 만난 벽 {}", .en = "Kerbs climbed {} · Walls met {}"};
  tally->text = fmt::format(fmt::runtime(pattern.Get()), kerbs, walls);
}

Routine Stroller::TurnAway() {
  ++walls;
  animator->SetTrigger("Bump");
  voice->Play();
  co_await Seconds(kWaveSeconds);
  const Quat away = object.Rotation() * Euler(0, kTurnDegrees, 0);
  for (; Angle(object.Rotation(), away) > 1; co_await NextFrame()) {
    object.SetRotation(RotateTowards(object.Rotation(), away, kTurnSpeed * Time::Delta()));
  }
}

}  // namespace vorn
