#pragma once

#include <array>
#include <string_view>

#include "core/sound_manager.h"
#include "platform/widgets/button.h"
#include "ui/validate.h"

namespace vorn {

/// Run or walk, which lasts for the visit, and shadows, music and effects, which are stored.
class OptionMenu : public Validate {
 public:
  static constexpr float kRunSpeed = 2, kWalkSpeed = 0.9f;

  struct Look {
    Color32 fill, outline, text;
  };

  Ref<UiRect> rtOptionMenu;
  Ref<Button> buttonRunning, buttonWalk;
  /// Shown while that pace is chosen, and while it is not.
  std::array<Ref<Object>, 2> iconRunning, iconWalking;
  Ref<Button> buttonShadowOn, buttonShadowOff;
  Ref<Button> buttonSoundBGM, buttonSoundEffect;
  Ref<Label> textSoundBGM, textSoundEffect;
  Ref<Button> closeButton;
  Look selected{{253, 165, 143}, {245, 91, 89}, {255, 255, 255}};
  Look normal{{249, 249, 249}, {204, 204, 204}, {21, 21, 21}};

  /// Applies the stored options, and stores the defaults where there are none. The panel may be hidden.
  void OnOption();
  /// Shows the current choices.
  void OnInit();
  void SetShadow(bool on);
  void SetButtonHighlightState(Button& button, bool chosen) const;
  void SetSoundMode(Button& button, bool chosen) const { SetButtonHighlightState(button, chosen); }
  /// For a window size from 0 to 2.
  static std::string_view GetResolutionText(int value);
  void OnEdit(bool isApply) override;

 private:
  void OnCreate() override;
  void OnEnable() override { OnInit(); }
  void ChoosePace(bool running);
  void ChooseShadows(bool on);
  void FlipSound(bool SoundSwitches::* which);
  void ShowPace() const;
  void ShowShadows() const;
  void ShowSound(bool bothLanguages = false) const;
};

}  // namespace vorn
