/*
 * Turns the public questions into ColliderFilters for PhysicsWorld and trims its answers to what
 * the caller asked for.
 */
#include "platform/physics/physics.h"

#include <unordered_set>

#include "platform/physics/physics_world.h"

namespace vorn {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers,
                                       const Object* except) {
  // Even a nearest-only search may return several hits, left over from narrowing down; they come
  // sorted, so the first is the nearest.
  const auto hits = PhysicsWorld::Get().Raycast(ray, maxDistance, {layers, triggers, except}, true);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
  auto hits = PhysicsWorld::Get().Raycast(ray, maxDistance, {layers, triggers}, false);
  std::unordered_set<Collider*> seen;
  // A mesh can be hit once for each triangle the ray crosses. The hits are sorted by distance, so
  // the one kept for a collider is its nearest.
  std::erase_if(hits, [&](const RayHit& hit) { return !seen.insert(hit.collider).second; });
  return hits;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers,
                                               Triggers triggers) {
  std::vector<Ref<Collider>> colliders;
  for (const Overlap& overlap : PhysicsWorld::Get().Overlaps(center, halfSize, rotation, {layers, triggers})) {
    colliders.push_back(overlap.collider);
  }
  return colliders;
}

std::vector<Vec3> Physics::SolidTriangles(const Bounds& box, LayerMask layers) {
  return PhysicsWorld::Get().Triangles(box, {layers, Triggers::Ignore});
}

}  // namespace vorn
