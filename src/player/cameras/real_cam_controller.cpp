/*
 * Moves a camera to a fixed offset from one shared target on the fixed step, and on each frame
 * looks for a newly pointed-at building to mark.
 */
#include "player/cameras/real_cam_controller.h"

#include "map/map_utility.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "player/control/main_vorn_player.h"
#include "voxel/voxel_object.h"

namespace vorn {

void RealCamController::FindTarget() {
  const Ref player = Object::FindOfType<MainVornPlayer>();
  Target = player ? &player->object : nullptr;
}

void RealCamController::UpdateMailBoxRaycast() {
  if (!pointer.Point(object.Get<Camera>()->ScreenPointToRay(Input::MousePosition()))) return;
  pointer.mailBox->object.SetPosition(MapUtility::GetBlockCenterPosition(pointer.targetVoxel->object.Position()));
}

void RealCamController::OnFixedStep() {
  if (!Target) return;
  object.SetPosition(Target->Position() + Offset);
  // Aimed after the move, since the direction depends on the new position.
  object.LookAt(Target->Position(), Target->Up());
}

}  // namespace vorn
