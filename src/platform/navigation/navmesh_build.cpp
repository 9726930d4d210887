#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <vector>

#include "platform/log/log.h"
#include "platform/navigation/navmesh_data.h"

// From triangles to walkable polygons: the triangles are rasterised into columns of solid spans, the tops with room
// above them are kept, shrunk by the walkers' radius, cut into regions, traced and cut into triangles.
//
// The build is the cheap road through the pipeline, which a rebuild round a walking pet needs: regions are swept
// row by row rather than grown from a distance field and not merged, polygons stay triangles (merging them costs more
// than all the rest at a fine cell), ledges are left to the shrinking by the radius, which takes a cell off every
// drop anyway, and heights come from the polygons' corners alone, which suits the city's flat ground.
namespace vorn {
namespace {

constexpr int kMaxQueryNodes = 2048;
constexpr int kVerticesPerPolygon = 3;
constexpr unsigned short kWalkableFlag = 1;
/// Islands smaller than this, in cells, are dropped.
constexpr int kMinRegionCells = 8 * 8;
constexpr int kNoMerging = 0;
/// How far a traced outline may stray from the cells, in cells, and how long one edge may be, in world units.
constexpr float kOutlineError = 1.3f;
constexpr float kMaxEdgeLength = 12;

template <auto Free, class T>
struct Owned {
  ~Owned() { Free(value); }
  T* operator->() const { return value; }
  T& operator*() const { return *value; }
  T* value;
};

/// Recast reports through a context; its failures are logged, its timers left off.
class Context : public rcContext {
 public:
  Context() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int) override {
    if (category == RC_LOG_ERROR) Log::Warning("Walkable surface: {}", message);
  }
};

/// Walkable where the face looks up and leans no more than the slope; an underside, which looks down, never is.
std::vector<unsigned char> MarkWalkable(std::span<const Vec3> corners, float maxSlope) {
  const float minUp = std::cos(glm::radians(maxSlope));
  std::vector<unsigned char> areas(corners.size() / 3, RC_NULL_AREA);
  for (size_t i = 0; i < areas.size(); ++i) {
    const Vec3 normal = glm::cross(corners[3 * i + 1] - corners[3 * i], corners[3 * i + 2] - corners[3 * i]);
    const float length = glm::length(normal);
    if (length > 0 && normal.y / length >= minUp) areas[i] = RC_WALKABLE_AREA;
  }
  return areas;
}

}  // namespace

NavMeshData::NavMeshData() = default;
NavMeshData::~NavMeshData() = default;
void NavMeshData::Free::operator()(dtNavMesh* it) const { dtFreeNavMesh(it); }
void NavMeshData::Free::operator()(dtNavMeshQuery* it) const { dtFreeNavMeshQuery(it); }

const dtQueryFilter& NavMeshData::Walkable() {
  static const dtQueryFilter filter;
  return filter;
}

std::unique_ptr<NavMeshData> BuildNavMeshData(std::span<const Vec3> corners, const Bounds& box,
                                              const NavMeshBuildSettings& settings) {
  if (corners.size() < 3 || box.Empty() || !(settings.cellSize > 0) || !(settings.cellHeight > 0)) return nullptr;
  const float cs = settings.cellSize, ch = settings.cellHeight;
  const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
  const int walkableClimb = static_cast<int>(std::floor(settings.maxClimb / ch));
  const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
  int width = 0, depth = 0;
  rcCalcGridSize(&box.min.x, &box.max.x, cs, &width, &depth);
  if (width <= 0 || depth <= 0) return nullptr;

  Context context;
  const Owned<rcFreeHeightField, rcHeightfield> solid{rcAllocHeightfield()};
  if (!rcCreateHeightfield(&context, *solid, width, depth, &box.min.x, &box.max.x, cs, ch)) return nullptr;
  const std::vector<unsigned char> areas = MarkWalkable(corners, settings.maxSlope);
  const int triangles = static_cast<int>(areas.size());
  if (!rcRasterizeTriangles(&context, &corners[0].x, areas.data(), triangles, *solid, walkableClimb)) return nullptr;
  rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

  const Owned<rcFreeCompactHeightfield, rcCompactHeightfield> open{rcAllocCompactHeightfield()};
  if (!rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *open)) return nullptr;
  if (!rcErodeWalkableArea(&context, walkableRadius, *open)) return nullptr;
  if (!rcBuildRegionsMonotone(&context, *open, 0, kMinRegionCells, kNoMerging)) return nullptr;

  const Owned<rcFreeContourSet, rcContourSet> outlines{rcAllocContourSet()};
  const int maxEdge = static_cast<int>(kMaxEdgeLength / cs);
  if (!rcBuildContours(&context, *open, kOutlineError, maxEdge, *outlines)) return nullptr;
  const Owned<rcFreePolyMesh, rcPolyMesh> polygons{rcAllocPolyMesh()};
  if (!rcBuildPolyMesh(&context, *outlines, kVerticesPerPolygon, *polygons) || polygons->npolys == 0) return nullptr;
  for (int i = 0; i < polygons->npolys; ++i)
    polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.maxClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = cs;
  params.ch = ch;
  params.buildBvTree = true;
  unsigned char* bytes = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &bytes, &size)) return nullptr;

  auto data = std::make_unique<NavMeshData>();
  data->mesh.reset(dtAllocNavMesh());
  if (!data->mesh || dtStatusFailed(data->mesh->init(bytes, size, DT_TILE_FREE_DATA))) {
    dtFree(bytes);  // A mesh owns its tile only once the tile is in.
    return nullptr;
  }
  data->query.reset(dtAllocNavMeshQuery());
  if (!data->query || dtStatusFailed(data->query->init(data->mesh.get(), kMaxQueryNodes))) return nullptr;
  data->box = box;
  data->settings = settings;
  return data;
}

}  // namespace vorn
