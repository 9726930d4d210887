/*
 * Pools voxel chunks and edits their colours and occupancy. Create reuses a chunk from the reserve
 * or adds one to the storage, and Release puts it in the reserve when its last reference goes.
 * Edits by cell go through Set, which keeps bytes, mask and fillcount in step, while Fill rewrites
 * all three at once.
 */
#include "voxel/chunk.h"

#include <deque>

namespace vorn {
namespace {

struct ChunkPool {
  // Adding at the end of a deque leaves its elements where they are, so pointers to chunks stay
  // valid as the pool grows.
  std::deque<Chunk> storage;
  std::vector<Chunk*> m_ReserveList;
  /// By colour. The list's own reference keeps each out of the reserve, and from being written in place.
  std::array<ChunkRef, 256> m_FilledList;
};

/// Never destroyed, since a layer may outlive any static.
ChunkPool& Pool() {
  static auto& pool = *new ChunkPool;
  return pool;
}

}  // namespace

ChunkRef Chunk::Create() {
  auto& reserve = Pool().m_ReserveList;
  if (reserve.empty()) return ChunkRef(Pool().storage.emplace_back());
  ChunkRef reused(*reserve.back());
  reserve.pop_back();
  return reused;
}

void Chunk::Release() {
  if (--refcount == 0) Pool().m_ReserveList.push_back(this);
}

ChunkRef Chunk::FilledChunk(uint8_t colour) {
  ChunkRef& uniform = Pool().m_FilledList[colour];
  if (!uniform) {
    uniform = Create();
    // The list holds the only reference so far, so Edit writes in place; the copy returned below
    // makes it two.
    uniform.Edit().Fill(colour);
  }
  return uniform;
}

bool Chunk::IsFilledChunk() const {
  // One voxel's colour picks the only candidate. The test is then for identity, so a separate
  // chunk filled with the same colour gives false.
  const ChunkRef& uniform = Pool().m_FilledList[ColorAt({})];
  return uniform && &*uniform == this;
}

ChunkRef Chunk::Duplicate() const {
  ChunkRef copy = Create();
  Chunk& target = copy.Edit();
  target.bytes = bytes;
  target.mask = mask;
  // The refcount is not copied, since the new chunk counts its own holders.
  target.fillcount = fillcount;
  return copy;
}

void Chunk::Set(Vec3i cell, uint8_t colour) {
  const int index = IndexOf(cell);
  uint8_t& row = mask[index / kSide];
  const int occupied = colour != 0;
  // Adds 1 when an empty voxel is filled, 0 when one is recoloured and -1 when one is emptied.
  // Cell (3, 2, 1) has index 3 + 8 * (1 + 8 * 2) = 139, so its bit is bit 3 of mask byte 17.
  fillcount += occupied - (row >> cell.x & 1);
  row = (row & ~(1 << cell.x)) | occupied << cell.x;
  bytes[index] = colour;
}

void Chunk::Fill(uint8_t colour) {
  bytes.fill(colour);
  mask.fill(colour ? 0xFF : 0);
  fillcount = colour ? kVolume : 0;
}

void Chunk::FillBox(const Bound& box, uint8_t colour) {
  box.ForEach([&](Vec3i cell) {
    if (!colour || !ColorAt(cell)) Set(cell, colour);
  });
}

int Chunk::Paint(const Bound& box, uint8_t colour) {
  int changed = 0;
  box.ForEach([&](Vec3i cell) {
    const uint8_t old = ColorAt(cell);
    if (!old || old == colour) return;
    Set(cell, colour);
    ++changed;
  });
  return changed;
}

void Chunk::Read(const Bound& box, std::span<uint8_t> buff, const Bound& block) const {
  // Empty voxels leave the buffer as it was, so an empty chunk has nothing to write.
  if (fillcount == 0) return;
  box.ForEach([&](Vec3i cell) {
    if (const uint8_t colour = ColorAt(cell)) buff[block.IndexOf(cell)] = colour;
  });
}

void Chunk::Write(const Bound& box, const BlockView& source) {
  box.ForEach([&](Vec3i cell) {
    if (const uint8_t colour = source.At(cell)) Set(cell, colour);
  });
}

void Chunk::ClearMask(const Bound& box, const BlockView& source, bool matchcolor) {
  box.ForEach([&](Vec3i cell) {
    const uint8_t colour = source.At(cell);
    // An empty voxel reads as 0 and so never matches a non-zero source colour.
    if (colour && (!matchcolor || colour == ColorAt(cell))) Set(cell, 0);
  });
}

}  // namespace vorn
