#pragma once

#include <memory>
#include <span>

#include "platform/navigation/navigation.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

// Inside of the navigation layer: what a built surface holds, shared by the surfaces and their agents.
namespace vorn {

struct NavMeshData {
  NavMeshData();
  ~NavMeshData();

  /// Of the polygons that a surface's walkers may use.
  static const dtQueryFilter& Walkable();

  struct Free {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };
  std::unique_ptr<dtNavMesh, Free> mesh;
  std::unique_ptr<dtNavMeshQuery, Free> query;
  Bounds box;
  NavMeshBuildSettings settings;
};

/// Builds the walkable polygons of `box` from world triangles, three corners each; null if none are walkable.
std::unique_ptr<NavMeshData> BuildNavMeshData(std::span<const Vec3> corners, const Bounds& box,
                                              const NavMeshBuildSettings& settings);

/// Told of every surface whose data is replaced or dropped, before the old data goes.
class NavMeshListener {
 public:
  NavMeshListener();
  virtual ~NavMeshListener();
  NavMeshListener(const NavMeshListener&) = delete;
  NavMeshListener& operator=(const NavMeshListener&) = delete;

  virtual void SurfaceChanged(const NavMeshSurface& surface) = 0;

  static void TellAll(const NavMeshSurface& surface);
};

}  // namespace vorn
