#pragma once

#include <memory>

#include "platform/math/shapes.h"
#include "platform/render/assets.h"
#include "platform/scene/component.h"

namespace vorn {

class Collider;
struct ColliderProxy;

/// A touch between two solid things.
struct Contact {
  Ref<Collider> collider;  ///< The other one.
  Vec3 point;
  Vec3 normal;  ///< Pointing away from the other one.
};

/// Hears what the colliders of its object meet. The signals are raised in the fixed step, for disabled owners too.
///
///     object.GetOrAdd<Contacts>().onTriggerEnter.Connect(*this, &Door::Open);
class Contacts : public Component {
 public:
  /// Raised on both sides when a trigger and another collider begin or cease to overlap, however either was moved.
  /// Scenery that has never moved, and has no rigid body, does not set off a trigger that has not moved either.
  /// Hiding or destroying one side raises no exit.
  Signal<Collider&> onTriggerEnter, onTriggerStay, onTriggerExit;
  /// A rigid body began to touch something.
  Signal<const Contact&> onCollisionEnter;
};

/// A shape at its object's pose and scale. While it is live, rays and movers meet it.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger; }
  /// A trigger stops nothing, and reports through Contacts.
  void SetTrigger(bool isTrigger);
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 localCenter);
  /// Empty unless live.
  Bounds WorldBounds();

 protected:
  Collider();
  void OnEnable() override;
  void OnDisable() override;
  void OnObjectChanged(ObjectChange change) override;
  void Reshape();

 private:
  friend class PhysicsWorld;
  friend struct ColliderProxy;

  std::unique_ptr<ColliderProxy> proxy;
  Vec3 center;
  bool trigger = false;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = {}) : size(boxSize) { SetCenter(boxCenter); }

  Vec3 Size() const { return size; }
  void SetSize(Vec3 boxSize) { size = boxSize, Reshape(); }

 private:
  Vec3 size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f) : radius(sphereRadius) {}

  float Radius() const { return radius; }
  void SetRadius(float sphereRadius) { radius = sphereRadius, Reshape(); }

 private:
  float radius;
};

/// Stands along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2, Vec3 capsuleCenter = {})
      : radius(capsuleRadius), height(capsuleHeight) {
    SetCenter(capsuleCenter);
  }

  float Radius() const { return radius; }
  float Height() const { return height; }
  void SetDimensions(float capsuleRadius, float capsuleHeight) {
    radius = capsuleRadius, height = capsuleHeight, Reshape();
  }
  /// The two under the object's scale.
  float WorldRadius() const;
  float WorldHeight() const;

 private:
  float radius;
  float height;
};

/// The triangles of a mesh; set it again after changing its data. Colliders of the same mesh share one search tree,
/// which is built when something first comes near.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr source = {}) : mesh(std::move(source)) {}

  const MeshPtr& GetMesh() const { return mesh; }
  void SetMesh(MeshPtr source) { mesh = std::move(source), Reshape(); }

 private:
  MeshPtr mesh;
};

}  // namespace vorn
