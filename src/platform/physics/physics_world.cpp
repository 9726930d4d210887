/*
 * Answers ray, sweep, overlap and triangle queries and steps the rigid bodies, using the Bullet
 * library. A live collider owns a ColliderProxy with a Bullet body inside. Changes to a collider
 * just mark its proxy as stale, and Sync carries them over before a query or step looks at the
 * world. A ColliderFilter is applied as Bullet's broad phase finds a proxy, which is also when a
 * mesh's search tree gets built. Overlap queries share scratch memory in Library, so one has to
 * finish before the next begins.
 */
#include "platform/physics/physics_world.h"

// Sweeps of a hand-sized capsule against street-sized boxes need the precision.
#define BT_USE_DOUBLE_PRECISION
#include <btBulletDynamicsCommon.h>

#include <map>

#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"

namespace vorn {
namespace {

// Fixed things are entered to meet bodies alone, and bodies to meet both groups, so two pieces of
// scenery never form a pair.
constexpr int kFixedGroup = 1;
constexpr int kBodyGroup = 2;
// The least half size or radius given to a box or capsule, and also the tolerance for a changed
// scale and for a sweep's grazing contact.
constexpr float kThinnest = 1e-4f;
constexpr float kBoxMargin = 0.002f;
constexpr float kFriction = 0.75f;
/// Pairs of bodies in touch that the collision library keeps memory ready for.
constexpr int kPooledContacts = 256;

btVector3 ToLibrary(Vec3 v) { return {v.x, v.y, v.z}; }
// Bullet takes a quaternion as x, y, z, w, but glm's constructor takes w first, as the conversion
// back shows.
btTransform ToLibrary(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToLibrary(position)); }
Vec3 FromLibrary(const btVector3& v) { return glm::dvec3(v.x(), v.y(), v.z()); }
Quat FromLibrary(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

std::unique_ptr<btCollisionShape> MakeBox(Vec3 halfSize) {
  // A negative size counts as its absolute value, and a flat box keeps a little thickness.
  const Vec3 half = glm::max(glm::abs(halfSize), kThinnest);
  auto box = std::make_unique<btBoxShape>(ToLibrary(half));
  // Bullet keeps the outer size and shrinks the box's core by the margin. A half height of 0.001
  // therefore gets a margin of 0.001 rather than 0.002, which would turn the core inside out.
  box->setMargin(std::min({kBoxMargin, half.x, half.y, half.z}));
  return box;
}

std::unique_ptr<btConvexShape> MakeCapsule(float radius, float height) {
  // Bullet's height runs between the centres of the caps: radius 0.5 and height 2 give 1. A height
  // below two radii gives 0, which is a sphere.
  return std::make_unique<btCapsuleShape>(std::max(radius, kThinnest), std::max(height - 2 * radius, 0.0f));
}

/// The search tree of one mesh, shared by its colliders.
struct MeshTree {
  static std::shared_ptr<MeshTree> Of(const MeshPtr& mesh) {
    // The version is part of the key, so a mesh with changed data gets a new tree while other
    // colliders may still hold the old one. The weak pointers let a tree go with its last
    // collider.
    static std::map<std::pair<Mesh*, uint32_t>, std::weak_ptr<MeshTree>> trees;
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    auto& known = trees[{mesh.get(), mesh->Version()}];
    auto tree = known.lock();
    if (!tree) known = tree = std::make_shared<MeshTree>(mesh);
    return tree;
  }

  explicit MeshTree(MeshPtr source) : mesh(std::move(source)) {
    const MeshData& data = mesh->Data();
    const auto corner = [&](size_t i) { return ToLibrary(data.positions[data.indices[i]]); };
    // An incomplete triangle at the end is dropped: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3)
      triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
  }

  MeshPtr mesh;
  btTriangleMesh triangles{true, false};
  // Reads from `triangles`, so it is declared after it and destroyed before it.
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

}  // namespace

/// A collider as the library sees it.
struct ColliderProxy {
  // Works just for bodies that a ColliderProxy has put its address on; the query probe has none.
  static ColliderProxy& Of(const btCollisionObject& body) {
    return *static_cast<ColliderProxy*>(body.getUserPointer());
  }
  static ColliderProxy& Of(const btBroadphaseProxy& entry) {
    return Of(*static_cast<btCollisionObject*>(entry.m_clientObject));
  }

  // The body keeps this object's address, so a proxy must stay where it was made; its collider
  // holds it by unique_ptr.
  explicit ColliderProxy(Collider& owner) : collider(owner) {
    body.setUserPointer(this);
    body.setFriction(kFriction);
    body.setRestitution(1);  // The two sides' values are multiplied, so the rigid body's own decides.
  }

  void SetShape(std::unique_ptr<btCollisionShape> replacement) {
    // The body must point to the new shape before the next line destroys the old one.
    body.setCollisionShape(replacement.get());
    shape = std::move(replacement);
  }

  // Chooses the shape for the current scale. Sync takes the body out of the world before calling
  // this. A mesh gets an empty shape for now and is remembered in `pendingMesh` for Realize.
  void Reshape() {
    const Vec3 size = glm::abs(scale);
    pendingMesh = nullptr;
    if (const auto* box = dynamic_cast<BoxCollider*>(&collider)) {
      SetShape(MakeBox(box->Size() * size * 0.5f));
    } else if (const auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
      // gives 1.5.
      SetShape(std::make_unique<btSphereShape>(sphere->Radius() * std::max({size.x, size.y, size.z})));
    } else if (const auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
      SetShape(MakeCapsule(capsule->WorldRadius(), capsule->WorldHeight()));
    } else {
      SetShape(std::make_unique<btEmptyShape>());
      // A mesh flattened to nothing along an axis is not kept, so it stays empty.
      if (size.x * size.y * size.z > 0) pendingMesh = dynamic_cast<MeshCollider&>(collider).GetMesh();
    }
  }

  /// Builds a mesh's tree, which was put off until something came near.
  void Realize() {
    // Emptying the field makes every further call return here until the next Reshape.
    const MeshPtr mesh = std::exchange(pendingMesh, nullptr);
    if (!mesh || mesh->Data().indices.size() < 3) return;
    tree = MeshTree::Of(mesh);
    // The scale sits in a thin wrapper, so colliders of different scale can share the one tree.
    SetShape(std::make_unique<btScaledBvhTriangleMeshShape>(tree->shape.get(), ToLibrary(scale)));
  }

  Bounds WorldBounds() const {
    // While the tree is put off, the body's own shape is empty, so the box has to come from the
    // mesh. Without it nothing would ever come near and have the tree built.
    if (pendingMesh && !pendingMesh->LocalBounds().Empty()) {
      const btTransform& pose = body.getWorldTransform();
      return pendingMesh->LocalBounds().Transformed(
          Compose(FromLibrary(pose.getOrigin()), FromLibrary(pose.getRotation()), scale));
    }
    btVector3 min, max;
    shape->getAabb(body.getWorldTransform(), min, max);
    return {FromLibrary(min), FromLibrary(max)};
  }

  // The filter test alone, with no tree built. A trigger fails when triggers are ignored, a solid
  // collider when triggers alone are asked for. `except` also covers the objects below it.
  bool Wanted(const ColliderFilter& filter) const {
    if (collider.trigger ? filter.triggers == Triggers::Ignore : filter.onlyTriggers) return false;
    if (!(filter.layers & Layers::Bit(collider.object.Layer()))) return false;
    return !filter.except || !collider.object.IsUnder(*filter.except);
  }

  // Filters first and builds second, so a mesh that the query does not want costs nothing. Bullet
  // reads the body's shape after this call and so finds the finished tree.
  bool Passes(const ColliderFilter& filter) {
    if (!Wanted(filter)) return false;
    Realize();
    return true;
  }

  /// Appends the shape's world triangles that may reach into `box`, three corners each.
  void AppendTriangles(const Bounds& box, std::vector<Vec3>& corners) const;

  Collider& collider;
  // The scaled shape refers into this tree, so the tree is declared first and outlives it.
  std::shared_ptr<MeshTree> tree;
  std::unique_ptr<btCollisionShape> shape;
  MeshPtr pendingMesh;
  btRigidBody body{0, nullptr, nullptr};
  // The signed scale that Sync last applied; a negative axis means a mirrored object.
  Vec3 scale;
  // How the body was entered: as a driven rigid body or as a plain collision object. Leave needs
  // it to pick the matching removal.
  bool dynamic = false;
  // Set while the collider waits in the world's `stale` list, so that it is queued once however
  // often it changes.
  bool stale = false;
  // True from the start, so the first successful Sync makes the shape and enters the body.
  bool misshapen = true;
  // Set while the collider waits in the world's `changed` list for TakeChanged.
  bool changed = false;
  // Once set, it holds for the proxy's life; disabling and enabling the collider starts over with
  // a new proxy.
  bool moved = false;
};

// Here, where the proxy's type is complete.
Collider::Collider() { WatchObject(); }
Collider::~Collider() = default;

namespace {

constexpr int kHullSides = 8;

/// Appends a triangle of a convex solid, wound so that its normal points away from the solid's centre.
void AppendOutward(Vec3 center, Vec3 a, Vec3 b, Vec3 c, std::vector<Vec3>& corners) {
  // The sum is three times the way from the solid's centre to the triangle's. With the centre at
  // the origin, (1,0,0), (1,0,1), (1,1,0) have the normal (-1,0,0) and the dot product -3, so b
  // and c change places.
  if (glm::dot(glm::cross(b - a, c - a), a + b + c - 3.0f * center) < 0) std::swap(b, c);
  corners.insert(corners.end(), {a, b, c});
}

/// Corners of a solid of revolution about the pose's y axis: a ring of kHullSides for each (radius, height) of the
/// profile, which runs from the bottom pole to the top one.
void AppendLathe(const btTransform& pose, std::initializer_list<glm::vec2> profile, std::vector<Vec3>& corners) {
  const Vec3 center = FromLibrary(pose.getOrigin());
  const auto at = [&](glm::vec2 ring, int side) {
    // Side 8 comes round to side 0 and closes the ring. The corners lie on the true circle, so the
    // flat sides run slightly inside it.
    const float angle = glm::two_pi<float>() * static_cast<float>(side) / kHullSides;
    return FromLibrary(pose * ToLibrary(Vec3(ring.x * std::cos(angle), ring.y, ring.x * std::sin(angle))));
  };
  for (auto ring = profile.begin(); ring + 1 != profile.end(); ++ring) {
    for (int side = 0; side < kHullSides; ++side) {
      const Vec3 a = at(ring[0], side), b = at(ring[0], side + 1), c = at(ring[1], side), d = at(ring[1], side + 1);
      // At a pole the ring shrinks to a point and one of the two triangles has no area, so it is
      // left out. A sphere's three rings thus give 16 triangles, a capsule's four give 32.
      if (ring[0].x > 0) AppendOutward(center, a, b, d, corners);
      if (ring[1].x > 0) AppendOutward(center, a, d, c, corners);
    }
  }
}

}  // namespace

// Works from the pose and scale of the last Sync, without needing a mesh's tree. Boxes, spheres
// and capsules are appended whole; `box` narrows down mesh triangles alone.
void ColliderProxy::AppendTriangles(const Bounds& box, std::vector<Vec3>& corners) const {
  const btTransform& pose = body.getWorldTransform();
  const Vec3 size = glm::abs(scale);
  if (const auto* cuboid = dynamic_cast<const BoxCollider*>(&collider)) {
    const Vec3 half = cuboid->Size() * size * 0.5f;
    const auto corner = [&](int bits) {
      // Corner 5 is binary 101, so it lies at +x, -y, +z.
      const Vec3 local((bits & 1 ? 1 : -1) * half.x, (bits & 2 ? 1 : -1) * half.y, (bits & 4 ? 1 : -1) * half.z);
      return FromLibrary(pose * ToLibrary(local));
    };
    // Each face as two triangles of corner numbers, whose bits are x, y and z.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    const Vec3 middle = FromLibrary(pose.getOrigin());
    for (const auto& face : kFaces) {
      // The corners of a face are listed in order round it, so the cut from the first to the third
      // gives two triangles that cover it. AppendOutward settles the winding.
      AppendOutward(middle, corner(face[0]), corner(face[1]), corner(face[2]), corners);
      AppendOutward(middle, corner(face[0]), corner(face[2]), corner(face[3]), corners);
    }
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    const float r = sphere->Radius() * std::max({size.x, size.y, size.z});
    AppendLathe(pose, {{0, -r}, {r, 0}, {0, r}}, corners);
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const float r = capsule->WorldRadius(), half = capsule->WorldHeight() / 2;
    // Radius 0.5 and height 2 give rings at heights -1, -0.5, 0.5 and 1, the outer two being the
    // poles.
    AppendLathe(pose, {{0, -half}, {r, r - half}, {r, half - r}, {0, half}}, corners);
  } else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) {
    const MeshPtr& mesh = meshCollider->GetMesh();
    if (!mesh || size.x * size.y * size.z <= 0) return;
    const Mat4 toWorld = Compose(FromLibrary(pose.getOrigin()), FromLibrary(pose.getRotation()), scale);
    const MeshData& data = mesh->Data();
    // Each position is transformed once, however many triangles use it.
    std::vector<Vec3> world(data.positions.size());
    std::ranges::transform(data.positions, world.begin(), [&](Vec3 p) { return TransformPoint(toWorld, p); });
    // A mirroring scale turns the front faces round.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
      const Vec3 a = world.at(data.indices[i]), b = world.at(data.indices[i + 1]), c = world.at(data.indices[i + 2]);
      // Compares the triangle's bounds, so a slanting one that just misses the box may still be
      // kept.
      if (!box.Intersects({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) continue;
      corners.insert(corners.end(), {a, mirrored ? c : b, mirrored ? b : c});
    }
  }
}

namespace {

// Adds the collider filter to one of Bullet's query callbacks.
template <class Base>
struct Filtered : Base {
  explicit Filtered(const ColliderFilter& wanted) : filter(wanted) {}
  bool needsCollision(btBroadphaseProxy* entry) const override { return ColliderProxy::Of(*entry).Passes(filter); }

  // A reference, so the caller's filter has to outlive the query.
  const ColliderFilter& filter;
};

struct RayQuery : Filtered<btCollisionWorld::RayResultCallback> {
  using Filtered::Filtered;

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
    const btCollisionObject& body = *result.m_collisionObject;
    const btVector3 normal =
        inWorldSpace ? result.m_hitNormalLocal : body.getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Bullet gives the hit as a share of the ray: 0.25 of a length of 40 is a distance of 10.
    const auto distance = static_cast<float>(result.m_hitFraction * length);
    hits.push_back({{ColliderProxy::Of(body).collider, ray.At(distance), FromLibrary(normal)}, distance});
    // Lowering the fraction makes Bullet skip whatever lies farther. Left alone, it lets the ray
    // go on through everything. Farther hits found earlier stay in the list.
    if (nearestOnly) m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }

  Ray ray;
  float length = 0;
  bool nearestOnly = false;
  std::vector<RayHit> hits;
};

struct SweepQuery : Filtered<btCollisionWorld::ConvexResultCallback> {
  using Filtered::Filtered;

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    const Vec3 normal = FromLibrary(result.m_hitNormalLocal);
    // Counts a surface only if the motion goes into it. Moving along (1,0,0) over a floor with
    // normal (0,1,0) gives 0, so the floor does not stop the sweep, and the unchanged fraction
    // lets the search go on.
    if (glm::dot(normal, direction) < -kThinnest) {
      m_closestHitFraction = result.m_hitFraction;
      hit = {{ColliderProxy::Of(*result.m_hitCollisionObject).collider, FromLibrary(result.m_hitPointLocal), normal},
             static_cast<float>(result.m_hitFraction * length)};
    }
    return m_closestHitFraction;
  }

  Vec3 direction;
  float length = 0;
  std::optional<RayHit> hit;
};

/// The deepest point of each collider that the probe reaches into, added to `found`.
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
  OverlapQuery(const btCollisionObject& shape, std::vector<Overlap>& into) : probe(shape), found(into) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points that are close but still apart; those are no overlap.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand over the pair in either order. Its normal points from B towards A, so it is
    // turned round when the probe is B and ends up pointing away from the collider.
    const bool probeIsA = a->getCollisionObject() == &probe;
    const Overlap overlap{{ColliderProxy::Of(*(probeIsA ? b : a)->getCollisionObject()).collider,
                           FromLibrary(probeIsA ? point.m_positionWorldOnB : point.m_positionWorldOnA),
                           FromLibrary(probeIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB)},
                          static_cast<float>(-point.getDistance())};
    // One collider's points arrive together.
    if (found.size() == first || found.back().collider != overlap.collider) found.push_back(overlap);
    if (overlap.depth > found.back().depth) found.back() = overlap;
    return 0;
  }

  const btCollisionObject& probe;
  std::vector<Overlap>& found;
  // Where this query's entries begin, so that a point is not merged into an entry that was there
  // before. It reads `found` and must be declared after it.
  size_t first = found.size();
};

/// The colliders whose boxes meet a box and that a filter lets through.
struct Candidates : btBroadphaseAabbCallback {
  Candidates(const ColliderFilter& wanted, const btCollisionObject* skipped, std::vector<ColliderProxy*>& into)
      : filter(wanted), self(skipped), found(into) {
    found.clear();
  }

  bool process(const btBroadphaseProxy* entry) override {
    ColliderProxy& proxy = ColliderProxy::Of(*entry);
    // The cheap tests come first, since Passes may build a mesh's tree.
    if (&proxy.body != self && (!filter.onlyMovers || proxy.moved) && proxy.Passes(filter)) found.push_back(&proxy);
    return true;
  }

  const ColliderFilter& filter;
  const btCollisionObject* self;
  std::vector<ColliderProxy*>& found;
};

}  // namespace

// The Bullet world, the ways in and out of it, and the memory that queries reuse.
struct PhysicsWorld::Library {
  Library() {
    // Pairs matter only to rigid bodies, and only what moved needs new bounds.
    broadphase.m_deferedcollide = true;
    // Sync sets the box of each changed proxy itself.
    world.setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback([](btBroadphasePair& pair, btCollisionDispatcher& with, const btDispatcherInfo& info) {
      ColliderProxy& a = ColliderProxy::Of(*pair.m_pProxy0);
      ColliderProxy& b = ColliderProxy::Of(*pair.m_pProxy1);
      // Passes also builds the tree of a mesh that a body comes near, before Bullet looks for
      // contacts.
      if (a.Passes({}) && b.Passes({})) btCollisionDispatcher::defaultNearCallback(pair, with, info);
    });
  }

  void Leave(ColliderProxy& proxy) {
    if (!proxy.body.isInWorld()) return;
    // Bullet's dynamics world would treat any btRigidBody as one added by addRigidBody. Fixed ones
    // were added as plain objects, so they leave through the base class.
    proxy.dynamic ? world.removeRigidBody(&proxy.body) : world.btCollisionWorld::removeCollisionObject(&proxy.body);
  }

  void Enter(ColliderProxy& proxy, bool dynamic) {
    // Must come before `dynamic` is overwritten, because Leave goes by how the body came in.
    Leave(proxy);
    proxy.dynamic = dynamic;
    // Mass 0 makes the body static. The 1 is a placeholder that Drive replaces with the real mass
    // before the step.
    proxy.body.setMassProps(dynamic ? 1 : 0, {0, 0, 0});
    // Forced, because Bullet's ordinary setter does not lead out of DISABLE_DEACTIVATION once it
    // is set.
    proxy.body.forceActivationState(dynamic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (dynamic) return world.addRigidBody(&proxy.body, kBodyGroup, kBodyGroup | kFixedGroup);
    // Clears the speed left over from when the body was driven.
    proxy.body.setLinearVelocity({0, 0, 0});
    proxy.body.setAngularVelocity({0, 0, 0});
    world.addCollisionObject(&proxy.body, kFixedGroup, kBodyGroup);
  }

  /// The overlaps of a shape at a pose, into `found`: the broad phase first, so that a shape with nothing near it
  /// costs one look at the boxes.
  void Overlaps(btCollisionShape& shape, const btTransform& pose, const ColliderFilter& filter,
                std::vector<Overlap>& found) {
    found.clear();
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    // Nothing is skipped as `self`, since the probe is not in the world. NearBy leaves its result
    // in `near`, where Touching reads it.
    if (!NearBy(min, max, filter, nullptr).empty()) Touching(shape, pose, found);
  }

  /// How the shape at the pose reaches into each of the colliders that NearBy found last, into `found`.
  void Touching(btCollisionShape& shape, const btTransform& pose, std::vector<Overlap>& found) {
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapQuery query(probe, found);
    for (ColliderProxy* proxy : near) world.contactPairTest(&probe, &proxy->body, query);
    // The shape belongs to the caller and may be gone right after the query.
    probe.setCollisionShape(nullptr);
  }

  /// The colliders whose boxes meet the box and that the filter lets through, but for `self`.
  const std::vector<ColliderProxy*>& NearBy(const btVector3& min, const btVector3& max, const ColliderFilter& filter,
                                            const btCollisionObject* self) {
    // Clears `near` first, so a list returned earlier changes with this call.
    Candidates candidates(filter, self, near);
    broadphase.aabbTest(min, max, candidates);
    return near;
  }

  /// A capsule of this size for a query, kept for the next one: the walkers are of few sizes.
  btConvexShape& QueryCapsule(float radius, float height) {
    constexpr size_t kKept = 32;
    for (const auto& [size, shape] : capsules) {
      // Compared exactly, which suits walkers that ask with the same numbers each time.
      if (size == glm::vec2(radius, height)) return *shape;
    }
    // Drops the oldest one, so a returned shape is meant for the query at hand and not for
    // keeping.
    if (capsules.size() >= kKept) capsules.erase(capsules.begin());
    return *capsules.emplace_back(glm::vec2(radius, height), MakeCapsule(radius, height)).second;
  }

  // Copies the rigid body's settings and speed into Bullet. It runs before every step, so changes
  // made in between take effect.
  static void Drive(ColliderProxy& proxy, const RigidBody& settings) {
    btRigidBody& body = proxy.body;
    btVector3 inertia, center;
    btScalar radius = 0;
    proxy.shape->calculateLocalInertia(settings.mass, inertia);
    proxy.shape->getBoundingSphere(center, radius);
    body.setMassProps(settings.mass, inertia);
    body.updateInertiaTensor();
    // Adding a body gives it the world's gravity, so its own is set here, after Enter.
    body.setGravity(ToLibrary(settings.useGravity ? Physics::kGravity : Vec3()));
    body.setRestitution(settings.bounciness);
    body.setAngularFactor(settings.freezeRotation ? 0 : 1);
    // Dividing slows the body without ever turning it round, however large the drag: speed 10 with
    // drag 2 and a step of 0.02 gives 10 / 1.04, about 9.6.
    body.setLinearVelocity(ToLibrary(settings.velocity / (1 + settings.drag * Time::kFixedDelta)));
    body.setAngularVelocity(ToLibrary(settings.angularVelocity / (1 + settings.angularDrag * Time::kFixedDelta)));
    // A fast body is swept, so that it cannot jump through a wall.
    body.setCcdMotionThreshold(radius / 2);
    // With a bounding radius of 0.5, the sweep starts once a step covers more than 0.25, and uses
    // a sphere of 0.125.
    body.setCcdSweptSphereRadius(radius / 4);
  }

  /// The library's own pools would hold 4,096 touching pairs from the start, several megabytes that a city never
  /// fills; past these, a pair takes its memory from the heap instead.
  static btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return pools;
  }

  // The order matters: the dispatcher uses the configuration, and the world uses all four, so it
  // is built last and destroyed first.
  btDefaultCollisionConfiguration configuration{Pools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  /// Kept from query to query, with their memory.
  btCollisionObject probe;
  std::vector<ColliderProxy*> near;
  std::vector<std::pair<glm::vec2, std::unique_ptr<btConvexShape>>> capsules;
};

// StartPhysicsSteps may connect its handler here but must not call Get, whose static is still
// being initialised.
PhysicsWorld::PhysicsWorld() : library(std::make_unique<Library>()) { StartPhysicsSteps(); }

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed, so a collider that goes during program exit can still remove itself.
  static auto& world = *new PhysicsWorld;
  return world;
}

void PhysicsWorld::Add(Collider& collider) {
  // The body is not in the world yet; the next Sync shapes and enters it.
  collider.proxy = std::make_unique<ColliderProxy>(collider);
  Invalidate(collider, true);
}

void PhysicsWorld::Remove(Collider& collider) {
  // The world points to the body inside the proxy, so the body leaves before the proxy is freed.
  if (collider.proxy) library->Leave(*collider.proxy);
  collider.proxy.reset();
}

void PhysicsWorld::Invalidate(Collider& collider, bool reshape) {
  if (!collider.proxy) return;
  // Added to the flag rather than assigned, so a later change of pose does not cancel a reshape
  // that is still due.
  collider.proxy->misshapen |= reshape;
  if (!std::exchange(collider.proxy->stale, true)) stale.emplace_back(collider);
}

void PhysicsWorld::Sync() {
  for (Collider* collider : stale) {
    // Passes over colliders that were destroyed or disabled since. One that was disabled and
    // enabled again may be listed twice; the first entry clears the flag and the second is
    // skipped.
    if (!collider || !collider->proxy || !std::exchange(collider->proxy->stale, false)) continue;
    ColliderProxy& proxy = *collider->proxy;
    const Object& object = collider->object;
    const Vec3 center = object.ToWorld(collider->center);
    const Vec3 scale = object.WorldScale();
    // The proxy keeps its last good state. If it never had one, it has no shape and is not in the
    // world, which is why other methods check `shape`.
    if (!IsFinite(center) || !IsFinite(scale)) continue;
    // A character's capsule stands upright however its object is turned.
    const bool upright = dynamic_cast<CharacterController*>(collider) != nullptr;
    proxy.body.setCenterOfMassTransform(ToLibrary(center, upright ? Quat() : object.Rotation()));
    // Appearing for the first time is no movement, since the body is not in the world yet. Any
    // later change counts, and characters and rigid bodies are movers from the start.
    proxy.moved |= proxy.body.isInWorld() || upright || object.As<RigidBody>();

    // The scale is compared here because a change of pose does not say whether the scale changed
    // with it.
    if (std::exchange(proxy.misshapen, false) || glm::distance(scale, proxy.scale) > kThinnest) {
      library->Leave(proxy);
      proxy.scale = scale;
      proxy.Reshape();
      library->Enter(proxy, proxy.dynamic);
    }
    const Bounds bounds = proxy.WorldBounds();
    // The first successful pass has entered the body, so it has a handle here. The box is given by
    // hand because a mesh that waits for its tree has an empty shape.
    library->broadphase.setAabb(proxy.body.getBroadphaseHandle(), ToLibrary(bounds.min), ToLibrary(bounds.max),
                                &library->dispatcher);
    if (!std::exchange(proxy.changed, true)) changed.emplace_back(collider);
  }
  stale.clear();
}

std::vector<Vec3> PhysicsWorld::Triangles(const Bounds& box, const ColliderFilter& filter) {
  Sync();
  struct Meeting : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* entry) override {
      // Collected without a filter here; Wanted is asked below instead of Passes, so no search
      // tree is built for this.
      found.push_back(&ColliderProxy::Of(*entry));
      return true;
    }
    std::vector<const ColliderProxy*> found;
  } meeting;
  library->broadphase.aabbTest(ToLibrary(box.min), ToLibrary(box.max), meeting);
  std::vector<Vec3> corners;
  for (const ColliderProxy* proxy : meeting.found) {
    if (proxy->Wanted(filter) && proxy->collider.IsLive()) proxy->AppendTriangles(box, corners);
  }
  return corners;
}

std::vector<Ref<Collider>> PhysicsWorld::TakeChanged() {
  std::vector<Ref<Collider>> taken;
  TakeChanged(taken);
  return taken;
}

bool PhysicsWorld::IsMover(const Collider& collider) { return collider.proxy && collider.proxy->moved; }

Bounds PhysicsWorld::BoundsOf(Collider& collider) {
  Sync();
  // There is no shape until a Sync has met a finite position and scale.
  return collider.proxy && collider.proxy->shape ? collider.proxy->WorldBounds() : Bounds();
}

std::vector<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, const ColliderFilter& filter,
                                          bool nearestOnly) {
  constexpr unsigned kSkipBackFaces = 1;
  RayQuery query(filter);
  query.ray = {ray.origin, Normalized(ray.direction)};
  query.length = std::min(maxDistance, Physics::kFar);
  query.nearestOnly = nearestOnly;
  query.m_flags = kSkipBackFaces;
  // The negation refuses a NaN length along with zero and negative ones.
  if (!(query.length > 0) || query.ray.direction == Vec3() || !IsFinite(ray.origin)) return {};
  Sync();
  const btVector3 origin = ToLibrary(ray.origin);
  library->world.rayTest(origin, origin + ToLibrary(query.ray.direction) * query.length, query);
  // Bullet reports hits in the order of its tree, not by distance.
  std::ranges::sort(query.hits, {}, &RayHit::distance);
  return std::move(query.hits);
}

// `direction` must have length 1, since the path ends at direction * distance and the hit's
// distance is a share of that.
std::optional<RayHit> PhysicsWorld::Sweep(const Capsule& capsule, Vec3 direction, float distance,
                                          const ColliderFilter& filter) {
  Sync();
  SweepQuery query(filter);
  query.direction = direction;
  query.length = distance;
  const btTransform from = ToLibrary(capsule.center, {});
  const btTransform to(from.getBasis(), from.getOrigin() + ToLibrary(direction) * distance);
  library->world.convexSweepTest(&library->QueryCapsule(capsule.radius, capsule.height), from, to, query);
  return query.hit;
}

void PhysicsWorld::Overlaps(const Capsule& capsule, const ColliderFilter& filter, std::vector<Overlap>& found) {
  Sync();
  library->Overlaps(library->QueryCapsule(capsule.radius, capsule.height), ToLibrary(capsule.center, {}), filter,
                    found);
}

std::vector<Overlap> PhysicsWorld::Overlaps(const Capsule& capsule, const ColliderFilter& filter) {
  std::vector<Overlap> found;
  Overlaps(capsule, filter, found);
  return found;
}

std::vector<Overlap> PhysicsWorld::Overlaps(Vec3 center, Vec3 halfSize, Quat rotation, const ColliderFilter& filter) {
  Sync();
  std::vector<Overlap> found;
  // The box lives until this statement ends, which is as long as the probe needs it.
  library->Overlaps(*MakeBox(halfSize), ToLibrary(center, rotation), filter, found);
  return found;
}

void PhysicsWorld::Overlaps(Collider& collider, const ColliderFilter& filter, std::vector<Overlap>& found) {
  Sync();
  found.clear();
  if (!collider.proxy || !collider.proxy->shape) return;
  ColliderProxy& proxy = *collider.proxy;
  // A look at the neighbours' boxes first, so that a mesh with nothing near it never builds its tree.
  const Bounds bounds = proxy.WorldBounds();
  if (library->NearBy(ToLibrary(bounds.min), ToLibrary(bounds.max), filter, &proxy.body).empty()) return;
  proxy.Realize();
  // The shape is read after Realize, which may have replaced it.
  library->Touching(*proxy.shape, proxy.body.getWorldTransform(), found);
}

std::vector<Overlap> PhysicsWorld::Overlaps(Collider& collider, const ColliderFilter& filter) {
  std::vector<Overlap> found;
  Overlaps(collider, filter, found);
  return found;
}

void PhysicsWorld::TakeChanged(std::vector<Ref<Collider>>& into) {
  Sync();
  // Removes what is gone and clears the flags of the rest. A collider listed twice has its flag
  // cleared at the first entry, so the second is removed.
  std::erase_if(changed, [](Collider* it) { return !it || !it->proxy || !std::exchange(it->proxy->changed, false); });
  // The two lists trade their memory, and the caller's old entries are then thrown away.
  into.swap(changed);
  changed.clear();
}

// Moves the bodies by one fixed step and returns each touch twice, once from either side. The list
// must hold no dead reference; StepBodies removes those first.
std::vector<std::pair<Ref<Collider>, Contact>> PhysicsWorld::Simulate(std::span<const Ref<RigidBody>> bodies) {
  Sync();
  std::vector<std::pair<RigidBody*, ColliderProxy*>> driven;
  for (RigidBody* body : bodies) {
    const Collider* collider = body->object.As<Collider>();
    ColliderProxy* proxy = collider ? collider->proxy.get() : nullptr;
    const bool free = body->IsLive() && !body->isKinematic;
    // A body without a collider, or with a shape that is not convex such as a mesh, is not
    // simulated: it falls and flies on by its velocity and nothing stops it.
    if (!proxy || !proxy->shape || !proxy->shape->isConvex()) {
      if (free && body->useGravity) body->velocity += Physics::kGravity * Time::kFixedDelta;
      if (free) body->object.Move(body->velocity * Time::kFixedDelta);
      continue;
    }
    // Moves the body between the fixed and the driven group when it became kinematic or stopped
    // being so.
    if (proxy->dynamic != free) library->Enter(*proxy, free);
    if (!free) continue;
    Library::Drive(*proxy, *body);
    driven.emplace_back(body, proxy);
  }
  if (driven.empty()) return {};

  // With 0 substeps Bullet advances by exactly this time in one step, with no interpolation.
  library->world.stepSimulation(Time::kFixedDelta, 0);
  for (const auto& [body, proxy] : driven) {
    const btTransform& pose = proxy->body.getWorldTransform();
    body->velocity = FromLibrary(proxy->body.getLinearVelocity());
    body->angularVelocity = FromLibrary(proxy->body.getAngularVelocity());
    body->object.SetRotation(FromLibrary(pose.getRotation()));
    // The pose is that of the collider's centre, so the object moves by the difference. If the
    // centre was at height 0.5 and is now at 1, the object rises by 0.5. The rotation is set
    // first, as ToWorld depends on it.
    body->object.Move(FromLibrary(pose.getOrigin()) - body->object.ToWorld(proxy->collider.center));
  }

  std::vector<std::pair<Ref<Collider>, Contact>> touches;
  for (int i = 0; i < library->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *library->dispatcher.getManifoldByIndexInternal(i);
    // Bullet also keeps manifolds for pairs that are near but do not touch.
    if (manifold.getNumContacts() == 0) continue;
    Collider& a = ColliderProxy::Of(*manifold.getBody0()).collider;
    Collider& b = ColliderProxy::Of(*manifold.getBody1()).collider;
    const Vec3 point = FromLibrary(manifold.getContactPoint(0).m_positionWorldOnB);
    const Vec3 normal = FromLibrary(manifold.getContactPoint(0).m_normalWorldOnB);
    // The normal points away from b, as a's contact needs it; b's contact gets it reversed.
    touches.push_back({a, {b, point, normal}});
    touches.push_back({b, {a, point, -normal}});
  }
  return touches;
}

}  // namespace vorn
