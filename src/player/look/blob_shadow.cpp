#include "player/look/blob_shadow.h"

#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "player/look/customizer.h"

namespace vorn {
namespace {

/// In the body's own units: where the search for the ground starts, and how far down it goes.
constexpr float kKneeHeight = 0.4f, kReach = 14;
constexpr float kSmallest = 0.35f;
/// Clear of road marks, which have no collider.
constexpr float kLift = 0.012f;
constexpr LayerMask kGround = Physics::kDefaultLayers & ~Layers::Mask("Player");

bool SunCastsShadows() {
  return std::ranges::any_of(Light::AllLive(), [](const Light* light) {
    return light->kind == Light::Kind::Sun && light->shadows != Shadows::None;
  });
}

}  // namespace

void BlobShadow::OnLateFrame() {
  const float scale = body->object.WorldScale().y;
  const Vec3 feet = body->object.Position();
  const bool wanted = body->IsRendered() && !SunCastsShadows();
  const Quat facing = body->object.Rotation();
  if (!animator) animator = body->object.Get<Animator>();
  if (wanted && animator && !animator->IsPosed()) {
    groundedAt.reset();
    return;
  }
  if (wanted && groundedAt == feet && groundedFacing == facing && groundedScale == scale && blob->Enabled()) return;
  std::optional<RayHit> ground;
  // The ray starts inside the body's own capsule, which it never hits, so the body's colliders go unasked.
  if (wanted) {
    ground = Physics::Raycast({feet + kUp * kKneeHeight * scale, -kUp}, kReach * scale, kGround, Triggers::Ignore,
                              &body->object);
  }
  blob->SetEnabled(ground.has_value());
  groundedAt.reset();
  if (!ground) return;
  groundedAt = feet;
  groundedFacing = facing;
  groundedScale = scale;
  object.SetPosition(ground->point + kUp * kLift);
  object.SetRotation(FromToRotation(kUp, ground->normal));
  object.SetLocalScale(
      Vec3(Lerp(1.0f, kSmallest, std::sqrt(InverseLerp(kKneeHeight, kReach, ground->distance / scale)))));
}

}  // namespace vorn
