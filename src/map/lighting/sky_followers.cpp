/*
 * Moves two sky objects each frame: the weather follows the avatar taken at the last spawn signal,
 * and the dome follows its pivot.
 */
#include "map/lighting/sky_followers.h"

#include "core/local_avatar.h"

namespace vorn {

void WeatherEffect::OnCreate() { LocalAvatar::onSpawned.Connect(*this, &WeatherEffect::SetTarget); }

void WeatherEffect::SetTarget() { player = LocalAvatar::object; }

void WeatherEffect::OnFrame() {
  if (player) object.SetPosition(player->Position() + kUp * kHeight);
}

void EnviromentController::OnCreate() {
  AddCommand("onClouds", &EnviromentController::onClouds);
  AddCommand("offClouds", &EnviromentController::offClouds);
  AddCommand("onDoom", &EnviromentController::onDoom);
  AddCommand("offDoom", &EnviromentController::offDoom);
}

void EnviromentController::OnFrame() {
  // Drops the height: a pivot at (12, 8, 30) puts the dome at (12, 0, 30).
  if (PivotTransform) object.SetPosition(PivotTransform->Position() * Vec3(1, 0, 1));
}

}  // namespace vorn
