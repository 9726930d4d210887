#pragma once

#include "player/avatars/vorn_player.h"

namespace vorn {

class Joystick;
class MapLoader;
class ThirdPersonCamera;
class TouchInputScript;
class UIManager;

/// Base of every controller of the local avatar: registers it, gives it the camera, and streams the map round it.
class MyVornPlayer : public VornPlayer {
 public:
  static constexpr const char* kLayer = "Player";

  /// Its forward and right are the joystick's.
  Ref<ThirdPersonCamera> observer;
  /// Refuses forced moves and chairs, keeps a seated avatar seated and stops the streaming. It does not stop walking.
  bool lockMove = false;

  void LockMove() { lockMove = true; }
  void UnlockMove() { lockMove = false; }
  /// Also makes the camera rig follow this avatar.
  void SetMainPlayerComponent(ThirdPersonCamera& tpc);
  void UpdateSections();
  /// These show and hide the body and the name tag.
  void OnFPSMode();
  void OffFPSMode();

  void SetAnimation(NameHash trigger) { animator->SetTrigger(trigger); }
  void SetAnimation(NameHash parameter, bool value) { animator->SetBool(parameter, value); }
  void SetAnimation(NameHash parameter, float value) { animator->SetFloat(parameter, value); }
  /// These two do nothing while riding.
  void SetEmotionValue(int value) { Perform("GestureTrigger", "Gesture", value); }
  void SetPoseValue(int value) { Perform("PoseTrigger", "Pose", value); }
  void ResetEmotionValue() { animator->SetInteger("Gesture", 0); }

 protected:
  void OnCreate() override;
  void OnFrame() override;

  /// Whether the HUD is in its play state. A scene without a HUD always is.
  bool IsMovable() const;
  /// Zero without a joystick.
  Vec2 Stick() const;
  /// Sets `moveDirection` from the joystick as the camera sees it, and turns the avatar that way.
  void Steer(float speed);
  /// The upward speed that reaches this height under plain gravity.
  static float TakeOffSpeed(float height);

  Ref<TouchInputScript> touchHandler;
  Ref<UIManager> hud;

 private:
  void Perform(NameHash trigger, NameHash parameter, int value);

  Ref<MapLoader> map;
};

}  // namespace vorn
