#pragma once

#include <array>
#include <vector>

#include "platform/math/grown_list.h"
#include "voxel/bound.h"

namespace vorn {

/// Which axes of the grid the slices across `axis` use for their columns and rows.
struct SliceAxes {
  int axis, a, b;
  bool farIsCcw;  ///< Whether corners that run counter-clockwise in (a, b) face along +axis.
};
inline constexpr SliceAxes kSliceOrder[] = {{2, 0, 1, true}, {1, 0, 2, false}, {0, 2, 1, false}};

/// An exposed voxel face at the edge of its region of colour, at column `a` and row `b` of its slice.
struct BorderFace {
  enum Side : uint8_t { kLeftSide, kBottomSide, kRightSide, kTopSide };

  uint16_t a = 0, b = 0;
  uint8_t colour = 0;
  uint8_t sides = 0;  ///< A bit for each side at which the region ends.
};

/// Faces that are each written once where they will stay.
using FaceList = GrownList<BorderFace>;

/// By axis, by slice, and by facing (0 toward the negative side); each list row by row.
using BorderFaces = std::array<std::vector<std::array<FaceList, 2>>, 3>;

/// 64 cells along x, a bit each.
struct CellBits {
  uint64_t occupied = 0;
  /// By axis: the cell is occupied, and the one before it has the same colour.
  std::array<uint64_t, 3> likePrevious{};
};

/// Tests 64 cells at a time, so the inside of a wall or floor costs next to nothing. It keeps its memory from one grid
/// to the next, since fresh pages cost more than the search.
class BorderFaceFinder {
 public:
  /// Valid until the next call.
  const BorderFaces& Find(ByteSpan bytes, Vec3i size);

 private:
  BorderFaces faces;
  std::vector<CellBits> bits;
};

}  // namespace vorn
