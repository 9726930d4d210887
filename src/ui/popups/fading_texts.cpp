/*
 * Fades a line of text or a whole toast by one routine, `FadeOut`, which hands a falling alpha to
 * the caller's function every frame. A new text restarts the line's fade. A toast first waits in
 * the UI manager's delayed call, which then starts its fade.
 */
#include "ui/popups/fading_texts.h"

#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr Color kMagenta{1, 0, 1, 1};
constexpr float kOneLineSize = 24, kSeveralLinesSize = 22;

Routine FadeOut(float seconds, std::function<void(float)> setAlpha, Callback<> done = {}) {
  // Zero seconds skip the loop, and with it the division, so the alpha drops to 0 at once.
  for (float elapsed = 0; elapsed <= seconds && seconds > 0; co_await NextFrame()) {
    elapsed += Time::Delta();
    setAlpha(Clamp01(1 - elapsed / seconds));
  }
  setAlpha(0);
  done();
}

}  // namespace

void FadeOutText::OnCreate() {
  if (targetText) targetText->color = kMagenta;
}

void FadeOutText::SetText(std::string text, float time) {
  targetText->text = std::move(text);
  FadeOutEnumerator = Restart(FadeOutEnumerator, FadeOut(time, [this](float alpha) { targetText->color.a = alpha; }));
}

void FadeOutText::OnEdit(bool isApply) {
  if (isApply) Bind(targetText, object.name);
}

void PopupText::OnEdit(bool isApply) {
  if (isApply) Bind(text, "Text");
}

void ToastMessage::Show(std::string msg, Callback<> callback) {
  text->fontSize = msg.find('\n') == std::string::npos ? kOneLineSize : kSeveralLinesSize;
  canvasGroup->alpha = 1;
  // A fade still running from the last toast would pull the alpha down again during the wait.
  FadeOutEnumerator.Stop();
  text->text = std::move(msg);
  object.SetActive(true);
  const auto fade = [this, callback] {
    FadeOutEnumerator = Start(FadeOut(fadeOutTime, [this](float alpha) { canvasGroup->alpha = alpha; }, callback));
  };
  UIManager::Inst()->DelayTimeCallFunc(delayTime, {*this, fade});
}

void ToastMessage::OnEdit(bool isApply) {
  if (!isApply) return;
  Bind(canvasGroup, "ToastMessage");
  Bind(text, "Text");
}

}  // namespace vorn
