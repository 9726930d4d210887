#include "voxel/voxel_builder.h"

#include <algorithm>
#include <stdexcept>

#include "voxel/region_mesher.h"

namespace vorn {

/// One side of one slice: lattice point (a, b) lies at origin + a * right + b * up, where right and up are the unit
/// vectors of the grid axes `a` and `b`.
struct VoxelBuilder::Facing {
  Vec3 origin, normal, right, up;
  bool ccw = false;

  Facing(const SliceAxes& axes, int slice, bool far) : ccw(far == axes.farIsCcw) {
    origin[axes.axis] = slice + far;
    normal[axes.axis] = far ? 1 : -1;
    right[axes.a] = 1;
    up[axes.b] = 1;
  }
};

void VoxelBuilder::Build(ByteSpan bytes, int w, int h, int d) {
  const Vec3i size(w, h, d);
  const int volume = Bound(Vec3i(0), size).Volume();
  if (std::ssize(bytes) < volume) throw std::length_error("Fewer voxels than the grid's size asks for");
  m_Width = w;
  m_Height = h;
  m_Depth = d;
  // The lists keep the last build's entries until the end, which only overwrites them: fresh entries would each be
  // cleared first, and entries added one by one would each be checked for room.
  vertexCount = indexCount = 0;
  if (volume != 0) AddRegions(bytes, size);
  m_Vertex.resize(vertexCount);
  m_Normal.resize(vertexCount);
  m_Colors.resize(vertexCount);
  m_Triangles.resize(indexCount);
}

void VoxelBuilder::AddRegions(ByteSpan bytes, Vec3i size) {
  const BorderFaces& faces = borderFaces.Find(bytes, size);
  RegionMesher mesher;
  for (const SliceAxes& axes : kSliceOrder) {
    const Vec2i sliceSize(size[axes.a], size[axes.b]);
    std::optional<SliceOutlines>& kept = outlinesByAxis[axes.axis];
    if (!kept || kept->Size() != sliceSize) kept.emplace(sliceSize);
    SliceOutlines& outlines = *kept;
    for (int slice = 0; slice < size[axes.axis]; ++slice) {
      for (const bool far : {false, true}) {
        const Facing facing(axes, slice, far);
        outlines.Trace(faces[axes.axis][slice][far]);
        for (const SliceOutlines::Loop& loop : outlines.loops) {
          if (loop.parent != SliceOutlines::kNone) continue;
          const auto [points, triangles] = mesher.Cut(outlines, loop);
          AddPolygon(points, triangles, facing, loop.colour);
        }
      }
    }
  }
}

namespace {

/// Makes room for `count` entries from `at` on, doubling the list when it is short.
template <typename T>
T* RoomAt(std::vector<T>& list, size_t at, size_t count) {
  if (list.size() < at + count) list.resize(std::max(at + count, 2 * list.size()));
  return list.data() + at;
}

}  // namespace

void VoxelBuilder::AddPolygon(std::span<const Vec2i> points, std::span<const int> triangles, const Facing& facing,
                              uint8_t colour) {
  const size_t count = points.size();
  const auto base = static_cast<uint32_t>(vertexCount);
  Vec3* const vertices = RoomAt(m_Vertex, vertexCount, count);
  Vec3* const normals = RoomAt(m_Normal, vertexCount, count);
  uint8_t* const colours = RoomAt(m_Colors, vertexCount, count);
  vertexCount += count;
  // Sums of whole numbers, so exact: the same as setting the two coordinates, without a store to a varying place.
  for (size_t i = 0; i < count; ++i) {
    vertices[i] =
        facing.origin + static_cast<float>(points[i].x) * facing.right + static_cast<float>(points[i].y) * facing.up;
    normals[i] = facing.normal;
  }
  std::fill_n(colours, count, colour);

  uint32_t* const indices = RoomAt(m_Triangles, indexCount, triangles.size());
  indexCount += triangles.size();
  const int second = facing.ccw ? 1 : 2, third = facing.ccw ? 2 : 1;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    indices[i] = base + triangles[i];
    indices[i + 1] = base + triangles[i + second];
    indices[i + 2] = base + triangles[i + third];
  }
}

Bounds VoxelBuilder::GetVoxelBounds() const {
  Bounds bounds;
  for (const Vec3& vertex : m_Vertex) bounds.Include(vertex);
  return bounds.Empty() ? Bounds{Vec3(), Vec3()} : bounds;
}

OptimizedVoxelData VoxelBuilder::ToData(const VoxelPalette& color) const {
  OptimizedVoxelData data{
      .version = VOXELFORMAT_VER, .size = {m_Width, m_Height, m_Depth}, .palette = color, .indices = m_Triangles};
  data.vertices.reserve(m_Vertex.size());
  for (size_t i = 0; i < m_Vertex.size(); ++i) {
    const glm::i16vec3 corner(m_Vertex[i]);
    data.vertices.push_back({corner.x, corner.y, corner.z, m_Colors[i]});
  }
  return data;
}

}  // namespace vorn
