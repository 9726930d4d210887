#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace vorn {

struct RayHit : Contact {
  float distance = 0;
};

enum class Triggers { Ignore, Include };

/// Questions about the colliders as they stand right now.
struct Physics {
  static constexpr Vec3 kGravity{0, -9.81f, 0};
  static constexpr float kFar = 10000;
  static constexpr LayerMask kDefaultLayers = ~Layers::Mask("IgnoreRaycast");

  /// The nearest hit. A ray does not hit a box, sphere or capsule that it starts in. The colliders of `except`, and of
  /// the objects below it, are passed over without a look at their shapes.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kFar, LayerMask layers = kDefaultLayers,
                                       Triggers triggers = Triggers::Ignore, const Object* except = nullptr);
  /// One hit for each collider, nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kFar, LayerMask layers = kDefaultLayers,
                                        Triggers triggers = Triggers::Ignore);
  /// The world triangles, three corners a triangle, of every live solid collider on `layers` whose bounds meet `box`:
  /// those of a mesh that reach into the box, the twelve of a box, and an eight-sided hull round a sphere or a
  /// capsule. Each is wound as a mesh's front faces are: glm::cross(b - a, c - a) points out of the solid.
  static std::vector<Vec3> SolidTriangles(const Bounds& box, LayerMask layers = Layers::kAll);
  static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {},
                                               LayerMask layers = Layers::kAll, Triggers triggers = Triggers::Ignore);
};

}  // namespace vorn
