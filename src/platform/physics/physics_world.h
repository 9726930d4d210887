#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/physics.h"

// Inside of the physics layer: the one place that talks to the collision library.
namespace vorn {

class RigidBody;

/// Which colliders a query looks at.
struct ColliderFilter {
  LayerMask layers = Layers::kAll;
  Triggers triggers = Triggers::Ignore;
  /// Its colliders, and those below it, are passed over.
  const Object* except = nullptr;
  bool onlyTriggers = false;
  /// Only colliders that have moved since they were placed, or are of a kind that does.
  bool onlyMovers = false;
};

/// An upright capsule in the world.
struct Capsule {
  Vec3 center;
  float radius = 0;
  float height = 0;
};

struct Overlap : Contact {
  float depth = 0;
};

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// The collider's pose or shape is stale, and is brought up to date before the next query.
  void Invalidate(Collider& collider, bool reshape);
  Bounds BoundsOf(Collider& collider);

  std::vector<RayHit> Raycast(const Ray& ray, float maxDistance, const ColliderFilter& filter, bool nearestOnly);
  /// The first surface that the capsule moves against.
  std::optional<RayHit> Sweep(const Capsule& capsule, Vec3 direction, float distance, const ColliderFilter& filter);
  /// The deepest point of each collider that reaches into the shape.
  std::vector<Overlap> Overlaps(const Capsule& capsule, const ColliderFilter& filter);
  std::vector<Overlap> Overlaps(Vec3 center, Vec3 halfSize, Quat rotation, const ColliderFilter& filter);
  std::vector<Overlap> Overlaps(Collider& collider, const ColliderFilter& filter);
  /// The same into `found`, which is cleared and keeps its memory: a query allocates nothing once it has grown.
  void Overlaps(const Capsule& capsule, const ColliderFilter& filter, std::vector<Overlap>& found);
  void Overlaps(Collider& collider, const ColliderFilter& filter, std::vector<Overlap>& found);

  /// Physics::SolidTriangles, with any filter.
  std::vector<Vec3> Triangles(const Bounds& box, const ColliderFilter& filter);

  /// Moves the bodies by one fixed step. Returns each touch twice, once for either side.
  std::vector<std::pair<Ref<Collider>, Contact>> Simulate(std::span<const Ref<RigidBody>> bodies);
  /// The live colliders that came or moved since the last call.
  std::vector<Ref<Collider>> TakeChanged();
  /// The same into `into`, whose memory is kept for the next call.
  void TakeChanged(std::vector<Ref<Collider>>& into);
  /// Whether it has moved since it was placed, or is of a kind that does.
  static bool IsMover(const Collider& collider);

 private:
  struct Library;

  PhysicsWorld();
  void Sync();

  std::unique_ptr<Library> library;
  std::vector<Ref<Collider>> stale;
  std::vector<Ref<Collider>> changed;
};

/// Joins the fixed step, where bodies move and Contacts are raised.
void StartPhysicsSteps();

}  // namespace vorn
