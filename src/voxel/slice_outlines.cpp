#include "voxel/slice_outlines.h"

#include <bit>

namespace vorn {
namespace {

constexpr int kDirectionShift = 4;
constexpr uint8_t kBothDirections = 3 << kDirectionShift;
// By side: which way its edge runs, and at which corner of the cell it starts.
constexpr Vec2i kRuns[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr Vec2i kStarts[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
// The edges that leave one point in the order the faces list them: the cells round the point come row by row.
constexpr int kListOrderAtPoint[] = {BorderFace::kTopSide, BorderFace::kLeftSide, BorderFace::kRightSide,
                                     BorderFace::kBottomSide};

uint8_t DirectionBit(int side) { return 1 << (kDirectionShift + side % 2); }

}  // namespace

SliceOutlines::SliceOutlines(Vec2i size)
    : sliceSize(size),
      pitch(size.x + 1),
      lattice(pitch * (size.y + 1)),
      cellColour(lattice.size()),
      leftSideLoop(lattice.size(), kNone) {
  for (int side = 0; side < 4; ++side) {
    runStep[side] = Off(kRuns[side]);
    startToCell[side] = -Off(kStarts[side]);
  }
}

void SliceOutlines::Trace(std::span<const BorderFace> faces) {
  loops.clear();
  points.clear();
  MarkEdges(faces);

  // An outline is first met at a left side, and a hole at the top side of the cell below it. The latest left side then
  // starts that cell's run of colour, so it lies on the innermost outline round the hole, or on another of its holes.
  int beside = 0;
  for (const BorderFace& face : faces) {
    const int cell = Off({face.a, face.b});
    for (unsigned sides = face.sides; sides; sides &= sides - 1) {
      const int side = std::countr_zero(sides);
      const int start = cell - startToCell[side];
      const bool left = side == BorderFace::kLeftSide;
      if (lattice[start] & 1 << side)
        Follow(start, side, left ? kNone : loops[beside].parent == kNone ? beside : loops[beside].parent);
      if (left) beside = leftSideLoop[start];
    }
  }

  for (const BorderFace& face : faces) {
    const int cell = Off({face.a, face.b});
    for (unsigned sides = face.sides; sides; sides &= sides - 1)
      lattice[cell - startToCell[std::countr_zero(sides)]] = 0;
  }
}

void SliceOutlines::MarkEdges(std::span<const BorderFace> faces) {
  for (const BorderFace& face : faces) {
    const int cell = Off({face.a, face.b});
    cellColour[cell] = face.colour;
    for (unsigned sides = face.sides; sides; sides &= sides - 1) {
      const int side = std::countr_zero(sides);
      const int start = cell - startToCell[side];
      lattice[start] |= 1 << side | DirectionBit(side);
      lattice[start + runStep[side]] |= DirectionBit(side);
    }
  }
}

void SliceOutlines::Follow(int start, int side, int parent) {
  const int index = static_cast<int>(loops.size());
  const uint8_t colour = cellColour[start + startToCell[side]];
  const int firstPoint = static_cast<int>(points.size());

  for (int at = start;;) {
    // A point stays wherever edges of both directions meet, even another colour's: left out, it would leave a crack.
    if ((lattice[at] & kBothDirections) == kBothDirections) points.emplace_back(at % pitch, at / pitch);
    const int step = runStep[side];
    const uint8_t taken = ~(1 << side);
    const bool left = side == BorderFace::kLeftSide;
    do {
      lattice[at] &= taken;
      if (left) leftSideLoop[at] = index;
      at += step;
    } while (at != start && (lattice[at] & kBothDirections) != kBothDirections);
    if (at == start) break;

    // Edges come from closed face boundaries, so one of the loop's colour always leaves the corner.
    for (const int next : kListOrderAtPoint) {
      if (lattice[at] & 1 << next && cellColour[at + startToCell[next]] == colour) {
        side = next;
        break;
      }
    }
  }

  loops.push_back({firstPoint, static_cast<int>(points.size()) - firstPoint, colour, parent, kNone, index});
  if (parent != kNone) loops[std::exchange(loops[parent].lastHole, index)].nextHole = index;
}

}  // namespace vorn
