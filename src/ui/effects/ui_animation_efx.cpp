/*
 * Plays up to four tweens at once, one routine for each flag set in the mask. Play sets the
 * starting state and starts the routines; each feeds its curve's value to Apply, which writes it
 * as alpha or as a point between start and end.
 */
#include "ui/effects/ui_animation_efx.h"

#include "core/yielder.h"
#include "platform/log/log.h"
#include "ui/effects/alpha.h"

namespace vorn {

void UIAnimationEfx::OnEnable() {
  if (autoPlay) Play();
}

void UIAnimationEfx::Play() {
  Stop();
  for (const Efx effect : {Alpha, Scale, Position, Rotation}) {
    if (!(efx & effect)) continue;
    // Run waits for the end of the frame, so the first state is set here. The three transforms
    // begin at `start`, whatever their curve says at 0.
    Apply(effect, effect == Alpha ? alphaFade.curve.Evaluate(0) : 0);
    Start(Run(effect));
  }
}

void UIAnimationEfx::AutoSetUp() {
  graphics = object.GetAllInChildren<Graphic>(Hidden::Include);
  Log::Info("AutoSetUp");
}

const UIAnimationEfx::Tween& UIAnimationEfx::TweenOf(Efx effect) const {
  // Takes a single flag, not a mask: whatever is not one of the first three gives rotation.
  return effect == Alpha ? alphaFade : effect == Scale ? scale : effect == Position ? position : rotation;
}

void UIAnimationEfx::Apply(Efx effect, float value) {
  const Vec3 between = Lerp(TweenOf(effect).start, TweenOf(effect).end, value);
  switch (effect) {
    case Alpha: return SetAlpha(graphics, value);
    case Scale: return object.SetLocalScale(between);
    case Position: return object.SetLocalPosition(between);
    case Rotation: return object.SetLocalEuler(between);
  }
}

Routine UIAnimationEfx::Run(Efx effect) {
  const Tween& tween = TweenOf(effect);
  co_await Yielder::EndOfFrame();
  while (true) {
    for (float timer = 0; timer < tween.curve.EndTime(); co_await NextFrame()) {
      // At intensity 2 a curve that ends at 1 is played in half a second; the last step may read
      // it past its end.
      timer += Time::Delta() * tween.intensity;
      Apply(effect, tween.curve.Evaluate(timer));
    }
    if (!tween.loop) co_return;
    co_await Yielder::Get(tween.loopDelay);
  }
}

}  // namespace vorn
