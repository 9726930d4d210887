#pragma once

#include <array>
#include <span>
#include <vector>

#include "voxel/border_faces.h"

namespace vorn {

/// Finds the outlines and holes of the equally coloured regions of one slice, in time that follows their length.
///
/// The boundary edges live in one byte per lattice point: a bit for each side whose edge starts there and is not yet
/// part of a loop, and two bits for the directions of the edges that touch it. Which edge comes first where several
/// leave a point follows from the sides alone, so no edge needs a record of its own.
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
  size_t LatticeSize() const { return lattice.size(); }

  std::vector<Loop> loops;
  std::vector<Vec2i> points;

 private:
  void MarkEdges(std::span<const BorderFace> faces);
  /// From the edge of `side` that starts at `start`, the offset of the point (x, y).
  void Follow(int start, int x, int y, int side, int parent);
  bool TakeLoneFace(int cell, const BorderFace& face);
  void AddLoop(int first, int count, uint8_t colour, int parent, int index);

  Vec2i sliceSize;
  int pitch;
  /// By side: the step from an edge's start to its end, and from its start to the cell it borders.
  std::array<int, 4> runStep, startToCell;
  std::array<int, 4> cornerSteps;  ///< From a cell's lower left point to its corner x + 2 y.
  /// By point: bits 0 to 3 for the sides whose edge starts here and is still free, bit 4 where an edge along b
  /// touches, bit 5 for one along a. All 0 between traces.
  std::vector<uint8_t> lattice;
  std::vector<uint8_t> cellColour;  ///< By the cell's lower left point; valid for the cells of the current faces.
  std::vector<int> leftSideLoop;    ///< By point: the loop that took the left side starting there.
};

}  // namespace vorn
