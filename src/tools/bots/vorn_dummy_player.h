#pragma once

#include "core/update_manager.h"
#include "player/avatars/vorn_player.h"

namespace vorn {

/// An avatar that walks by itself: a new random direction every second at one unit a second, gravity, a jump of 1.5
/// units when "Jump" (Space) goes down on the ground, and, while the right mouse button is held, a turn to face its
/// walk. Ticked by UpdateManager while enabled. It takes no part in the room and sends nothing, so each client's copy
/// walks its own way and hears that client's own keys.
///
/// The avatar needs what VornPlayer needs (a character controller, an animator, a name tag, and MainPlayerLegacy in
/// the scene). It writes the animator's "MoveSpeed", "jumping", "Gravity" and "Air".
class VornDummyPlayer : public VornPlayer, public IUpdateable {
 public:
  void Tick() override;
  /// A new direction routine, for the caller to start.
  Routine ChangeMoveCoroutine();
  void RotationUpdate();
  void AnimationUpdate();

  /// Unit length or zero, and always flat.
  Vec3 Direction() const { return MoveDirection; }
  float VerticalSpeed() const { return velocity.y; }

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateManager::Register(this); }
  void OnDisable() override { UpdateManager::Unregister(this); }
  void ConnectToRoom() override {}

  Vec3 MoveDirection{0};
  /// Only y changes: the vertical speed, in units a second.
  Vec3 velocity{0};
  float jumpheight = 1.5f;
};

}  // namespace vorn
