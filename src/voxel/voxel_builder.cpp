#include "voxel/voxel_builder.h"

#include <bit>
#include <stdexcept>

#include "voxel/region_mesher.h"

namespace vorn {
namespace {

using Word = uint64_t;
constexpr int kWordBits = 64;

/// Which world axes the slices across `axis` use for their columns and rows.
struct SliceAxes {
  int axis, a, b;
  bool farIsCcw;  ///< Whether counter-clockwise corners face along +axis.
};
constexpr SliceAxes kSliceOrder[] = {{2, 0, 1, true}, {1, 0, 2, false}, {0, 2, 1, false}};

/// A bit for each of eight bytes that is not zero.
Word NonZeroBits(Word bytes) {
  static_assert(std::endian::native == std::endian::little);
  constexpr Word kLowSeven = 0x7F7F7F7F7F7F7F7F;
  constexpr Word kGatherTopBits = 0x0002040810204081;
  return ((((bytes & kLowSeven) + kLowSeven) | bytes) & ~kLowSeven) * kGatherTopBits >> 56;
}

/// One bit a cell in rows along x, with an empty rim, so that one operation tests 64 faces.
class Occupancy {
 public:
  Occupancy(ByteSpan bytes, Vec3i size)
      : words((size.x + kWordBits - 1) / kWordBits),
        pitchz(words + 1),
        pitchy(pitchz * (size.z + 1)),
        bits(pitchy * (size.y + 2)) {
    for (int y = 0; y < size.y; ++y) {
      for (int z = 0; z < size.z; ++z) {
        const uint8_t* cells = &bytes[DenseIndex({0, y, z}, size)];
        Word* row = Row(y, z);
        int x = 0;
        for (Word eight; x + 8 <= size.x; x += 8) {
          std::memcpy(&eight, cells + x, sizeof eight);
          row[x / kWordBits] |= NonZeroBits(eight) << x % kWordBits;
        }
        for (; x < size.x; ++x) row[x / kWordBits] |= Word{cells[x] != 0} << x % kWordBits;
      }
    }
  }

  Word* Row(int y, int z) { return &bits[(y + 1) * pitchy + z * pitchz]; }

  const int words, pitchz, pitchy;

 private:
  std::vector<Word> bits;
};

/// By axis, then by slice: the faces toward the negative and toward the positive side.
using ExposedFaces = std::array<std::vector<std::array<std::vector<SliceFace>, 2>>, 3>;

/// One walk in storage order meets the faces of every slice row by row, whichever axis it lies across.
ExposedFaces FindExposedFaces(ByteSpan bytes, Vec3i size) {
  ExposedFaces faces;
  for (int axis = 0; axis < 3; ++axis) faces[axis].resize(size[axis]);
  Occupancy occupancy(bytes, size);
  for (uint16_t y = 0; y < size.y; ++y) {
    for (uint16_t z = 0; z < size.z; ++z) {
      const uint8_t* cells = &bytes[DenseIndex({0, y, z}, size)];
      for (int word = 0; word < occupancy.words; ++word) {
        const Word* here = occupancy.Row(y, z) + word;
        if (!*here) continue;
        const auto forEachBeside = [&](Word neighbours, auto add) {
          for (Word open = *here & ~neighbours; open; open &= open - 1) add(word * kWordBits + std::countr_zero(open));
        };
        for (const int far : {0, 1}) {
          const int step = far ? 1 : -1;
          const Word alongX = far ? *here >> 1 | here[1] << (kWordBits - 1) : *here << 1 | here[-1] >> (kWordBits - 1);
          forEachBeside(alongX, [&](uint16_t x) { faces[0][x][far].push_back({z, y, cells[x]}); });
          forEachBeside(here[step * occupancy.pitchy],
                        [&](uint16_t x) { faces[1][y][far].push_back({x, z, cells[x]}); });
          forEachBeside(here[step * occupancy.pitchz],
                        [&](uint16_t x) { faces[2][z][far].push_back({x, y, cells[x]}); });
        }
      }
    }
  }
  return faces;
}

}  // namespace

/// One side of one slice: lattice point (a, b) lies at origin + a * right + b * up.
struct VoxelBuilder::Facing {
  Vec3 origin, right, up, normal;
  bool ccw = false;

  Facing(const SliceAxes& axes, int slice, bool far) : ccw(far == axes.farIsCcw) {
    origin[axes.axis] = slice + far;
    right[axes.a] = 1;
    up[axes.b] = 1;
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

  const ExposedFaces faces = FindExposedFaces(bytes, size);
  RegionMesher mesher;
  for (const SliceAxes& axes : kSliceOrder) {
    SliceOutlines outlines({size[axes.a], size[axes.b]});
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
  for (const Vec2 point : points) {
    m_Vertex.push_back(facing.origin + facing.right * point.x + facing.up * point.y);
    m_Normal.push_back(facing.normal);
    m_Colors.push_back(colour);
  }
  for (size_t i = 0; i < triangles.size(); i += 3) {
    m_Triangles.push_back(base + triangles[i]);
    m_Triangles.push_back(base + triangles[i + (facing.ccw ? 1 : 2)]);
    m_Triangles.push_back(base + triangles[i + (facing.ccw ? 2 : 1)]);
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
