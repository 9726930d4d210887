/*
 * Plays any combination of four opening effects, chosen by the bits of `efx`. Open hides the
 * element until the end of the frame, then starts one Play routine per chosen effect. Play sets
 * the starting state, adds the legs' steps and resets to the final state; OnDisable does that
 * reset early when the element is hidden midway.
 */
#include "ui/effects/pop_up_effect.h"

#include "core/yielder.h"
#include "ui/effects/alpha.h"

namespace vorn {

void PopUpEffect::OnCreate() {
  if (!autoMatch) return;
  // The fade ends at alpha 1, which would spoil what is meant to be seen through.
  graphics = object.GetAllInChildren<Graphic>(Hidden::Include);
  std::erase_if(graphics, [](Graphic* graphic) { return graphic->color.a < 1; });
}

Routine PopUpEffect::Open() {
  // The legs overshoot and come back to rest: SizeUp goes 0.7 + 0.5 - 0.2 = 1, Fold 0 + 1.25 -
  // 0.25 = 1, and Rotate 35 - 50 + 15 = 0 degrees.
  static const std::pair<Efx, std::vector<Leg>> kEffects[] = {{SizeUp, {{5, 0.1f}, {5, -0.04f}}},
                                                              {AlphaFade, {{10, 0.1f}}},
                                                              {Fold, {{5, 0.25f}, {5, -0.05f}}},
                                                              {Rotate, {{5, 7}, {10, -5}, {5, 3}}}};
  // Unseen until the first step, or the element would flash up at full size for one frame.
  const Vec3 scale = object.LocalScale();
  if (efx != 0) object.SetLocalScale({});
  // Kept in a member so that OnDisable can restore the scale if the element is hidden before this
  // routine resumes.
  hiddenScale = scale;
  co_await Yielder::EndOfFrame();
  object.SetLocalScale(*std::exchange(hiddenScale, std::nullopt));
  for (const auto& [effect, legs] : kEffects) {
    if (efx & effect) Start(Play(effect, legs));
  }
}

Routine PopUpEffect::Play(Efx effect, std::vector<Leg> legs) {
  const float stepSeconds = speed == Speed::Slow ? 0.04f : speed == Speed::Fast ? 0.02f : 0.03f;
  Begin(effect);
  for (const Leg& leg : legs) {
    for (int i = 0; i < leg.steps; ++i) {
      Change(effect, leg.change);
      co_await Yielder::Get(stepSeconds);
    }
  }
  // Sets the exact end values, clearing the rounding that the repeated additions leave.
  Reset(effect);
}

void PopUpEffect::Begin(Efx effect) {
  constexpr float kStartSize = 0.7f;
  begun |= effect;
  switch (effect) {
    case SizeUp: return object.SetLocalScale(object.LocalScale() * kStartSize);
    case AlphaFade: return SetAlpha(graphics, alpha = 0);
    case Fold: return object.SetLocalScale(object.LocalScale() * Vec3(0, 1, 1));
    case Rotate: return object.SetRotation({});
  }
}

void PopUpEffect::Change(Efx effect, float amount) {
  switch (effect) {
    case SizeUp: return object.SetLocalScale(object.LocalScale() + amount);
    case AlphaFade: return SetAlpha(graphics, Clamp01(alpha += amount));
    case Fold: return object.SetLocalScale(object.LocalScale() + kRight * amount);
    case Rotate: return object.SetEulerAngles(object.EulerAngles() + kForward * amount);
  }
}

void PopUpEffect::Reset(Efx effect) {
  if (effect == AlphaFade) return SetAlpha(graphics, 1);
  if (effect == Rotate) return object.SetRotation({});
  object.SetLocalScale(Vec3(1));
}

void PopUpEffect::OnDisable() {
  // Stopped first, so no later step can disturb the values restored below.
  StopAllRoutines();
  if (hiddenScale) object.SetLocalScale(*std::exchange(hiddenScale, std::nullopt));
  for (const Efx effect : {SizeUp, AlphaFade, Fold, Rotate}) {
    // Only effects that have begun are reset; resetting Rotate for a plain fade, for example,
    // would wipe out the element's own rotation.
    if (begun & effect) Reset(effect);
  }
  begun = 0;
}

}  // namespace vorn
