#pragma once

#include <memory>
#include <optional>

#include "platform/math/shapes.h"
#include "platform/render/listed.h"
#include "platform/scene/layers.h"
#include "platform/scene/signal.h"

// Walkable surfaces and the agents that walk on them. Everything runs on the main thread.
namespace vorn {

struct NavMeshData;

/// How wide, tall and nimble the walkers of a surface are, and how finely it is sampled. Units are world units and
/// degrees.
struct NavMeshBuildSettings {
  float agentRadius = 0.2f;
  float agentHeight = 0.8f;
  float maxClimb = 0.3f;  ///< The highest step a walker takes.
  float maxSlope = 45;
  float cellSize = 0.2f;  ///< Across; the build's time grows with the square of its inverse.
  float cellHeight = 0.1f;
};

/// A walkable surface made from the live colliders in a box round its object.
///
/// What it promises:
/// - BuildNavMesh reads, at the moment of the call, the triangles of every live, solid collider (triggers never count)
///   on `layers` whose bounds meet the box, and builds the surface from them before it returns. A mesh collider gives
///   its triangles, a box its faces, a sphere or capsule a coarse hull.
/// - UpdateNavMesh collects the same way at the call but finishes the build in a later frame, then raises `onUpdated`.
///   A second call before that replaces the first, and so does BuildNavMesh; a build in flight when the surface is
///   disabled is dropped.
/// - A surface counts only while it is live and has been built: a disabled or destroyed surface is walked by nobody.
/// - After any rebuild, no agent holds a polygon of the old data: each agent on the rebuilt surface finds its place on
///   the new one (the nearest point within 1.5 units each way) and plans its path again, as if its destination had
///   been set anew.
class NavMeshSurface : public Listed<NavMeshSurface> {
 public:
  NavMeshSurface();
  ~NavMeshSurface() override;

  Vec3 center;            ///< Of the box, in the object's space (unscaled, unturned: the box is upright).
  Vec3 size{40, 10, 40};  ///< Of the box, in world units.
  LayerMask layers = Layers::kAll;
  NavMeshBuildSettings settings;
  /// Raised when a build of UpdateNavMesh has finished, whether it found anything walkable or not.
  Signal<> onUpdated;

  /// Builds now. False, with the old data dropped, if nothing in the box is walkable.
  bool BuildNavMesh();
  /// Builds over the next frames; see the class comment.
  void UpdateNavMesh();
  bool HasData() const { return data != nullptr; }
  /// Goes up with every build, so that agents know when to plan again.
  uint32_t Version() const { return version; }
  /// The box in the world.
  Bounds WorldBox() const;

  /// The nearest point of any live surface within `maxDistance` of `point`, in space.
  static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

  // For the agents.
  NavMeshData* Data() const { return data.get(); }

 protected:
  void OnDisable() override;
  void OnFrame() override;

 private:
  struct Pending;

  void Replace(std::unique_ptr<NavMeshData> built);

  std::unique_ptr<NavMeshData> data;
  std::unique_ptr<Pending> pending;
  uint32_t version = 0;
};

/// Walks its object over the nearest live surface towards a destination, steering round the surface's edges. The
/// agent moves the object's position itself each frame; while it is disabled it moves nothing and keeps no path.
///
/// What it promises:
/// - SetDestination plans a path from where the agent stands to the point of a surface nearest to `destination`
///   (within a few units), and is false, keeping the old path, when either end lies on no surface.
/// - Each frame the velocity turns towards the path at up to `acceleration`, capped at `speed`; the object's yaw
///   turns towards the motion at up to `angularSpeed` when `updateRotation` is set. Within `stoppingDistance` of the
///   destination the agent slows to a halt.
/// - Warp puts the agent on the surface point nearest to `position` (within a few units) at once, dropping its path and
///   velocity; false if there is none, or the agent is disabled.
/// - An agent finds its place (the nearest point within 1.5 units each way) when it is enabled, when its object was
///   moved by something else, and each frame while it has none.
/// - IsPathStale is true from a rebuild of the agent's surface until the agent has planned again; the agent plans
///   again by itself in the frame after a rebuild.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed = 3.5f;          ///< Units a second.
  float acceleration = 8;      ///< Units a second, a second.
  float angularSpeed = 120;    ///< Degrees a second.
  float stoppingDistance = 0;  ///< Units.
  float radius = 0.2f;
  bool updateRotation = true;
  /// Held where it stands, keeping its path, while set.
  bool isStopped = false;

  bool SetDestination(Vec3 destination);
  /// The end of the current path, or where the agent stands if it has none.
  Vec3 Destination() const;
  Vec3 Velocity() const { return velocity; }
  bool HasPath() const;
  /// Along the path; 0 without one.
  float RemainingDistance() const;
  bool IsPathStale() const { return stale; }
  bool IsOnNavMesh() const;
  bool Warp(Vec3 position);
  void ResetPath();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  struct Walker;

  std::unique_ptr<Walker> walker;
  Vec3 velocity{0};
  bool stale = false;
};

}  // namespace vorn
