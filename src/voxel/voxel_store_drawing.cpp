/*
 * Fills, recolours, stamps, flood-fills and shifts the voxels of a layer. The tools work chunk by
 * chunk and swap in a filled chunk where the outcome is uniform, which saves an edit. All but the
 * shift then mark the leaves to redraw. The flood fill keeps a work list of chunks, each with the
 * cells where the colour may enter.
 */
#include "voxel/voxel_store.h"

namespace vorn {
namespace {

constexpr std::array<Vec3i, 6> kSteps = {{{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}}};

// The second remainder handles negatives: -3 in size 10 gives -3, then 7. The size must be
// positive.
int Wrap(int value, int size) { return (value % size + size) % size; }

}  // namespace

void VoxelStore::DrawBox(const Bound& box, uint8_t colour) {
  ForEachChunk(box, [&](int slot, const Bound& local, Vec3i) { FillChunk(m_Chunk[slot], local, colour); });
  UpdateDirtyMesh(Bound::FromCorners(box.min, glm::min(box.max, Box().max)));
}

void VoxelStore::FillChunk(ChunkRef& slot, const Bound& local, uint8_t colour) {
  // Filling spares occupied voxels, so a colour may replace the whole chunk only when it is empty;
  // erasing may replace it in any case.
  if (local == Chunk::Whole() && (slot->fillcount == 0 || colour == 0)) {
    slot = Chunk::FilledChunk(colour);
  } else if (slot->fillcount != (colour ? Chunk::kVolume : 0)) {
    slot.Edit().FillBox(local, colour);
  }
}

void VoxelStore::PaintColor(const Bound& box, uint8_t colour) {
  if (colour == 0) return;
  // Going leaf by leaf gives each its own count of changes, so a leaf where nothing was recoloured
  // is not redrawn.
  WalkLeaves(m_KdNode.get(), ChunksOf(box), [&](KdNode& leaf) {
    const Bound voxels(leaf.bound.min * Chunk::kSide, leaf.bound.Size() * Chunk::kSide);
    int changed = 0;
    ForEachChunk(box.Clipped(voxels),
                 [&](int slot, const Bound& local, Vec3i) { changed += PaintChunk(m_Chunk[slot], local, colour); });
    if (changed > 0) MarkDirty(leaf);
  });
}

int VoxelStore::PaintChunk(ChunkRef& slot, const Bound& local, uint8_t colour) {
  if (slot->fillcount == 0) return 0;
  if (local != Chunk::Whole() || slot->fillcount != Chunk::kVolume) return slot.Edit().Paint(local, colour);
  const ChunkRef old = std::exchange(slot, Chunk::FilledChunk(colour));
  // A chunk that was already this filled one counts as unchanged.
  return old == slot ? 0 : Chunk::kVolume;
}

void VoxelStore::DrawSample(const Bound& box, ByteSpan samples) {
  // With a size of 0 the box would move back by nothing and the recursion below would not end.
  if (m_Chunk.empty()) return;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3i back(0);
    back[axis] = -Size()[axis];
    // In a width of 10, a box over x 8 to 11 is first stamped at -2 to 1, which writes 0 and 1;
    // the direct stamp then writes 8 and 9. The recursion covers corners that stick out along
    // several axes.
    if (box.max[axis] >= Size()[axis]) DrawSample(box.Moved(back), samples);
  }
  WriteColor(box, samples);
  UpdateDirtyMesh(box);
}

bool VoxelStore::PaintNeighbor(Vec3i start, uint8_t colour) {
  const uint8_t readcolor = ReadColor(start);
  // The colours must differ for the fill to end, since a cell counts as done once it no longer has
  // the old colour.
  if (readcolor == 0 || colour == 0 || readcolor == colour) return false;

  Bound reached;
  std::vector<UpdateChunk> work = {{start / Chunk::kSide, {start % Chunk::kSide}}};
  for (size_t i = 0; i < work.size(); ++i) {
    // Moved out first, because the call appends to the list and may reallocate it.
    const UpdateChunk item = std::move(work[i]);
    PaintNeighbor(item, readcolor, colour, work);
    reached.Include(item.chunk);
  }
  UpdateDirtyMeshRecur(Bound::FromCorners(reached.min - 1, reached.max));
  return true;
}

void VoxelStore::PaintNeighbor(const UpdateChunk& item, uint8_t readcolor, uint8_t fillcolor,
                               std::vector<UpdateChunk>& work) {
  // A chunk can be queued several times, and an earlier visit may have recoloured these cells.
  // Passing also proves that the chunk lies in the grid, as outside it ChunkAt gives only empty
  // cells.
  if (!CheckNeighbor(item, readcolor)) return;
  ChunkRef& slot = m_Chunk[DenseIndex(item.chunk, chunkCounts)];
  std::array<std::vector<Vec3i>, kSteps.size()> borders;

  if (slot->IsFilledChunk()) {
    slot = Chunk::FilledChunk(fillcolor);
    for (size_t side = 0; side < kSteps.size(); ++side) {
      // This is the face of the neighbour that touches this chunk: a step of +1 in x leaves only x
      // = 0, and a step of -1 only x = kSide - 1.
      const Bound face = Chunk::Whole().Moved(kSteps[side] * (1 - Chunk::kSide)).Clipped(Chunk::Whole());
      face.ForEach([&](Vec3i cell) { borders[side].push_back(cell); });
    }
  } else {
    Chunk& chunk = slot.Edit();
    for (std::vector<Vec3i> open = item.cells; !open.empty();) {
      const Vec3i cell = open.back();
      open.pop_back();
      // A cell can be pushed by several neighbours; later copies stop here.
      if (chunk.ColorAt(cell) != readcolor) continue;
      chunk.Set(cell, fillcolor);
      for (size_t side = 0; side < kSteps.size(); ++side) {
        // A step out of the chunk goes to that side's border list in the neighbour's coordinates,
        // so -1 becomes kSide - 1.
        const Vec3i next = cell + kSteps[side];
        (Chunk::Whole().IsIncluded(next) ? open : borders[side]).push_back((next + Chunk::kSide) % Chunk::kSide);
      }
    }
  }

  for (size_t side = 0; side < kSteps.size(); ++side) {
    UpdateChunk beyond{item.chunk + kSteps[side], std::move(borders[side])};
    if (CheckNeighbor(beyond, readcolor)) work.push_back(std::move(beyond));
  }
}

bool VoxelStore::CheckNeighbor(const UpdateChunk& item, uint8_t readcolor) const {
  const Chunk& chunk = ChunkAt(item.chunk);
  return std::ranges::any_of(item.cells, [&](Vec3i cell) { return chunk.ColorAt(cell) == readcolor; });
}

void VoxelStore::ShiftAll(int axis, int value) {
  // The result is gathered apart, because each chunk is still read from the old list.
  std::vector<ChunkRef> shifted(m_Chunk.size());
  ForEachChunk(Box(), [&](int slot, const Bound& local, Vec3i start) {
    // For size 10, a start of 8 and a value of 5 read from 3.
    start[axis] = Wrap(start[axis] + value % Size()[axis], Size()[axis]);
    shifted[slot] = ReadChunk(start, axis, local.Size()[axis]);
  });
  m_Chunk = std::move(shifted);
}

ChunkRef VoxelStore::ReadChunk(Vec3i start, int axis, int length) const {
  const ChunkRef& source = m_Chunk[GetChunkIndex(start)];
  Vec3i end = start;
  end[axis] += length - 1;
  if (length == Chunk::kSide && end[axis] < Size()[axis]) {
    const ChunkRef& next = m_Chunk[GetChunkIndex(end)];
    const bool aligned = start[axis] % Chunk::kSide == 0;
    const bool empty = source->fillcount == 0 && next->fillcount == 0;
    // The existing chunk can be shared if the run matches it exactly, or if both chunks it spans
    // are empty or the same filled one.
    if (aligned || empty || (source == next && source->IsFilledChunk())) return source;
  }

  ChunkRef result = Chunk::FilledChunk(0);
  Bound cells = Chunk::Whole();
  cells.max[axis] = length - 1;
  cells.ForEach([&](Vec3i cell) {
    Vec3i from = start + cell;
    // A run past the far face goes on from 0. Along the other axes, cells outside the layer read
    // as 0.
    from[axis] %= Size()[axis];
    if (const uint8_t colour = ReadColor(from)) result.Edit().Set(cell, colour);
  });
  return result;
}

}  // namespace vorn
