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

  /// The nearest hit. A ray does not hit a box, sphere or capsule that it starts in.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kFar, LayerMask layers = kDefaultLayers,
                                       Triggers triggers = Triggers::Ignore);
  /// One hit for each collider, nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kFar, LayerMask layers = kDefaultLayers,
                                        Triggers triggers = Triggers::Ignore);
  static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {},
                                               LayerMask layers = Layers::kAll, Triggers triggers = Triggers::Ignore);
};

}  // namespace vorn
