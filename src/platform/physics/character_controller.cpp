#include "platform/physics/character_controller.h"

#include "platform/physics/physics_world.h"

namespace vorn {
namespace {

constexpr int kMaxSlides = 4;
constexpr float kNegligible = 1e-5f;
/// The swept capsule is thinner than the real one by this share of its radius. It hovers that far from every surface,
/// and so never meets the edges between floor tiles.
constexpr float kSkinShare = 0.1f;

/// One attempt at a move. It is a value, so an attempt can be tried on a copy and thrown away.
struct Walker {
  Capsule capsule;
  ColliderFilter filter;
  float step = 0;
  float minGroundUp = 0;
  std::vector<Contact> hits;
  bool blocked = false;

  float Skin() const { return capsule.radius * kSkinShare; }
  float Feet() const { return capsule.center.y - capsule.height / 2; }

  void LeaveOverlaps() {
    static std::vector<Overlap> overlaps;  // Kept, with its memory, for the next walker.
    for (int i = 0; i < kMaxSlides; ++i) {
      PhysicsWorld::Get().Overlaps(capsule, filter, overlaps);
      const auto deepest = std::ranges::max_element(overlaps, {}, &Overlap::depth);
      if (deepest == overlaps.end() || deepest->depth < Skin() / 2) return;
      capsule.center += deepest->normal * deepest->depth;
    }
  }

  /// Goes straight until something is in the way, and leaves the rest of the way in `motion`.
  std::optional<Contact> Advance(Vec3& motion) {
    const float length = glm::length(motion);
    if (length < kNegligible) return std::nullopt;
    const Vec3 direction = motion / length;
    const Capsule thin{capsule.center, capsule.radius - Skin(), capsule.height - 2 * Skin()};
    const auto hit = PhysicsWorld::Get().Sweep(thin, direction, length + 2 * Skin(), filter);
    const float free = hit ? std::max(hit->distance + Skin() / glm::dot(direction, hit->normal), 0.0f) : length;
    capsule.center += direction * std::min(free, length);
    motion = direction * std::max(length - free, 0.0f);
    if (free >= length) return std::nullopt;
    return hits.emplace_back(*hit);
  }

  void Walk(Vec3 motion) {
    const Vec3 wanted = motion;
    for (int i = 0; i < kMaxSlides && glm::dot(motion, wanted) > 0; ++i) {
      const auto hit = Advance(motion);
      if (!hit) return;
      const bool isWall = hit->normal.y < minGroundUp;
      blocked |= isWall;
      const Vec3 normal = isWall ? Normalized(hit->normal * Vec3(1, 0, 1)) : hit->normal;
      motion -= normal * glm::dot(motion, normal);
    }
  }

  /// The rounded foot meets a kerb's edge at a steep angle, so what counts there is the surface just behind the edge.
  bool IsGround(const Contact& contact) const {
    if (contact.normal.y >= minGroundUp) return true;
    if (contact.normal.y <= 0 || contact.point.y - Feet() > step + Skin()) return false;
    const Vec3 above = contact.point + (kUp * 2.0f - Normalized(contact.normal * Vec3(1, 0, 1)) * 0.5f) * Skin();
    const auto tops = PhysicsWorld::Get().Raycast({above, -kUp}, 4 * Skin(), filter, true);
    return !tops.empty() && tops.front().normal.y >= minGroundUp;
  }

  /// Up or down, sliding off what is too steep. True if it came to stand.
  bool Fly(Vec3 motion) {
    for (int i = 0; i < kMaxSlides; ++i) {
      const auto hit = Advance(motion);
      if (!hit || hit->normal.y < -minGroundUp) break;
      if (motion.y < 0 && IsGround(*hit)) return true;
      motion -= hit->normal * glm::dot(motion, hit->normal);
    }
    return false;
  }

  /// Up, across and down again. False unless that ends on ground no higher than a kerb.
  bool StepOver(Vec3 motion) {
    const float feet = Feet();
    Vec3 up = kUp * (step + Skin());
    Advance(up);
    Walk(motion);
    Vec3 down = kUp * (feet - Feet() - Skin());
    const auto landing = Advance(down);
    if (!landing) return true;
    // The foot may already be part of the way up the edge, so the kerb is measured from the floor below it.
    const Vec3 beside = landing->point + (kUp + Normalized(landing->normal * Vec3(1, 0, 1))) * Skin();
    const bool onEdge = landing->normal.y < minGroundUp;
    if (onEdge && PhysicsWorld::Get().Raycast({beside, -kUp}, step + 2 * Skin(), filter, true).empty()) return false;
    return IsGround(*landing) && landing->point.y - feet <= step + Skin();
  }
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
  if (!IsLive() || !IsFinite(motion)) return;
  const Vec3 start = object.ToWorld(Center());
  Walker walker{.capsule = {start, WorldRadius(), WorldHeight()},
                .filter = {.layers = blockedBy, .except = &object},
                .step = stepOffset * std::abs(object.WorldScale().y),
                .minGroundUp = std::cos(slopeLimit * kDegToRad)};
  walker.LeaveOverlaps();
  if (motion.y > 0) walker.Fly(kUp * motion.y);

  const Vec3 across = motion * Vec3(1, 0, 1);
  Walker climber = walker;
  walker.Walk(across);
  if (walker.blocked && walker.step > 0 && climber.StepOver(across) &&
      glm::dot(climber.capsule.center - walker.capsule.center, Normalized(across)) > kNegligible) {
    walker = std::move(climber);
  }
  grounded = motion.y < 0 && walker.Fly(kUp * motion.y);

  const Vec3 covered = walker.capsule.center - start;
  velocity = Time::Delta() > 0 ? covered / Time::Delta() : Vec3();
  object.Move(covered);
  for (const Contact& hit : walker.hits) {
    if (hit.collider) onHit(hit);
  }
}

}  // namespace vorn
