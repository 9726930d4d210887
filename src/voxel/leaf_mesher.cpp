/*
 * Turns the voxels inside a leaf's bounds into one quad mesh, in two passes over the same rows.
 * Build first counts the faces that show and sizes the arrays, then has each chunk write its quads
 * into them. Both passes take their rows and neighbour bits from ForEachOpenRow, so they agree on
 * what is exposed. The mesh and the count of quads written are members that the writing steps
 * share, so one mesher can run only one Build at a time.
 */
#include "voxel/leaf_mesher.h"

#include <bit>

#include "voxel/palette.h"

namespace vorn {

// One side of a unit voxel: `origin` leads from the voxel's low corner to the quad's first corner,
// and `right` and `up` are its edges. `reversewind` is set where right x up points against
// `normal`.
struct LeafMesher::Face {
  Vec3 origin, right, up, normal;
  bool reversewind;
};

namespace {

constexpr int kSide = Chunk::kSide, kLast = kSide - 1;
// This order also governs `beside`, `covered` and kFaces, which are matched by index; change them
// together.
constexpr Vec3 kNormals[] = {{-1, 0, 0}, kRight, {0, 0, -1}, kForward, {0, -1, 0}, kUp};

/// For each row of a chunk that has a face in the open: the row's voxels that show (`open`) and, for each of the six
/// faces, a bit for every voxel whose neighbour there is occupied (`covered`).
template <class Visit>
void ForEachOpenRow(const VoxelStore& layer, Vec3i chunk, int clipHeight, Visit&& visit) {
  const Chunk& here = layer.ChunkAt(chunk);
  const Vec3i origin = chunk * kSide;
  const int rowsBelowClip = clipHeight - origin.y;
  if (here.fillcount == 0 || rowsBelowClip <= 0) return;

  std::array<const Chunk*, std::size(kNormals)> beside;
  std::ranges::transform(kNormals, beside.begin(), [&](Vec3 normal) { return &layer.ChunkAt(chunk + Vec3i(normal)); });
  const auto full = [](const Chunk* candidate) { return candidate->fillcount == Chunk::kVolume; };
  // The test is > and not >=: with exactly kSide rows below the clip, the cut lies on this chunk's
  // top, whose faces must show even under a full neighbour.
  if (rowsBelowClip > kSide && full(&here) && std::ranges::all_of(beside, full)) return;

  const auto [left, right, back, front, below, above] = beside;
  const auto rowOf = [](const Chunk* owner, int y, int z) -> unsigned { return owner->mask[z + kSide * y]; };
  for (int y = 0; y < std::min(kSide, rowsBelowClip); ++y) {
    for (int z = 0; z < kSide; ++z) {
      const unsigned row = rowOf(&here, y, z);
      if (row == 0) continue;
      const unsigned rowAbove = y < kLast ? rowOf(&here, y + 1, z) : rowOf(above, 0, z);
      // Bit x stands for voxel x. Shifting left by one brings voxel x - 1's bit to x, and the left
      // chunk's last voxel fills bit 0. Row 0b0110 gives 0b1100: voxel 2 is covered on its left,
      // voxel 1 is not. Bits shifted past the row's end do not matter, since they are only read
      // for voxels in `open`.
      const std::array<unsigned, 6> covered = {
          row << 1 | rowOf(left, y, z) >> kLast,
          row >> 1 | rowOf(right, y, z) << kLast,
          z > 0 ? rowOf(&here, y, z - 1) : rowOf(back, y, kLast),
          z < kLast ? rowOf(&here, y, z + 1) : rowOf(front, y, 0),
          y > 0 ? rowOf(&here, y - 1, z) : rowOf(below, kLast, z),
          y + 1 < rowsBelowClip ? rowAbove : 0,
      };
      // Only voxels covered on all six sides survive the AND.
      const unsigned buried = std::reduce(covered.begin(), covered.end(), row, std::bit_and());
      if (const unsigned open = row & ~buried) visit(here, origin, y, z, open, covered);
    }
  }
}

}  // namespace

MeshData LeafMesher::Build(const VoxelStore& layer, const KdNode& leaf, int clipHeight) {
  // Counted first, so that each array is made once at its size and handed to the mesh without a copy.
  size_t faces = 0;
  leaf.bound.ForEach([&](Vec3i chunk) {
    ForEachOpenRow(layer, chunk, clipHeight,
                   [&](const Chunk&, Vec3i, int, int, unsigned open, const std::array<unsigned, 6>& covered) {
                     for (const unsigned side : covered) faces += std::popcount(open & ~side);
                   });
  });
  // An earlier Build moved the mesh out, and `quads` is the write position, so both must start
  // afresh.
  mesh = {};
  quads = 0;
  Grow(faces);
  leaf.bound.ForEach([&](Vec3i chunk) { UpdateMesh8x8x8(layer, chunk, clipHeight); });
  Grow(quads);
  return std::move(mesh);
}

/// Sizes every array for that many quads at once, so that a face is written without a check for room in each.
void LeafMesher::Grow(size_t faces) {
  mesh.positions.resize(4 * faces);
  mesh.normals.resize(4 * faces);
  mesh.uvs.resize(4 * faces);
  mesh.colors.resize(4 * faces);
  mesh.indices.resize(6 * faces);
}

void LeafMesher::UpdateMesh8x8x8(const VoxelStore& layer, Vec3i chunk, int clipHeight) {
  static constexpr Face kFaces[] = {
      {{0, 0, 0}, kForward, kUp, kNormals[0], false},    {kRight, kForward, kUp, kNormals[1], true},
      {{0, 0, 0}, kRight, kUp, kNormals[2], true},       {kForward, kRight, kUp, kNormals[3], false},
      {{0, 0, 0}, kRight, kForward, kNormals[4], false}, {kUp, kRight, kForward, kNormals[5], true},
  };
  const bool inSelection = layer.IsSelectedArea({chunk * kSide, Vec3i(kSide)});
  ForEachOpenRow(
      layer, chunk, clipHeight,
      [&](const Chunk& here, Vec3i origin, int y, int z, unsigned open, const std::array<unsigned, 6>& covered) {
        // Clears the lowest set bit each time: 0b0110 visits voxel 1, then voxel 2.
        for (; open; open &= open - 1) {
          const Vec3i cell(std::countr_zero(open), y, z);
          const bool selected = inSelection && layer.IsSelected(origin + cell);
          for (size_t side = 0; side < std::size(kFaces); ++side) {
            if (!(covered[side] >> cell.x & 1)) {
              AddTriangles(origin + cell, kFaces[side], here.ColorAt(cell), selected);
            }
          }
        }
      });
}

void LeafMesher::AddTriangles(Vec3 voxel, const Face& face, uint8_t colour, bool selected) {
  // Both windings split the quad along the diagonal from corner 0 to 2; the second swaps each
  // triangle's last two corners.
  static constexpr uint32_t kWindings[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
  if (4 * (quads + 1) > mesh.positions.size()) Grow(2 * quads + 1);  // Only if the count before went wrong.
  // Quad 3 owns vertices 12 to 15 and indices 18 to 23.
  const auto first = static_cast<uint32_t>(4 * quads);
  const Vec3 start = voxel + face.origin;
  const Vec3 corners[] = {start, start + face.right, start + face.right + face.up, start + face.up};
  const Tints& tints = selected ? _selected : _unselected;
  const Vec2 uv(PaletteU(colour), 0);
  // These pointers are taken after the possible Grow, because a resize can move the arrays.
  Vec3* const positions = mesh.positions.data() + first;
  Vec3* const normals = mesh.normals.data() + first;
  Vec2* const uvs = mesh.uvs.data() + first;
  Color32* const colors = mesh.colors.data() + first;
  for (size_t i = 0; i < std::size(corners); ++i) {
    positions[i] = corners[i];
    normals[i] = face.normal;
    uvs[i] = uv;
    colors[i] = tints[i];
  }
  uint32_t* const indices = mesh.indices.data() + 6 * quads;
  for (size_t i = 0; i < 6; ++i) indices[i] = first + kWindings[face.reversewind][i];
  ++quads;
}

}  // namespace vorn
