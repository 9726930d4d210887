/*
 * Turns two axis values into one frame's step by letting a single direction command fill a zero
 * vector. Only their signs count, so 0.2 moves as fast as 1.
 */
#include "player/control/movement.h"

#include "platform/log/log.h"

namespace vorn {

void CharacterMove::Move(VornPlayer&, const Joystick&) const { Log::Info("Mobile Move"); }

void Movement::UpdateMove(Object& root, const Object& obj, float horizon, float vertical) const {
  Vec3 direction;
  if (vertical > 0) {
    _forward.UpdateMove(obj, direction);
  } else if (vertical < 0) {
    _backward.UpdateMove(obj, direction);
  } else if (horizon > 0) {
    _right.UpdateMove(obj, direction);
  } else if (horizon < 0) {
    _left.UpdateMove(obj, direction);
  }
  if (glm::length(root.Position()) >= MovementBorder) return;
  // Flattened after normalizing, so pitch costs speed: an `obj` tilted by 60 degrees moves `root`
  // forward at half of `speed`.
  root.Move(Normalized(direction) * Vec3(1, 0, 1) * Time::Delta() * speed);
}

}  // namespace vorn
