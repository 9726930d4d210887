/*
 * Sets up the local avatar when it is created and gives the derived controllers their shared
 * steering, jump and gesture helpers. A derived OnCreate has to call this one, because it fills
 * `observer`, which Steer uses unchecked. The HUD and the map may be absent, so they are tested
 * before use here.
 */
#include "player/control/my_vorn_player.h"

#include "map/map_loader.h"
#include "platform/physics/physics.h"
#include "player/cameras/smooth_camera_controller.h"
#include "player/cameras/third_person_camera.h"
#include "player/control/touch_input_script.h"
#include "player/look/customizer.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {

void MyVornPlayer::OnCreate() {
  VornPlayer::OnCreate();
  object.name = SignedInName();
  object.tag = LocalAvatar::kTag;
  // The layer is captured before the search because the search may change the avatar's own. Parts
  // on other layers keep theirs.
  object.Search(
      [avatarLayer = object.Layer()](Object& part) {
        if (part.Layer() == avatarLayer) part.SetLayer(Layers::Number(kLayer));
        return false;
      },
      Hidden::Include);
  touchHandler = TouchInputScript::Inst();
  hud = UIManager::InstIfAny();
  map = MapLoader::InstIfAny();
  MainPlayerLegacy::Inst()->SetMainPlayer(object);

  const Ref rig = Object::Find(SmoothCameraController::kRig, Hidden::Include);
  SmoothCameraController::SetPostion(*rig, object.Position());
  SetMainPlayerComponent(*rig->GetInChildren<ThirdPersonCamera>(Hidden::Include));
}

void MyVornPlayer::OnFrame() {
  if (!lockMove) UpdateSections();
}

void MyVornPlayer::SetMainPlayerComponent(ThirdPersonCamera& tpc) {
  observer = tpc;
  SmoothCameraController::SetTarget(object);
}

void MyVornPlayer::UpdateSections() {
  if (map) map->UpdateSections(object.Position());
}

void MyVornPlayer::OnFPSMode() {
  customizer->OnRender();
  nameLabelObject->SetActive(true);
}

void MyVornPlayer::OffFPSMode() {
  customizer->OffRender();
  nameLabelObject->SetActive(false);
}

bool MyVornPlayer::IsMovable() const { return !hud || hud->IsMovable(); }

Vec2 MyVornPlayer::Stick() const {
  return touchHandler && touchHandler->MoveJoystick ? touchHandler->MoveJoystick->Direction() : Vec2();
}

void MyVornPlayer::Steer(float speed) {
  constexpr float kTurnShare = 0.1f;
  const Vec2 stick = Stick();
  const Vec3 wanted = observer->object.Forward() * stick.y + observer->object.Right() * stick.x;
  // Flattening before normalizing keeps the camera's pitch out of the speed. The stick's strength
  // drops out too: pushed 0.3 or fully, it gives the same `speed`.
  const Vec3 direction = Normalized(wanted * Vec3(1, 0, 1));
  moveDirection = direction * speed;
  if (moveDirection != Vec3()) {
    object.SetRotation(LookRotation(moveDirection));
  } else if (direction != Vec3()) {
    // Reached when `speed` is zero but the stick is pushed: the avatar turns on the spot, a tenth
    // of the remaining angle per call, so 90 degrees off becomes 81.
    object.SetRotation(Slerp(object.Rotation(), LookRotation(direction), kTurnShare));
  }
}

// From v * v = 2 * g * h. Gravity's y is negative, hence the minus; -10 and a height of 1.25 would
// give the root of 25, which is 5. A negative height has no real result.
float MyVornPlayer::TakeOffSpeed(float height) { return std::sqrt(-2 * height * Physics::kGravity.y); }

void MyVornPlayer::Perform(NameHash trigger, NameHash parameter, int value) {
  if (RideState) return;
  animator->SetTrigger(trigger);
  animator->SetInteger(parameter, value);
}

}  // namespace vorn
