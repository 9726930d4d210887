#include "voxel/leaf_mesher.h"

#include <bit>

#include "voxel/palette.h"

namespace vorn {

struct LeafMesher::Face {
  Vec3 origin, right, up, normal;
  bool reversewind;
};

const MeshData& LeafMesher::Build(const VoxelStore& layer, const KdNode& leaf, int clipHeight) {
  mesh.positions.clear();
  mesh.normals.clear();
  mesh.uvs.clear();
  mesh.colors.clear();
  mesh.indices.clear();
  leaf.bound.ForEach([&](Vec3i chunk) { UpdateMesh8x8x8(layer, chunk, clipHeight); });
  return mesh;
}

void LeafMesher::UpdateMesh8x8x8(const VoxelStore& layer, Vec3i chunk, int clipHeight) {
  static constexpr int kSide = Chunk::kSide, kLast = kSide - 1;
  static constexpr Face kFaces[] = {
      {{0, 0, 0}, kForward, kUp, {-1, 0, 0}, false},    {kRight, kForward, kUp, kRight, true},
      {{0, 0, 0}, kRight, kUp, {0, 0, -1}, true},       {kForward, kRight, kUp, kForward, false},
      {{0, 0, 0}, kRight, kForward, {0, -1, 0}, false}, {kUp, kRight, kForward, kUp, true},
  };

  const Chunk& here = layer.ChunkAt(chunk);
  const Vec3i origin = chunk * kSide;
  const int rowsBelowClip = clipHeight - origin.y;
  if (here.fillcount == 0 || rowsBelowClip <= 0) return;

  std::array<const Chunk*, std::size(kFaces)> beside;
  std::ranges::transform(kFaces, beside.begin(),
                         [&](const Face& face) { return &layer.ChunkAt(chunk + Vec3i(face.normal)); });
  const auto full = [](const Chunk* candidate) { return candidate->fillcount == Chunk::kVolume; };
  if (rowsBelowClip > kSide && full(&here) && std::ranges::all_of(beside, full)) return;

  const auto [left, right, back, front, below, above] = beside;
  const auto rowOf = [](const Chunk* owner, int y, int z) -> unsigned { return owner->mask[z + kSide * y]; };
  const bool inSelection = layer.IsSelectedArea({origin, Vec3i(kSide)});
  for (int y = 0; y < std::min(kSide, rowsBelowClip); ++y) {
    for (int z = 0; z < kSide; ++z) {
      const unsigned row = rowOf(&here, y, z);
      if (row == 0) continue;
      const unsigned rowAbove = y < kLast ? rowOf(&here, y + 1, z) : rowOf(above, 0, z);
      // For each face, a bit for every voxel of the row whose neighbour there is occupied.
      const unsigned covered[] = {
          row << 1 | rowOf(left, y, z) >> kLast,
          row >> 1 | rowOf(right, y, z) << kLast,
          z > 0 ? rowOf(&here, y, z - 1) : rowOf(back, y, kLast),
          z < kLast ? rowOf(&here, y, z + 1) : rowOf(front, y, 0),
          y > 0 ? rowOf(&here, y - 1, z) : rowOf(below, kLast, z),
          y + 1 < rowsBelowClip ? rowAbove : 0,
      };
      const unsigned buried = std::reduce(std::begin(covered), std::end(covered), row, std::bit_and());
      for (unsigned open = row & ~buried; open; open &= open - 1) {
        const Vec3i cell(std::countr_zero(open), y, z);
        const bool selected = inSelection && layer.IsSelected(origin + cell);
        for (size_t side = 0; side < std::size(kFaces); ++side) {
          if (!(covered[side] >> cell.x & 1)) AddTriangles(origin + cell, kFaces[side], here.ColorAt(cell), selected);
        }
      }
    }
  }
}

void LeafMesher::AddTriangles(Vec3 voxel, const Face& face, uint8_t colour, bool selected) {
  static constexpr uint32_t kWindings[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  const Vec3 start = voxel + face.origin;
  const Vec3 corners[] = {start, start + face.right, start + face.right + face.up, start + face.up};
  for (size_t i = 0; i < std::size(corners); ++i) {
    mesh.positions.push_back(corners[i]);
    mesh.normals.push_back(face.normal);
    mesh.uvs.emplace_back(PaletteU(colour), 0);
    mesh.colors.push_back((selected ? _selected : _unselected)[i]);
  }
  for (const uint32_t corner : kWindings[face.reversewind]) mesh.indices.push_back(first + corner);
}

}  // namespace vorn
