#include "voxel/voxel_builder.h"

#include <stdexcept>

#include "voxel/region_mesher.h"

namespace vorn {

/// One side of one slice: lattice point (a, b) lies at origin + a * right + b * up, where right and up are the unit
/// vectors of the grid axes `a` and `b`.
struct VoxelBuilder::Facing {
  Vec3 origin, normal;
  int a = 0, b = 0;
  bool ccw = false;

  Facing(const SliceAxes& axes, int slice, bool far) : a(axes.a), b(axes.b), ccw(far == axes.farIsCcw) {
    origin[axes.axis] = slice + far;
    normal[axes.axis] = far ? 1 : -1;
  }
};

void VoxelBuilder::Build(ByteSpan bytes, int w, int h, int d) {
  const Vec3i size(w, h, d);
  const int volume = Bound(Vec3i(0), size).Volume();
  if (std::ssize(bytes) < volume) throw std::length_error("Fewer voxels than the grid's size asks for");
  m_Width = w;
  m_Height = h;
  m_Depth = d;
  m_Vertex.clear();
  m_Normal.clear();
  m_Colors.clear();
  m_Triangles.clear();
  if (volume == 0) return;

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

void VoxelBuilder::AddPolygon(std::span<const Vec2i> points, std::span<const int> triangles, const Facing& facing,
                              uint8_t colour) {
  const auto base = static_cast<uint32_t>(m_Vertex.size());
  for (const Vec2i& point : points) {
    Vec3 vertex = facing.origin;
    vertex[facing.a] = static_cast<float>(point.x);
    vertex[facing.b] = static_cast<float>(point.y);
    m_Vertex.push_back(vertex);
  }
  m_Normal.insert(m_Normal.end(), points.size(), facing.normal);
  m_Colors.insert(m_Colors.end(), points.size(), colour);
  const int second = facing.ccw ? 1 : 2, third = facing.ccw ? 2 : 1;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    m_Triangles.push_back(base + triangles[i]);
    m_Triangles.push_back(base + triangles[i + second]);
    m_Triangles.push_back(base + triangles[i + third]);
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
