#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <array>

#include "platform/navigation/navmesh_data.h"

namespace vorn {
namespace {

constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 32;
/// How far from the wanted point, each way, SetDestination and Warp look for a surface.
constexpr float kDestinationReach = 3;
/// How far up or down an agent looks for the surface that it stands on.
constexpr float kStandingReach = 1.5f;
/// A move of its object by more than this was somebody else's.
constexpr float kMovedByOthers = 1e-3f;
/// Slower than this, an agent keeps its heading.
constexpr float kTurningSpeed = 0.01f;
/// How far ahead a walker looks for a shorter way along its corridor, in its radii.
constexpr float kShortcutRadii = 30;

struct Place {
  const NavMeshSurface* surface = nullptr;
  dtPolyRef polygon = 0;
  Vec3 point;
};

/// The nearest point of any live surface within `reach` of `point` on each axis.
std::optional<Place> FindPlace(Vec3 point, Vec3 reach) {
  if (!IsFinite(point)) return std::nullopt;
  std::optional<Place> best;
  float bestDistance = 0;
  for (const NavMeshSurface* surface : NavMeshSurface::AllLive()) {
    const NavMeshData* built = surface->Data();
    if (!built || !built->box.Intersects({point - reach, point + reach})) continue;
    Place place{surface};
    built->query->findNearestPoly(&point.x, &reach.x, &NavMeshData::Walkable(), &place.polygon, &place.point.x);
    const float distance = glm::distance(point, place.point);
    if (place.polygon && (!best || distance < bestDistance)) best = place, bestDistance = distance;
  }
  return best;
}

}  // namespace

/// The agent's hold on a surface: the polygons from where it stands to its destination.
struct NavMeshAgent::Walker final : NavMeshListener {
  explicit Walker(NavMeshAgent& owner) : agent(owner) { corridor.init(kMaxPathPolygons); }

  /// The data that the corridor's polygons belong to, or null.
  NavMeshData* Data() const {
    const NavMeshSurface* on = surface.Get();
    return placed && on && on->IsLive() && on->Version() == version ? on->Data() : nullptr;
  }

  void SurfaceChanged(const NavMeshSurface& changed) override {
    if (!placed || surface.Get() != &changed) return;
    Unplace();
    agent.stale = hasGoal;
  }

  void Unplace() {
    placed = false;
    resting = false;
    surface = nullptr;
    corridor.reset(0, &written.x);
  }

  void Settle(const Place& place) {
    surface = place.surface;
    version = place.surface->Version();
    placed = true;
    corridor.reset(place.polygon, &place.point.x);
    agent.object.SetPosition(place.point);
    written = place.point;
    replan = hasGoal;
    resting = false;
  }

  bool PlaceNear(Vec3 point, Vec3 reach) {
    const std::optional<Place> place = FindPlace(point, reach);
    if (place) Settle(*place);
    return place.has_value();
  }

  /// Finds its place where its object stands, unless it already holds one there.
  bool Stand() {
    const Vec3 here = agent.object.Position();
    if (Data() && glm::distance(here, written) <= kMovedByOthers) return true;
    Unplace();
    return PlaceNear(here, Vec3(kStandingReach));
  }

  bool Plan(Vec3 destination) {
    NavMeshData* built = Data();
    if (!built) return false;
    dtNavMeshQuery& query = *built->query;
    const dtQueryFilter& filter = NavMeshData::Walkable();
    const Vec3 reach(kDestinationReach);
    dtPolyRef end = 0;
    Vec3 endPoint;
    query.findNearestPoly(&destination.x, &reach.x, &filter, &end, &endPoint.x);
    if (!end) return false;
    std::array<dtPolyRef, kMaxPathPolygons> path{};
    int count = 0;
    const dtStatus status = query.findPath(corridor.getFirstPoly(), end, corridor.getPos(), &endPoint.x, &filter,
                                           path.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    // Short of a destination that cannot be reached, the path ends as near it as it can.
    if (path[count - 1] != end) {
      Vec3 nearest;
      query.closestPointOnPoly(path[count - 1], &endPoint.x, &nearest.x, nullptr);
      endPoint = nearest;
    }
    corridor.setCorridor(&endPoint.x, path.data(), count);
    goal = endPoint;
    hasGoal = true;
    replan = agent.stale = false;
    resting = false;
    return true;
  }

  void DropGoal() {
    hasGoal = replan = agent.stale = resting = false;
    if (Data()) corridor.reset(corridor.getFirstPoly(), corridor.getPos());
  }

  /// The corners of the straightened path from where it stands; the last is the destination unless there are more.
  int Corners(std::array<Vec3, kMaxCorners>& corners) {
    NavMeshData* built = Data();
    if (!built || !hasGoal) return 0;
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> polygons{};
    return corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kMaxCorners, built->query.get(),
                                &NavMeshData::Walkable());
  }

  float Remaining(std::span<const Vec3> corners) const {
    Vec3 from(corridor.getPos()[0], corridor.getPos()[1], corridor.getPos()[2]);
    float length = 0;
    for (const Vec3& corner : corners) {
      length += glm::distance(from, corner);
      from = corner;
    }
    return length + glm::distance(from, goal);
  }

  void Step(float seconds) {
    if (!Stand()) {
      agent.velocity = {};
      return;
    }
    if ((agent.stale || replan) && !Plan(goal)) DropGoal();
    if (!hasGoal || agent.isStopped || !(seconds > 0)) {
      agent.velocity = {};
      return;
    }
    // Halted within its stopping distance, it would stay where it is until something of that changes.
    if (resting && agent.stoppingDistance >= restingStop) return;
    resting = false;
    NavMeshData& built = *Data();
    std::array<Vec3, kMaxCorners> corners;
    const int count = Corners(corners);
    const Vec3 from = written;
    const float remaining = Remaining(std::span(corners).first(count));
    const float braking = remaining - agent.stoppingDistance;
    if (count == 0) {
      agent.velocity = {};
      return;
    }
    Vec3 motion = Flat(agent.velocity);
    if (braking <= 0) {
      motion = MoveTowards(motion, Vec3(), agent.acceleration * seconds);
    } else {
      // As fast as it can go and still halt at the stopping distance.
      const float wanted = std::min(agent.speed, std::sqrt(2 * agent.acceleration * braking));
      const Vec3 ahead = Flat(corners[0] - from);
      const Vec3 desired = glm::length(ahead) > 0 ? glm::normalize(ahead) * wanted : Vec3();
      motion = MoveTowards(motion, desired, agent.acceleration * seconds);
      if (glm::length(motion) > agent.speed) motion = glm::normalize(motion) * agent.speed;
    }
    Vec3 step = motion * seconds;
    // The last stride ends at the stopping point, or already within it at the destination, rather than beyond.
    const float room = braking > 0 ? braking : remaining;
    step *= std::min(1.0f, room / std::max(glm::length(step), 1e-6f));
    const Vec3 wantedPosition = from + step;
    corridor.movePosition(&wantedPosition.x, built.query.get(), &NavMeshData::Walkable());
    const Vec3 to(corridor.getPos()[0], corridor.getPos()[1], corridor.getPos()[2]);
    corridor.optimizePathVisibility(&corners[count - 1].x, kShortcutRadii * agent.radius, built.query.get(),
                                    &NavMeshData::Walkable());
    agent.velocity = (to - from) / seconds;
    agent.object.SetPosition(to);
    written = to;
    if (braking <= 0 && agent.velocity == Vec3(0)) {
      resting = true;
      restingStop = agent.stoppingDistance;
    }
    if (agent.updateRotation && glm::length(Flat(agent.velocity)) > kTurningSpeed) {
      const Quat heading = LookRotation(glm::normalize(Flat(agent.velocity)));
      agent.object.SetRotation(RotateTowards(agent.object.Rotation(), heading, agent.angularSpeed * seconds));
    }
  }

  NavMeshAgent& agent;
  Ref<const NavMeshSurface> surface;
  uint32_t version = 0;
  dtPathCorridor corridor;
  bool placed = false;
  /// It has a destination, planned or to be planned again after a rebuild.
  bool hasGoal = false;
  /// It found its place anew, so its corridor holds only where it stands.
  bool replan = false;
  /// It has halted within `restingStop` of its destination, and stands where it halted.
  bool resting = false;
  float restingStop = 0;
  Vec3 goal;
  /// Where it last put its object.
  Vec3 written;
};

NavMeshAgent::NavMeshAgent() : walker(std::make_unique<Walker>(*this)) {}
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(Vec3 destination) {
  return IsLive() && IsFinite(destination) && walker->Stand() && walker->Plan(destination);
}

Vec3 NavMeshAgent::Destination() const { return walker->hasGoal ? walker->goal : object.Position(); }

bool NavMeshAgent::HasPath() const { return walker->hasGoal; }

float NavMeshAgent::RemainingDistance() const {
  if (!walker->hasGoal) return 0;
  if (!walker->Data()) return glm::distance(object.Position(), walker->goal);
  std::array<Vec3, kMaxCorners> corners;
  return walker->Remaining(std::span(corners).first(walker->Corners(corners)));
}

bool NavMeshAgent::IsOnNavMesh() const { return walker->Data() != nullptr; }

bool NavMeshAgent::Warp(Vec3 position) {
  if (!IsLive()) return false;
  const std::optional<Place> place = FindPlace(position, Vec3(kDestinationReach));
  if (!place) return false;
  walker->Settle(*place);
  walker->hasGoal = walker->replan = false;
  stale = false;
  velocity = {};
  return true;
}

void NavMeshAgent::ResetPath() { walker->DropGoal(); }

void NavMeshAgent::OnEnable() { walker->Stand(); }

void NavMeshAgent::OnDisable() {
  walker->Unplace();
  walker->hasGoal = false;
  stale = false;
  velocity = {};
}

void NavMeshAgent::OnFrame() { walker->Step(Time::Delta()); }

}  // namespace vorn
