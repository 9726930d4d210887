/*
 * Applies speed, jump, flight and size potions to the local avatar, and a timer undoes each one
 * unless its time is negative. Speed has its own timer; the others share `potionTimer` and
 * `moveState`, so a new one replaces the last. A size change goes out by RPC and is taken back
 * while `moveState` still says Giant.
 */
#include "multiplayer/rpc_manager.h"
#include "platform/scene/resources.h"
#include "player/cameras/third_person_camera.h"
#include "player/control/main_vorn_player.h"
#include "ui/ui_manager.h"

namespace vorn {

void MainVornPlayer::SetMovementSpeed(float newSpeed, float time) {
  speed = newSpeed;
  // The old timer must go first, or it would bring back the walking speed in the middle of the new
  // effect.
  speedTimer.Stop();
  if (time < 0) return;
  speedTimer = Start([this, time]() -> Routine {
    co_await Seconds(time);
    speed = kWalkSpeed;
  });
}

void MainVornPlayer::SetJumpValue(float value, float time) {
  DrinkLeapingPotion(MoveState::HighJump, value, 0.5f, time, "jump");
}

void MainVornPlayer::SetFlyValue(float value, float time) { DrinkLeapingPotion(MoveState::Fly, value, 1, time, "fly"); }

void MainVornPlayer::DrinkLeapingPotion(MoveState state, float value, float gravityFactor, float time,
                                        std::string_view icon) {
  gravityIncreaseValue = gravityFactor;
  jumpValue = value;
  object.SetLocalScale(Vec3(kScale));
  ReturnToDefaultScale();
  moveState = state;
  StartPotion(time, icon);
}

void MainVornPlayer::SetGiantValue(float ratio, float time) {
  jumpValue = gravityIncreaseValue = 1;
  ReturnToDefaultScale();
  const bool grows = ratio > kScale;
  if (grows) observer->SetRidingState(true);
  Resize(ratio);
  moveState = MoveState::Giant;
  StartPotion(time, grows ? "giant" : "mini");
}

void MainVornPlayer::ReturnToDefaultScale() {
  if (moveState != MoveState::Giant) return;
  observer->SetRidingState(false);
  Resize(kScale);
}

void MainVornPlayer::Resize(float scale) { RPCManager::Inst()->ChangePlayerSizeRPC(object.name, scale); }

void MainVornPlayer::StartPotion(float time, std::string_view icon) {
  if (hud) hud->SetBuffOn(Resources<Sprite>::Load(fmt::format("ItemThumbnail/Event/potion-{}", icon)));
  potionTimer.Stop();
  if (time >= 0) potionTimer = Start(PotionTimer(time));
}

Routine MainVornPlayer::PotionTimer(float time) {
  // Counted from the start, since a wait ends a little late and 180 of them would add up.
  const double start = Time::Now();
  // Waits in whole seconds, so a time of 2.5 ends after three; zero skips the loop and ends the
  // potion at once.
  for (float elapsed = 0; time > elapsed;) {
    co_await Seconds(static_cast<float>(start + ++elapsed - Time::Now()));
    if (hud) hud->SetBuffAmount(elapsed / time);
  }
  jumpValue = gravityIncreaseValue = 1;
  object.SetLocalScale(Vec3(kScale));
  // Must come before the state becomes Normal, or the RPC that restores the size would not be
  // sent.
  ReturnToDefaultScale();
  moveState = MoveState::Normal;
  if (hud) hud->SetBuffOff();
}

}  // namespace vorn
