/*
 * Adjusts the inherited controller for the personal world, with gestures and poses that are
 * refused while riding and a cleanup that also brings the background music back.
 */
#include "player/control/myworld_vorn_player.h"

#include "ui/ui_manager.h"

namespace vorn {

void MyworldVornPlayer::OnCreate() {
  MainVornPlayer::OnCreate();
  if (animator) animator->speed = 1;
}

void MyworldVornPlayer::SetEmotionValue(int value) {
  if (RideState) return;
  animator->SetTrigger("GestureTrigger");
  animator->SetInteger("Gesture", value);
}

void MyworldVornPlayer::SetPoseValue(int value) {
  if (RideState) return;
  animator->SetTrigger("PoseTrigger");
  animator->SetInteger("Pose", value);
}

void MyworldVornPlayer::RemoveGestureObject() {
  if (gestureObject) gestureObject->Destroy();
  // Cleared so that a repeated call destroys nothing twice; the music is still restored each time.
  gestureObject = nullptr;
  if (const Ref hud = UIManager::InstIfAny()) hud->RestoreBGM();
}

}  // namespace vorn
