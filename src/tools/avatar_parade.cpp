/*
 * Drives a group of avatars together from a drop-down list and script commands. The list's options
 * are filled in the order of `motions`, so an option's index is also the index of its controller.
 */
#include "tools/avatar_parade.h"

#include "platform/widgets/drop_down.h"

namespace vorn {

void AvatarParade::OnCreate() {
  for (const AnimatorControllerPtr& motion : motions) list->options.push_back(motion->name);
  list->onValueChanged.Connect(*this, &AvatarParade::Play);
  Turn(0);
  AddCommand("Turn", &AvatarParade::Turn);
  AddCommand("Play", [this](const std::string& name) {
    const auto found = std::ranges::find(list->options, name);
    if (found == list->options.end()) throw std::invalid_argument("there is no such motion");
    list->SetValue(static_cast<int>(found - list->options.begin()));
  });
}

void AvatarParade::Play(int motion) {
  for (Customizer* avatar : avatars) avatar->object.Get<Animator>()->SetController(motions[motion]);
}

void AvatarParade::Turn(float degrees) {
  // Zero degrees gives a yaw of 180, and 90 gives a yaw of 90.
  for (Customizer* avatar : avatars) avatar->object.SetLocalEuler(kUp * (180 - degrees));
}

void AvatarParade::ChangeClothes() {
  for (Customizer* avatar : avatars) {
    for (int number = 0; number < kPartCount; ++number) {
      const auto slot = static_cast<Parts>(number);
      const int next = avatar->GetCurPartIdx(slot) + 1;
      // A slot with no part at the next index goes back to its part 0.
      avatar->SetPart(slot, avatar->GetPart(slot, next) ? next : 0);
    }
  }
}

}  // namespace vorn
