#pragma once

#include "player/control/main_vorn_player.h"

namespace vorn {

/// The personal world's own controller of the local avatar. It walks, jumps, drinks potions and is forced about as the
/// city's does, with the same figures; it has no rides, seats or section updates, counts no mission for a jump, and
/// plays the gesture menu's gestures, emotions and poses.
class MyworldVornPlayer : public MainVornPlayer {
 public:
  void SetAnimation(NameHash hash, float value) { animator->SetFloat(hash, value); }
  void SetAnimation(NameHash hash, bool value) { animator->SetBool(hash, value); }
  /// Fires the trigger.
  void SetAnimation(NameHash hash) { animator->SetTrigger(hash); }
  /// Not while riding. The menu passes its button's index plus 1.
  void SetEmotionValue(int value);
  void SetPoseValue(int value);
  void ResetEmotionValue() { animator->SetInteger("Gesture", 0); }
  /// Ends a dance tune too.
  void RemoveGestureObject() override;

 protected:
  void OnCreate() override;
  void KeyUpdateMobile() override { moveDirection = {}; }
  void ReportJump() override {}
};

}  // namespace vorn
