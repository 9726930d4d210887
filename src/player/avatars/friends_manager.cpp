/*
 * Keeps user ids in memory for logging, and turns a left click into a ray from the main camera
 * that logs the other avatar it hits.
 */
#include "player/avatars/friends_manager.h"

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "player/avatars/other_vorn_player.h"
#include "player/cameras/camera_state_controller.h"

namespace vorn {

void FriendsManager::printAlluser() {
  for (const std::string& id : AllUserIds) Log::Info("{}", id);
}

void FriendsManager::RayCastPlayer(const Ray& ray) {
  constexpr float kReach = 50;
  // Other layers are masked out, so objects on them do not block the ray.
  const auto hit = Physics::Raycast(ray, kReach, Layers::Mask(OtherVornPlayer::kLayer));
  if (hit && hit->collider->object.tag == OtherVornPlayer::kTag) Log::Info("{}", hit->collider->object.name);
}

void FriendsManager::DisposeIO() {
  if (!Input::Pressed(MouseButton::Left)) return;
  RayCastPlayer(CameraStateController::Inst()->main->GetCamera()->ScreenPointToRay(Input::MousePosition()));
}

}  // namespace vorn
