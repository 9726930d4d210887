#pragma once

#include "platform/physics/collider.h"

namespace vorn {

/// An upright capsule that goes where it is told, as far as the solid colliders let it: it slides along walls and
/// climbs kerbs, at any speed. It has no gravity of its own, and writing the object's position teleports it.
class CharacterController : public CapsuleCollider {
 public:
  using CapsuleCollider::CapsuleCollider;

  float stepOffset = 0.3f;  ///< The highest kerb, before the object's scale.
  float slopeLimit = 45;
  LayerMask blockedBy = Layers::kAll;
  /// Raised after a move for each thing that was in the way.
  Signal<const Contact&> onHit;

  /// Along the world's axes. Does nothing unless live.
  void Move(Vec3 motion);
  /// Whether the last move ended on the ground.
  bool IsGrounded() const { return grounded; }
  /// What the last move really covered, per second.
  Vec3 Velocity() const { return velocity; }

 private:
  bool grounded = false;
  Vec3 velocity;
};

}  // namespace vorn
