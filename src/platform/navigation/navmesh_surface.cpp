/*
 * Collects the solid triangles round a surface, has navigation data built from them, and finds the
 * nearest walkable point over all live surfaces. BuildNavMesh does this in one call, while
 * UpdateNavMesh collects at once and leaves the building to OnFrame in a later frame. Both go
 * through Replace, which tells the listeners while the old data still exists.
 */
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <vector>

#include "platform/navigation/navmesh_data.h"
#include "platform/physics/physics.h"

namespace vorn {
namespace {

std::vector<NavMeshListener*>& Listeners() {
  // Never destroyed, so a listener that dies during program exit can still take itself off the
  // list.
  static auto& listeners = *new std::vector<NavMeshListener*>;
  return listeners;
}

}  // namespace

NavMeshListener::NavMeshListener() { Listeners().push_back(this); }
NavMeshListener::~NavMeshListener() { std::erase(Listeners(), this); }

void NavMeshListener::TellAll(const NavMeshSurface& surface) {
  // A listener may come or go while it is told.
  for (NavMeshListener* listener : std::vector(Listeners())) {
    // The copy may hold a listener that an earlier one destroyed, so its address is looked up
    // before it is used.
    if (std::ranges::find(Listeners(), listener) != Listeners().end()) listener->SurfaceChanged(surface);
  }
}

/// What UpdateNavMesh collected, waiting for a later frame.
struct NavMeshSurface::Pending {
  std::vector<Vec3> corners;
  Bounds box;
  NavMeshBuildSettings settings;
  int64_t frame = 0;
};

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() {
  if (data) NavMeshListener::TellAll(*this);
}

Bounds NavMeshSurface::WorldBox() const { return Bounds::FromCenter(object.Position() + center, size); }

bool NavMeshSurface::BuildNavMesh() {
  // Otherwise older triangles, collected before this call, would replace the new mesh in a later
  // frame.
  pending.reset();
  const Bounds box = WorldBox();
  Replace(BuildNavMeshData(Physics::SolidTriangles(box, layers), box, settings));
  return HasData();
}

void NavMeshSurface::UpdateNavMesh() {
  const Bounds box = WorldBox();
  pending = std::make_unique<Pending>(Physics::SolidTriangles(box, layers), box, settings, Time::FrameCount());
}

void NavMeshSurface::Replace(std::unique_ptr<NavMeshData> built) {
  ++version;
  NavMeshListener::TellAll(*this);
  data = std::move(built);
}

void NavMeshSurface::OnFrame() {
  if (!pending || pending->frame == Time::FrameCount()) return;
  // Taken out first, so that an UpdateNavMesh called from onUpdated leaves a request that
  // survives.
  const std::unique_ptr<Pending> taken = std::move(pending);
  Replace(BuildNavMeshData(taken->corners, taken->box, taken->settings));
  onUpdated();
}

void NavMeshSurface::OnDisable() {
  Listed::OnDisable();
  pending.reset();
  NavMeshListener::TellAll(*this);
}

std::optional<Vec3> NavMeshSurface::SamplePosition(Vec3 point, float maxDistance) {
  // Written as a negation so that a NaN distance is refused too.
  if (!(maxDistance >= 0) || !IsFinite(point)) return std::nullopt;
  std::optional<Vec3> best;
  float bestDistance = maxDistance;
  const Vec3 reach(maxDistance);
  for (const NavMeshSurface* surface : AllLive()) {
    const NavMeshData* built = surface->Data();
    if (!built || !built->box.Intersects({point - reach, point + reach})) continue;
    dtPolyRef polygon = 0;
    Vec3 nearest;
    built->query->findNearestPoly(&point.x, &reach.x, &NavMeshData::Walkable(), &polygon, &nearest.x);
    if (!polygon) continue;
    const float distance = glm::distance(point, nearest);
    // The search covers a box, so its corners lie beyond maxDistance: with 1, a point off by (0.9,
    // 0.9, 0) is found but is 1.27 away, and is refused.
    if (distance <= bestDistance) best = nearest, bestDistance = distance;
  }
  return best;
}

}  // namespace vorn
