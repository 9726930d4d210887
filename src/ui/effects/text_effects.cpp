/*
 * Animates labels with routines: one component swings a text's alpha or cycles dots behind it, the
 * other shows a word at a point and then fades it out. Each start first stops the routines already
 * running on its component, so no older run goes on beside the new one.
 */
#include "ui/effects/text_effects.h"

#include "core/yielder.h"
#include "ui/effects/alpha.h"

namespace vorn {

void TextTwinkleEffect::Initialize() {
  StopAllRoutines();
  if (alphaEfx) {
    if (glm::length(color.ToVec4()) < 1e-5f) color = text->color;
    Start(Blink());
  }
  if (loadingEfx) {
    // Once filled it is kept, so a later start does not take the dots left on the label for text.
    if (str.empty()) str = text->text;
    Start(Dots());
  }
}

Routine TextTwinkleEffect::Blink() {
  constexpr float kFaintest = 0.3f;
  constexpr int kStepsEachWay = 14;
  // Step 7 gives alpha 0.65, step 14 gives 1, and after step 27 it is 0 again: one blink in 1.4
  // seconds.
  for (int step = 0;; step = (step + 1) % (2 * kStepsEachWay)) {
    color.a = Lerp(kFaintest, 1.0f, PingPong(static_cast<float>(step) / kStepsEachWay, 1));
    text->color = color;
    co_await Yielder::Get(0.05f);
  }
}

Routine TextTwinkleEffect::Dots() {
  for (size_t dots = 1;; dots = dots % 3 + 1) {
    text->text = str + std::string(dots, '.');
    co_await Yielder::Get(0.3f);
  }
}

void AlertMessage::SetPosition(float x, float y) {
  object.SetPosition({std::max(x, object.Get<UiRect>()->Size().x), y, 0});
  StopAllRoutines();
  Start(Fade());
}

void AlertMessage::SetPosition(Vec3 position, std::string word) {
  SetPosition(position);
  alertWord->text = std::move(word);
}

Routine AlertMessage::Fade() {
  const Ref<Graphic> both[] = {object.Get<Picture>(), alertWord};
  SetAlpha(both, 1);
  for (float time = Time::Delta(); time < 1; time += Time::Delta()) co_await NextFrame();
  for (float alpha = 1; alpha > 0; co_await NextFrame()) SetAlpha(both, Clamp01(alpha -= Time::Delta()));
}

}  // namespace vorn
