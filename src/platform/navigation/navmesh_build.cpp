#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/log/log.h"
#include "platform/navigation/navmesh_data.h"

// From triangles to walkable polygons: the triangles that can matter are rasterised into columns of solid spans, the
// tops with room above them are kept, shrunk by the walkers' radius, cut into regions, traced and cut into triangles.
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

/// The triangles worth rasterising, with their areas.
struct Rasterised {
  std::vector<Vec3> corners;
  std::vector<unsigned char> areas;
};

/// Leaves out the unwalkable faces that lie below everything that is kept where they are, like the bottoms and the
/// sides of the ground's slabs under the pavement. In a column their spans end no higher than any kept span does,
/// so they either merge into a kept span, lowering only its foot, or stay beneath all of them, where nobody stands and
/// nothing lies below to be roofed over: the walkable spans come out the same. "Where they are" is a coarse grid of
/// buckets holding the lowest height that a kept triangle reaches in each, which can only keep too much. Keeping a
/// face lowers its buckets and may keep others in turn, until none changes; if that takes long, everything is kept.
Rasterised WithoutBuriedFaces(std::span<const Vec3> corners, const std::vector<unsigned char>& areas, const Bounds& box,
                              float cellSize) {
  constexpr float kBucket = 2;
  constexpr int kMaxRounds = 8;
  const int columns = std::max(1, static_cast<int>(std::ceil((box.max.x - box.min.x) / kBucket)));
  const int rows = std::max(1, static_cast<int>(std::ceil((box.max.z - box.min.z) / kBucket)));
  const size_t triangles = areas.size();
  // The buckets a triangle's footprint, one cell wider each way, falls in.
  const auto buckets = [&](size_t i, auto&& visit) {
    const Vec3 low = glm::min(corners[3 * i], glm::min(corners[3 * i + 1], corners[3 * i + 2]));
    const Vec3 high = glm::max(corners[3 * i], glm::max(corners[3 * i + 1], corners[3 * i + 2]));
    if (high.x < box.min.x - cellSize || low.x > box.max.x + cellSize || high.z < box.min.z - cellSize ||
        low.z > box.max.z + cellSize)
      return;
    const auto bucket = [](float at, float from, int count) {
      return std::clamp(static_cast<int>(std::floor((at - from) / kBucket)), 0, count - 1);
    };
    const int x0 = bucket(low.x - cellSize, box.min.x, columns), x1 = bucket(high.x + cellSize, box.min.x, columns);
    const int z0 = bucket(low.z - cellSize, box.min.z, rows), z1 = bucket(high.z + cellSize, box.min.z, rows);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) visit(x + z * columns, low.y, high.y);
  };
  std::vector<float> lowest(static_cast<size_t>(columns * rows), std::numeric_limits<float>::infinity());
  const auto lower = [&](size_t i) {
    buckets(i, [&](int at, float low, float) { lowest[at] = std::min(lowest[at], low); });
  };
  std::vector<char> keep(triangles);
  std::vector<size_t> buried;
  for (size_t i = 0; i < triangles; ++i) {
    keep[i] = areas[i] != RC_NULL_AREA;
    if (keep[i])
      lower(i);
    else
      buried.push_back(i);
  }
  bool settled = false;
  for (int round = 0; round < kMaxRounds && !settled; ++round) {
    std::vector<size_t> surfacing;
    std::erase_if(buried, [&](size_t i) {
      bool below = true;
      buckets(i, [&](int at, float, float high) { below = below && lowest[at] >= high; });
      if (!below) surfacing.push_back(i);
      return !below;
    });
    for (const size_t i : surfacing) keep[i] = true, lower(i);
    settled = surfacing.empty();
  }
  if (!settled) std::ranges::fill(keep, true);

  Rasterised kept;
  kept.corners.reserve(corners.size());
  kept.areas.reserve(triangles);
  for (size_t i = 0; i < triangles; ++i) {
    if (!keep[i]) continue;
    kept.corners.insert(kept.corners.end(), {corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]});
    kept.areas.push_back(areas[i]);
  }
  return kept;
}

/// Takes a radius of one cell off the walkable spans: those on the border of the walkable area (a side that leads
/// nowhere or to a span that cannot be walked) go, which is what the general erosion by a distance field gives for
/// that radius.
void ErodeOneCell(rcCompactHeightfield& open) {
  std::vector<int> border;
  for (int y = 0; y < open.height; ++y) {
    for (int x = 0; x < open.width; ++x) {
      const rcCompactCell& cell = open.cells[x + y * open.width];
      for (int i = static_cast<int>(cell.index), end = i + static_cast<int>(cell.count); i < end; ++i) {
        if (open.areas[i] == RC_NULL_AREA) continue;
        const rcCompactSpan& span = open.spans[i];
        for (int direction = 0; direction < 4; ++direction) {
          const int link = rcGetCon(span, direction);
          if (link != RC_NOT_CONNECTED) {
            const int nx = x + rcGetDirOffsetX(direction), ny = y + rcGetDirOffsetY(direction);
            const int neighbour = static_cast<int>(open.cells[nx + ny * open.width].index) + link;
            if (open.areas[neighbour] != RC_NULL_AREA) continue;
          }
          border.push_back(i);
          break;
        }
      }
    }
  }
  for (const int i : border) open.areas[i] = RC_NULL_AREA;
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
  const Rasterised input = WithoutBuriedFaces(corners, areas, box, cs);
  const int triangles = static_cast<int>(input.areas.size());
  if (triangles > 0 &&
      !rcRasterizeTriangles(&context, &input.corners[0].x, input.areas.data(), triangles, *solid, walkableClimb))
    return nullptr;
  rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

  const Owned<rcFreeCompactHeightfield, rcCompactHeightfield> open{rcAllocCompactHeightfield()};
  if (!rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *open)) return nullptr;
  if (walkableRadius <= 1) {
    if (walkableRadius == 1) ErodeOneCell(*open);
  } else if (!rcErodeWalkableArea(&context, walkableRadius, *open)) {
    return nullptr;
  }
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
