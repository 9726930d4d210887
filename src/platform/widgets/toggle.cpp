/*
 * Flips a toggle, turns off the others of its group when it comes on, and eases its look towards
 * the new state.
 */
#include "platform/widgets/toggle.h"

namespace vorn {

void Toggle::Switch(bool on, bool tell) {
  if (std::exchange(isOn, on) == on) return;
  if (const ToggleGroup* group = object.GetInParents<ToggleGroup>(); group && on) {
    for (Toggle* other : group->object.GetAllInChildren<Toggle>(Hidden::Include)) {
      // A toggle inside a nested group has a different nearest group and is left alone.
      if (other && other != this && other->object.GetInParents<ToggleGroup>() == group) other->Switch(false, tell);
    }
  }
  if (tell) onValueChanged(on);
}

void Toggle::OnOperate() {
  const ToggleGroup* group = object.GetInParents<ToggleGroup>();
  // In a group without allowNone, operating the toggle that is on changes nothing.
  if (!isOn || !group || group->allowNone) SetOn(!isOn);
}

void Toggle::UpdateLook() {
  Control::UpdateLook();
  // It slides only while the player watches; a panel that opens shows it as it is.
  const bool watched = std::exchange(lastShownFrame, Time::FrameCount()) + 1 >= Time::FrameCount();
  shown = watched ? Ease(shown, isOn) : isOn;
  if (onLook) onLook->alpha = shown;
  if (offLook) offLook->alpha = 1 - shown;
  if (knob) knob->SetAnchors({SmoothStep(shown), 0.5f}, {SmoothStep(shown), 0.5f});
}

}  // namespace vorn
