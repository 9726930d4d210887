#pragma once

#include <array>
#include <span>
#include <vector>

#include "voxel/border_faces.h"

namespace vorn {

/// Finds the outlines and holes of the equally coloured regions of one slice, in time that follows their length.
class SliceOutlines {
 public:
  static constexpr int kNone = -1;

  /// A closed boundary with its region on the left: counter-clockwise for an outline, clockwise for a hole.
  /// It may touch itself, or another loop of its colour, at a corner.
  struct Loop {
    int first = 0;  ///< Its corners are `count` entries of `points`.
    int count = 0;
    uint8_t colour = 0;
    int parent = kNone;    ///< For a hole, its outline.
    int nextHole = kNone;  ///< From an outline to its first hole, and on from hole to hole.
    int lastHole = kNone;
  };

  /// For slices of that many cells. It may trace any number of them.
  explicit SliceOutlines(Vec2i size);
  Vec2i Size() const { return sliceSize; }

  /// The faces come row by row, and by column within a row.
  void Trace(std::span<const BorderFace> faces);
  std::span<const Vec2i> PointsOf(const Loop& loop) const { return std::span(points).subspan(loop.first, loop.count); }
  /// Numbers the points of the lattice, below LatticeSize.
  int Off(Vec2i point) const { return point.x + point.y * pitch; }
  size_t LatticeSize() const { return leaving.size(); }

  std::vector<Loop> loops;
  std::vector<Vec2i> points;

 private:
  struct Edge {
    uint16_t a = 0, b = 0;  ///< Where it starts.
    uint8_t c = 0;
    uint8_t side = 0;
    int loop = kNone;
  };

  void FindEdges(std::span<const BorderFace> faces);
  void Follow(int firstEdge, int parent);

  Vec2i sliceSize;
  int pitch;
  std::vector<uint8_t> cornerFlags;  ///< By point: bit 0 where an edge along b ends, bit 1 for one along a.
  std::vector<Edge> edges;
  /// By point and side: the edge that starts there, until a loop has taken it.
  std::vector<std::array<int, 4>> leaving;
};

}  // namespace vorn
