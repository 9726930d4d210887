/*
 * Passes changes of a collider's shape, pose and liveness to PhysicsWorld, which marks them and
 * applies them at its next query or step.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace vorn {

void Collider::SetTrigger(bool isTrigger) {
  trigger = isTrigger;
  Reshape();
}

void Collider::SetCenter(Vec3 localCenter) {
  center = localCenter;
  Reshape();
}

Bounds Collider::WorldBounds() { return PhysicsWorld::Get().BoundsOf(*this); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void Collider::OnObjectChanged(ObjectChange change) {
  // No reshape is asked for, because Sync compares the scale itself.
  if (change == ObjectChange::Pose) PhysicsWorld::Get().Invalidate(*this, false);
}

void Collider::Reshape() { PhysicsWorld::Get().Invalidate(*this, true); }

float CapsuleCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(object.WorldScale());
  return radius * std::max(scale.x, scale.z);
}

float CapsuleCollider::WorldHeight() const {
  // With radius 0.5, height 2 and scale (3, 1, 1), the radius becomes 1.5 and the height 3.
  return std::max(height * std::abs(object.WorldScale().y), 2 * WorldRadius());
}

}  // namespace vorn
