#pragma once

#include "player/control/my_vorn_player.h"

namespace vorn {

/// A simpler controller than MainVornPlayer: it walks, and jumps once from the ground when the HUD's jump flag is up.
class MobileVornPlayer : public MyVornPlayer {
 public:
  static constexpr const char* kController = "Animation/PlayerAnimController(Mobile)";

  /// Only y is used.
  Vec3 velocity;
  float speed = 2;
  float jumpheight = 1.5f;

  void SetMovementSpeed(float newSpeed) { speed = newSpeed; }
  void AnimationUpdate(bool isInAir) { animator->SetBool("Air", isInAir); }

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace vorn
