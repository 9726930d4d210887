#pragma once

#include <array>
#include <utility>

#include "voxel/bound.h"

namespace vorn {

class ChunkRef;

/// 8 x 8 x 8 voxels, shared between layers and snapshots until somebody writes. Main thread only.
/// Boxes and cells are the chunk's own, 0 to 7 on each axis.
class Chunk {
 public:
  static constexpr int kSide = 8;
  static constexpr int kVolume = kSide * kSide * kSide;
  /// A byte for each row along x, at z + 8y; bit x is set where the voxel is occupied.
  using Mask = std::array<uint8_t, kSide * kSide>;

  static Bound Whole() { return {Vec3i(0), Vec3i(kSide)}; }
  static int IndexOf(Vec3i cell) { return DenseIndex(cell, Vec3i(kSide)); }

  /// From the pool, with whatever it held before: fill it.
  static ChunkRef Create();
  /// The one chunk of that colour throughout, shared by everyone; 0 gives the empty one.
  static ChunkRef FilledChunk(uint8_t colour);
  bool IsFilledChunk() const;
  ChunkRef Duplicate() const;

  /// 0 where empty.
  uint8_t ColorAt(Vec3i cell) const {
    const int index = IndexOf(cell);
    return mask[index / kSide] >> cell.x & 1 ? bytes[index] : 0;
  }
  /// 0 empties the voxel.
  void Set(Vec3i cell, uint8_t colour);

  void Fill(uint8_t colour);
  /// Fills only the empty voxels of the box; 0 empties it.
  void FillBox(const Bound& box, uint8_t colour);
  /// Recolours the occupied voxels of the box, and tells how many changed.
  int Paint(const Bound& box, uint8_t colour);
  /// Copies the occupied voxels of the box into a dense block over `block`, which is in the chunk's space.
  void Read(const Bound& box, std::span<uint8_t> buff, const Bound& block) const;
  /// Stamps the source's non-zero bytes.
  void Write(const Bound& box, const BlockView& source);
  /// Empties the voxels under the source's non-zero bytes; with `matchcolor`, only those of the same colour.
  void ClearMask(const Bound& box, const BlockView& source, bool matchcolor);

  std::array<uint8_t, kVolume> bytes{};  ///< A byte counts only where the mask says so.
  Mask mask{};
  int fillcount = 0;
  int refcount = 0;

 private:
  friend class ChunkRef;
  void Release();
};

/// One counted reference. The last one to go puts the chunk back in the pool.
class ChunkRef {
 public:
  ChunkRef() = default;
  explicit ChunkRef(Chunk& target) : chunk(&target) { ++chunk->refcount; }
  ChunkRef(const ChunkRef& other) : chunk(other.chunk) {
    if (chunk) ++chunk->refcount;
  }
  ChunkRef(ChunkRef&& other) noexcept : chunk(std::exchange(other.chunk, nullptr)) {}
  ChunkRef& operator=(ChunkRef other) noexcept {
    std::swap(chunk, other.chunk);
    return *this;
  }
  ~ChunkRef() {
    if (chunk) chunk->Release();
  }

  explicit operator bool() const { return chunk; }
  const Chunk* operator->() const { return chunk; }
  const Chunk& operator*() const { return *chunk; }
  /// The only way to write: a chunk that anyone else holds is copied first.
  Chunk& Edit() {
    if (chunk->refcount > 1) *this = chunk->Duplicate();
    return *chunk;
  }

  bool operator==(const ChunkRef&) const = default;

 private:
  Chunk* chunk = nullptr;
};

}  // namespace vorn
