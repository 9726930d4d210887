#pragma once

#include "core/singleton.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// While shown, makes a text blink, or puts one to three dots after it.
class TextTwinkleEffect : public Component {
 public:
  Ref<Label> text;
  bool alphaEfx = false;
  bool loadingEfx = false;
  /// What the dots follow; if empty, the text as it is when shown.
  std::string str;
  /// Of the blink; if clear, the text's own.
  Color color = kClear;

  void Initialize();

 private:
  void OnEnable() override { Initialize(); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Blink();
  Routine Dots();
};

/// A word on its object's picture, which shows for a second where it is put and fades over another.
class AlertMessage : public Manager<AlertMessage> {
 public:
  Ref<Label> alertWord;

  /// In screen pixels; x is at least its own width.
  void SetPosition(float x, float y);
  void SetPosition(Vec3 position) { SetPosition(position.x, position.y); }
  void SetPosition(Vec3 position, std::string word);

 private:
  Routine Fade();
};

}  // namespace vorn
