#pragma once

#include <memory>

#include "platform/math/math.h"
#include "platform/storage/bytes.h"

namespace vorn {

/// Where a cell lies in a dense block of colour bytes: x runs fastest, then z, then y. A byte of 0 is an empty cell.
constexpr int DenseIndex(Vec3i cell, Vec3i size) { return cell.x + size.x * (cell.z + size.z * cell.y); }

/// A box of voxels or of chunks. Both corners are inside it.
struct Bound {
  Vec3i min{0};
  Vec3i max{-1};

  Bound() = default;
  Bound(Vec3i corner, Vec3i size) : min(corner), max(corner + size - 1) {}
  Bound(int x, int y, int z, int w, int h, int d) : Bound({x, y, z}, {w, h, d}) {}
  static Bound FromCorners(Vec3i first, Vec3i last) { return {first, last - first + 1}; }

  Vec3i Size() const { return max - min + 1; }
  bool Empty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
  int Volume() const { return Empty() ? 0 : Size().x * Size().y * Size().z; }
  /// Where a cell lies in a dense block over this box.
  int IndexOf(Vec3i cell) const { return DenseIndex(cell - min, Size()); }

  bool IsOverlapped(const Bound& other) const { return !Clipped(other).Empty(); }
  bool IsIncluded(Vec3i cell) const { return IsOverlapped({cell, Vec3i(1)}); }
  Bound Clipped(const Bound& other) const { return FromCorners(glm::max(min, other.min), glm::min(max, other.max)); }
  Bound Moved(Vec3i offset) const { return {min + offset, Size()}; }
  /// Grows round the cell.
  void Include(Vec3i cell) {
    *this = Empty() ? Bound(cell, Vec3i(1)) : FromCorners(glm::min(min, cell), glm::max(max, cell));
  }

  /// In the order of a dense block.
  void ForEach(auto visit) const {
    for (int y = min.y; y <= max.y; ++y) {
      for (int z = min.z; z <= max.z; ++z) {
        for (int x = min.x; x <= max.x; ++x) visit(Vec3i(x, y, z));
      }
    }
  }

  bool operator==(const Bound&) const = default;
};

/// Reads a dense block whose rows may be longer than the part in use.
struct BlockView {
  ByteSpan bytes;
  int offset = 0;  ///< Of cell (0, 0, 0), which may itself lie outside the bytes.
  int pitchy = 0;
  int pitchz = 0;

  /// A block that covers `box`, addressed in the box's own space.
  static BlockView Over(const Bound& box, ByteSpan bytes) {
    return {bytes, box.IndexOf({}), box.Size().x * box.Size().z, box.Size().x};
  }
  uint8_t At(Vec3i cell) const { return bytes[IndexOf(cell)]; }
  /// The same bytes, with `origin` as cell (0, 0, 0).
  BlockView From(Vec3i origin) const { return {bytes, IndexOf(origin), pitchy, pitchz}; }

 private:
  int IndexOf(Vec3i cell) const { return offset + cell.x + pitchz * cell.z + pitchy * cell.y; }
};

/// A box with a dense block over it. The bytes never change, so snapshots and the clipboard share them.
struct Area {
  Bound bound;
  std::shared_ptr<const Bytes> bytes;

  /// Asks `colourAt` for every cell of the box.
  static Area From(const Bound& box, auto colourAt) {
    Bytes colours;
    colours.reserve(box.Volume());
    box.ForEach([&](Vec3i cell) { colours.push_back(colourAt(cell)); });
    return {box, std::make_shared<Bytes>(std::move(colours))};
  }

  /// 0 outside the bound.
  uint8_t GetColor(Vec3i cell) const { return bound.IsIncluded(cell) ? (*bytes)[bound.IndexOf(cell)] : 0; }
};

}  // namespace vorn
