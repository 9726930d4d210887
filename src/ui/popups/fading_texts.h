#pragma once

#include <string>

#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "ui/validate.h"

// They fade on game time.
namespace vorn {

/// A magenta line that starts to fade as soon as it is written.
class FadeOutText : public Validate {
 public:
  Ref<Label> targetText;

  void SetText(std::string text, float time);
  void OnEdit(bool isApply) override;

 private:
  void OnCreate() override;

  RoutineHandle FadeOutEnumerator;
};

class PopupText : public Validate {
 public:
  Ref<Label> text;

  void OnEdit(bool isApply) override;
};

/// A notice that stays for `delayTime` seconds and fades over `fadeOutTime`. It uses the UI manager's one delayed call.
class ToastMessage : public Validate {
 public:
  Ref<UiGroup> canvasGroup;
  Ref<Label> text;
  float delayTime = 2;
  float fadeOutTime = 0.5f;

  /// `callback` runs once it has faded, unless another message has replaced it.
  void Show(std::string msg, Callback<> callback = {});
  void OnEdit(bool isApply) override;

 private:
  RoutineHandle FadeOutEnumerator;
};

}  // namespace vorn
