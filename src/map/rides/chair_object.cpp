/*
 * Works out where a sitter goes from offsets along the seat's axes. A prop's offsets grow with its
 * scale, and a moving seat also starts a routine that carries the avatar along.
 */
#include "map/rides/chair_object.h"

#include "core/local_avatar.h"

namespace vorn {

Vec3 ChairObject::GetRidePos() { return SeatPoint(pos.x, pos.y, pos.z); }

Vec3 ChairObject::SeatPoint(float forward, float up, float right) const {
  return object.Position() + object.Forward() * forward + kUp * up + object.Right() * right;
}

void ChairObjectProp::OnStart() {
  if (object.LocalScale().x < clampSize.x || object.WorldScale().x > clampSize.y) Remove();
}

Vec3 ChairObjectProp::GetRidePos() {
  // How far the scale lies between the limits: with 0.5 to 1, a scale of 0.75 gives 0.5, halfway
  // from pos to maxPos.
  const float size = (object.WorldScale().x - clampSize.x) / (clampSize.y - clampSize.x);
  const Vec3 offset = pos + (maxPos - pos) * size;
  return SeatPoint(offset.z, offset.y, offset.x);
}

Vec3 DynamicChairObject::GetRidePos() {
  player = LocalAvatar::object;
  // Asking again replaces the running routine; two of them would move the avatar twice.
  StopAllRoutines();
  Start(Follow());
  return ChairObject::GetRidePos();
}

Routine DynamicChairObject::Follow() {
  for (;;) {
    // The pose is taken before the wait and compared after it, so the avatar gets just the seat's
    // movement in between and keeps its own offset.
    const Vec3 position = object.Position(), angles = object.EulerAngles();
    co_await EndOfFrame();
    const Sitter* sitter = player ? player->As<Sitter>() : nullptr;
    if (!sitter || !sitter->IsSitting()) break;
    player->Move(object.Position() - position);
    player->SetEulerAngles(player->EulerAngles() + object.EulerAngles() - angles);
  }
  player = nullptr;
}

}  // namespace vorn
