/*
 * Treats the local pose as the source and works out the world pose only when it is asked for. A
 * change marks the object and those below as stale, and WorldMatrix later rebuilds matrix and
 * rotation together, parents first. The world-space setters convert into the parent's space and
 * end in SetLocalPose.
 */
#include "platform/scene/component.h"

namespace vorn {

void Object::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  if (position == localPosition && rotation == localRotation && scale == localScale) return;
  localPosition = position;
  localRotation = rotation;
  localScale = scale;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation != localRotation) SetLocalPose(localPosition, glm::normalize(rotation), localScale);
}

// A stale object ends the walk because everything below it is stale already. Several moves with no
// read in between therefore report Pose once.
void Object::MarkMoved() {
  if (std::exchange(worldStale, true)) return;
  for (Object* child : children) child->MarkMoved();
  Tell(ObjectChange::Pose);
}

const Mat4& Object::WorldMatrix() const {
  if (worldStale) {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
      worldMatrix = parent->WorldMatrix() * worldMatrix;
      worldRotation = parent->worldRotation * worldRotation;
    }
    worldStale = false;
  }
  return worldMatrix;
}

Quat Object::Rotation() const {
  WorldMatrix();
  return worldRotation;
}

// Measuring along the rotation's axes keeps the sign: a mirrored axis gives -2, where the column's
// length would give 2.
Vec3 Object::WorldScale() const {
  if (!parent) return localScale;
  const glm::mat3 axes = glm::mat3_cast(Rotation());
  const glm::mat3 scaled(WorldMatrix());
  return {glm::dot(axes[0], scaled[0]), glm::dot(axes[1], scaled[1]), glm::dot(axes[2], scaled[2])};
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(WorldMatrix());
  // A parent scaled to zero on an axis has no inverse, so every point maps to its origin.
  return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * (worldPoint - Position());
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * glm::normalize(rotation) : rotation);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Object::LookAt(Vec3 point, Vec3 up) {
  if (const Vec3 direction = Normalized(point - Position()); direction != Vec3()) {
    SetRotation(LookRotation(direction, up));
  }
}

}  // namespace vorn
