#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

/// Two colliders that overlap, with each one's listener as it was when they began to: a pair that lasts is told of
/// every step, and looking for the listeners each time cost more than the rest of the step.
struct Pair {
  Pair(Ref<Collider> first, Ref<Collider> second, Ref<Contacts> firstHears = {}, Ref<Contacts> secondHears = {})
      : a(first), b(second), aHears(firstHears), bHears(secondHears), aId(first.Get()), bId(second.Get()) {}
  static Pair Between(Collider& first, Collider& second) {
    return {first, second, first.object.Get<Contacts>(), second.object.Get<Contacts>()};
  }

  Pair Reversed() const { return {b, a, bHears, aHears}; }
  bool Live() const { return a && b && a->IsLive() && b->IsLive(); }
  /// By address, which stays the collider's own for the step: a destroyed one's memory lasts until the frame ends.
  bool Has(const Collider* collider) const { return aId == collider || bId == collider; }
  bool operator==(const Pair& other) const { return Has(other.aId) && Has(other.bId); }
  /// The same for either order.
  std::pair<uintptr_t, uintptr_t> Key() const {
    return std::minmax(reinterpret_cast<uintptr_t>(aId), reinterpret_cast<uintptr_t>(bId));
  }

  Ref<Collider> a, b;
  Ref<Contacts> aHears, bHears;
  const Collider* aId;
  const Collider* bId;
};

/// The pairs of a step, sorted for looking up; the list keeps its memory from step to step.
class PairKeys {
 public:
  void Take(const std::vector<Pair>& pairs) {
    keys.clear();
    for (const Pair& pair : pairs) keys.push_back(pair.Key());
    std::ranges::sort(keys);
  }
  bool Has(const Pair& pair) const { return std::ranges::binary_search(keys, pair.Key()); }

 private:
  std::vector<std::pair<uintptr_t, uintptr_t>> keys;
};

std::vector<Ref<RigidBody>> bodies;
std::vector<Pair> touching;
std::vector<Pair> overlapping;

bool Contains(const std::vector<Pair>& pairs, const Pair& pair) {
  return std::ranges::find(pairs, pair) != pairs.end();
}

void TellBoth(const Pair& pair, Signal<Collider&> Contacts::* signal) {
  for (const Pair& side : {pair, pair.Reversed()}) {
    if (!side.a || !side.b) return;
    if (side.aHears) (side.aHears.Get()->*signal)(*side.b);
  }
}

void StepBodies() {
  std::erase_if(bodies, [](RigidBody* body) { return !body; });
  const auto touches = PhysicsWorld::Get().Simulate(bodies);
  auto before = std::exchange(touching, {});
  // A new collider may take the address of one that is gone.
  std::erase_if(before, [](const Pair& pair) { return !pair.a || !pair.b; });
  for (const auto& [listener, contact] : touches) touching.emplace_back(listener, contact.collider);
  for (const auto& [listener, contact] : touches) {
    if (!listener || !contact.collider || Contains(before, {listener, contact.collider})) continue;
    if (const Contacts* contacts = listener->object.As<Contacts>()) contacts->onCollisionEnter(contact);
  }
}

/// Only colliders that came or moved are asked what they overlap, so a still scene costs nothing; the lists keep their
/// memory from step to step.
void StepTriggers() {
  PhysicsWorld& world = PhysicsWorld::Get();
  static std::vector<Pair> before;
  static std::vector<Ref<Collider>> changed;
  static std::vector<Overlap> overlaps;
  static std::vector<Pair> held;
  std::erase_if(overlapping, [](const Pair& pair) { return !pair.Live(); });
  before = overlapping;
  world.TakeChanged(changed);
  for (Collider* collider : changed) {
    if (!collider) continue;
    held.clear();
    std::erase_if(overlapping, [&](const Pair& pair) {
      if (!pair.Has(collider)) return false;
      held.push_back(pair.aId == collider ? pair : pair.Reversed());
      return true;
    });
    // A pair counts only if one of the two moves.
    const ColliderFilter filter{.triggers = Triggers::Include,
                                .except = &collider->object,
                                .onlyTriggers = !collider->IsTrigger(),
                                .onlyMovers = !world.IsMover(*collider)};
    world.Overlaps(*collider, filter, overlaps);
    for (const Overlap& overlap : overlaps) {
      if (collider->object.IsUnder(overlap.collider->object)) continue;
      const auto lasting = std::ranges::find(held, overlap.collider.Get(), &Pair::bId);
      overlapping.push_back(lasting != held.end() ? *lasting : Pair::Between(*collider, *overlap.collider));
    }
  }

  // A handler may change the pairs.
  static std::vector<Pair> now;
  static PairKeys beforeKeys, nowKeys;
  now = overlapping;
  beforeKeys.Take(before);
  nowKeys.Take(now);
  for (const Pair& pair : before) {
    if (!nowKeys.Has(pair)) TellBoth(pair, &Contacts::onTriggerExit);
  }
  for (const Pair& pair : now) {
    if (pair.Live()) TellBoth(pair, beforeKeys.Has(pair) ? &Contacts::onTriggerStay : &Contacts::onTriggerEnter);
  }
}

}  // namespace

void StartPhysicsSteps() {
  Runtime::On(Phase::Physics).Connect(Forever(), [] {
    StepBodies();
    StepTriggers();
  });
}

void RigidBody::OnCreate() {
  PhysicsWorld::Get();  // Starts the steps, even in a scene with no collider.
  bodies.emplace_back(this);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  const bool weighs = mode == ForceMode::Force || mode == ForceMode::Impulse;
  const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  if (!isKinematic) velocity += force / (weighs ? mass : 1) * (lasts ? Time::kFixedDelta : 1);
}

}  // namespace vorn
