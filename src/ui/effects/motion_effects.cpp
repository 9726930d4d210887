/*
 * Moves or hides interface elements over time. Slides and countdowns are routines started on
 * enabling, while the button fan advances a timer each frame until it settles.
 */
#include "ui/effects/motion_effects.h"

#include "core/yielder.h"
#include "platform/log/log.h"

namespace vorn {

Routine KeyFrameUI::Slide() {
  UiRect& rect = *object.Get<UiRect>();
  rect.SetAnchoredPosition(start);
  if (density <= 0) co_return;
  // With `density` 10, steps 1 to 10 go out and 11 to 20 come back, then 1 follows again. A single
  // slide stops after step 10, exactly at `end`.
  for (int step = 1; repeated || step <= density; step = step % (2 * density) + 1) {
    rect.SetAnchoredPosition(Lerp(start, end, PingPong(static_cast<float>(step) / static_cast<float>(density), 1)));
    co_await Yielder::Get(0.02f);
  }
}

void ClickUIAnimationController::OnCreate() {
  for (const Object* target : animationTargets) {
    const Vec3 point = targetingPoints.emplace_back(target->LocalPosition());
    Log::Info("({}, {}, {})", point.x, point.y, point.z);
  }
}

void ClickUIAnimationController::OnAnimation() {
  object.SetActive(true);
  timer = 0;
}

void ClickUIAnimationController::OnFrame() {
  constexpr float kPace = 3, kSettled = 1.1f;
  if (timer >= kSettled) return;
  timer += kPace * Time::Delta();
  for (size_t i = 0; i < targetingPoints.size(); ++i)
    animationTargets[i]->SetLocalPosition(targetingPoints[i] * Clamp01(timer));
}

void DisableOnActive::OnEnable() {
  Log::Info("\"{}\" is shown for a while", object.name);
  timer = std::max(timer, 0.0f);
  countdown = Restart(countdown, CountDown());
}

Routine DisableOnActive::CountDown() {
  co_await Yielder::Get(timer);
  object.SetActive(false);
}

}  // namespace vorn
