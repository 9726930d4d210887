#include "voxel/voxel_builder.h"

#include <algorithm>
#include <stdexcept>

namespace vorn {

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
  // Each build cuts its shapes afresh, so that it takes as long whatever was built before.
  mesher.ForgetShapes();
  AddSlices<kSliceOrder[0]>(faces, size);
  AddSlices<kSliceOrder[1]>(faces, size);
  AddSlices<kSliceOrder[2]>(faces, size);
}

template <SliceAxes kAxes>
void VoxelBuilder::AddSlices(const BorderFaces& faces, Vec3i size) {
  const Vec2i sliceSize(size[kAxes.a], size[kAxes.b]);
  std::optional<SliceOutlines>& kept = outlinesByAxis[kAxes.axis];
  if (!kept || kept->Size() != sliceSize) kept.emplace(sliceSize);
  SliceOutlines& outlines = *kept;
  const auto addSide = [&]<bool kFar>(int slice) {
    outlines.Trace(faces[kAxes.axis][slice][kFar]);
    for (const SliceOutlines::Loop& loop : outlines.loops) {
      if (loop.parent != SliceOutlines::kNone) continue;
      const auto [points, triangles] = mesher.Cut(outlines, loop);
      AddPolygon<kAxes, kFar>(points, triangles, static_cast<float>(slice + kFar), loop.colour);
    }
  };
  for (int slice = 0; slice < size[kAxes.axis]; ++slice) {
    addSide.template operator()<false>(slice);
    addSide.template operator()<true>(slice);
  }
}

namespace {

/// Makes room for `count` entries from `at` on in each list, which are all as long as the first. They grow by a short
/// step past what they need: their memory still doubles as they fill, but a build the size of the last one clears only
/// that step's entries, which it then drops.
template <typename First, typename... Rest>
[[gnu::noinline]] void Grow(size_t size, std::vector<First>& first, std::vector<Rest>&... rest) {
  constexpr size_t kStep = 1024;
  first.resize(size + kStep);
  (rest.resize(size + kStep), ...);
}

/// Checked in place at every polygon; only growing is a call.
template <typename First, typename... Rest>
[[gnu::always_inline]] inline void MakeRoom(size_t at, size_t count, std::vector<First>& first,
                                            std::vector<Rest>&... rest) {
  if (first.size() < at + count) [[unlikely]]
    Grow(at + count, first, rest...);
}

}  // namespace

template <SliceAxes kAxes, bool kFar>
void VoxelBuilder::AddPolygon(std::span<const Vec2i> points, std::span<const int> triangles, float plane,
                              uint8_t colour) {
  // Most regions of a detailed model are one rectangle, whose lists of fixed length the compiler writes out in full.
  if (points.size() == 4 && triangles.size() == 6) {
    AddPolygon<kAxes, kFar>(points.data(), std::integral_constant<size_t, 4>(), triangles.data(),
                            std::integral_constant<size_t, 6>(), plane, colour);
  } else {
    AddPolygon<kAxes, kFar>(points.data(), points.size(), triangles.data(), triangles.size(), plane, colour);
  }
}

template <SliceAxes kAxes, bool kFar>
void VoxelBuilder::AddPolygon(const Vec2i* points, auto count, const int* triangles, auto corners, float plane,
                              uint8_t colour) {
  const auto base = static_cast<uint32_t>(vertexCount);
  // The colours' length is the cheapest to read: it takes no division.
  MakeRoom(vertexCount, count, m_Colors, m_Vertex, m_Normal);
  Vec3* const vertices = m_Vertex.data() + vertexCount;
  Vec3* const normals = m_Normal.data() + vertexCount;
  uint8_t* const colours = m_Colors.data() + vertexCount;
  vertexCount += count;
  Vec3 normal(0);
  normal[kAxes.axis] = kFar ? 1 : -1;
  // The axes are constants here, so each coordinate goes to a fixed place.
  for (size_t i = 0; i < count; ++i) {
    Vec3& vertex = vertices[i];
    vertex[kAxes.axis] = plane;
    vertex[kAxes.a] = static_cast<float>(points[i].x);
    vertex[kAxes.b] = static_cast<float>(points[i].y);
    normals[i] = normal;
  }
  std::fill_n(colours, count, colour);

  MakeRoom(indexCount, corners, m_Triangles);
  uint32_t* const indices = m_Triangles.data() + indexCount;
  indexCount += corners;
  // Corners come counter-clockwise in (a, b), which faces along the axis where that turns the right way round.
  constexpr bool kCcw = kFar == kAxes.farIsCcw;
  constexpr int kSecond = kCcw ? 1 : 2, kThird = kCcw ? 2 : 1;
  for (size_t i = 0; i < corners; i += 3) {
    indices[i] = base + triangles[i];
    indices[i + 1] = base + triangles[i + kSecond];
    indices[i + 2] = base + triangles[i + kThird];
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
