#pragma once

#include "player/look/customizer.h"

namespace vorn {

class DropDown;

/// Makes a line-up of avatars play any motion, turn round and change their clothes.
class AvatarParade : public Component {
 public:
  std::vector<Ref<Customizer>> avatars;
  /// One controller for each motion, named after it.
  std::vector<AnimatorControllerPtr> motions;
  Ref<DropDown> list;

  /// Degrees away from facing -z.
  void Turn(float degrees);
  /// Every modular body puts on its next alternatives.
  void ChangeClothes();

 private:
  void OnCreate() override;
  void Play(int motion);
};

}  // namespace vorn
