#include "voxel/slice_outlines.h"

#include <array>
#include <cstring>

namespace vorn {
namespace {

constexpr int kDirectionShift = 4;
constexpr uint8_t kBothDirections = 3 << kDirectionShift;
constexpr uint8_t kAllSides = 15;
// By side: which way its edge runs, and at which corner of the cell it starts.
constexpr Vec2i kRuns[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr Vec2i kStarts[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
// The edges that leave one point in the order the faces list them: the cells round the point come row by row.
constexpr int kListOrderAtPoint[] = {BorderFace::kTopSide, BorderFace::kLeftSide, BorderFace::kRightSide,
                                     BorderFace::kBottomSide};

// Wiping a row of marks costs about this many bytes' worth for each corner cleared one by one.
constexpr size_t kWipeBytesPerCorner = 16;

constexpr uint8_t DirectionBit(int side) { return 1 << (kDirectionShift + side % 2); }

/// By a face's sides: the bits that the face's edges set at each corner, a byte for each in the order x + 2 y. One word
/// holds all four, so a face takes one look into the table.
constexpr auto kCornerBits = [] {
  std::array<uint32_t, 16> bits{};
  for (int sides = 0; sides < 16; ++sides) {
    const auto set = [&](int corner, uint32_t value) { bits[sides] |= value << 8 * corner; };
    for (int side = 0; side < 4; ++side) {
      if (!(sides >> side & 1)) continue;
      const int startX = kStarts[side].x, startY = kStarts[side].y;
      set(startX + 2 * startY, 1 << side | DirectionBit(side));
      set(startX + kRuns[side].x + 2 * (startY + kRuns[side].y), DirectionBit(side));
    }
  }
  return bits;
}();

}  // namespace

SliceOutlines::SliceOutlines(Vec2i size)
    : sliceSize(size),
      pitch(size.x + 1),
      cornerSteps{0, 1, pitch, pitch + 1},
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

  // In the faces' order a loop is first met at a left or a top side: the edge that leads into a bottom or a right side
  // lies on an earlier face or on the same face's left or bottom side. An outline is first met at a left side, and a
  // hole at the top side of the cell below it. The latest left side then starts that cell's run of colour, so it lies
  // on the innermost outline round the hole, or on another of its holes.
  // Holes are rare, so only the point where that left side starts is kept, and its loop looked up for a hole.
  // The lattice and its pitch go through local copies, since a byte written could alias the fields.
  const uint8_t* const marks = lattice.data();
  const int step = pitch;
  int besideStart = 0;
  for (const BorderFace& face : faces) {
    // A left side starts at the cell's upper left corner, a top side at its upper right one.
    const int cell = face.a + face.b * step;
    if (face.sides & 1 << BorderFace::kLeftSide) {
      besideStart = cell + step;
      if (marks[besideStart] & 1 << BorderFace::kLeftSide && !(face.sides == kAllSides && TakeLoneFace(cell, face))) {
        Follow(besideStart, face.a, face.b + 1, BorderFace::kLeftSide, kNone);
      }
    }
    if (face.sides & 1 << BorderFace::kTopSide) {
      const int start = cell + step + 1;
      if (marks[start] & 1 << BorderFace::kTopSide) {
        const int beside = leftSideLoop[besideStart];
        Follow(start, face.a + 1, face.b + 1, BorderFace::kTopSide,
               loops[beside].parent == kNone ? beside : loops[beside].parent);
      }
    }
  }

  // Only the loops' corners keep marks. Where they are dense in the rows the faces cover, those rows are wiped whole,
  // which is cheaper than a store for each corner.
  if (faces.empty()) return;
  uint8_t* const bits = lattice.data();
  const size_t from = faces.front().b * static_cast<size_t>(step);
  const size_t to = (faces.back().b + 2) * static_cast<size_t>(step);
  if (to - from <= kWipeBytesPerCorner * points.size()) {
    std::memset(bits + from, 0, to - from);
  } else {
    for (const Vec2i& point : points) bits[point.x + point.y * step] = 0;
  }
}

/// A face whose region is itself, as most are in a detailed model, is its own loop of four corners, unless the loop
/// that follows its edges would turn off to a region of its colour that touches a corner: at its lower left corner the
/// top side of the cell diagonally below, and at its lower right corner the left side of the one diagonally below, come
/// first in list order. The cells beside it cannot have its colour, since its sides would then not be borders.
[[gnu::always_inline]] inline bool SliceOutlines::TakeLoneFace(int cell, const BorderFace& face) {
  uint8_t* const bits = lattice.data();
  const int lowerLeft = cell, lowerRight = cell + 1, upperLeft = cell + pitch, upperRight = cell + pitch + 1;
  const auto free = [&](int point, int side) { return (bits[point] >> side & 1) != 0; };
  const auto joins = [&](int point, int side) {
    return free(point, side) && cellColour[point + startToCell[side]] == face.colour;
  };
  if (!free(lowerLeft, BorderFace::kBottomSide) || !free(lowerRight, BorderFace::kRightSide) ||
      !free(upperRight, BorderFace::kTopSide) || joins(lowerLeft, BorderFace::kTopSide) ||
      joins(lowerRight, BorderFace::kLeftSide)) {
    return false;
  }
  const int index = static_cast<int>(loops.size());
  bits[upperLeft] &= ~(1 << BorderFace::kLeftSide);
  bits[lowerLeft] &= ~(1 << BorderFace::kBottomSide);
  bits[lowerRight] &= ~(1 << BorderFace::kRightSide);
  bits[upperRight] &= ~(1 << BorderFace::kTopSide);
  leftSideLoop[upperLeft] = index;
  const int firstPoint = static_cast<int>(points.size());
  const int a = face.a, b = face.b;
  points.emplace_back(a, b + 1);
  points.emplace_back(a, b);
  points.emplace_back(a + 1, b);
  points.emplace_back(a + 1, b + 1);
  AddLoop(firstPoint, 4, face.colour, kNone, index);
  return true;
}

/// Writes the fields one by one in place: a loop built whole on the stack and copied in is read back wider than it was
/// written, which stalls.
void SliceOutlines::AddLoop(int first, int count, uint8_t colour, int parent, int index) {
  Loop& loop = loops.emplace_back();
  loop.first = first;
  loop.count = count;
  loop.colour = colour;
  loop.parent = parent;
  loop.lastHole = index;
}

// The loops below run through local copies, since a byte that is written could alias the faces and the fields.

void SliceOutlines::MarkEdges(std::span<const BorderFace> faces) {
  uint8_t* const bits = lattice.data();
  uint8_t* const colours = cellColour.data();
  const std::array<int, 4> corners = cornerSteps;
  const int step = pitch;
  for (const BorderFace face : faces) {
    const int cell = face.a + face.b * step;
    colours[cell] = face.colour;
    const uint32_t set = kCornerBits[face.sides];
    for (int corner = 0; corner < 4; ++corner) bits[cell + corners[corner]] |= static_cast<uint8_t>(set >> 8 * corner);
  }
}

void SliceOutlines::Follow(int start, int x, int y, int side, int parent) {
  const int index = static_cast<int>(loops.size());
  const uint8_t colour = cellColour[start + startToCell[side]];
  const int firstPoint = static_cast<int>(points.size());

  uint8_t* const bits = lattice.data();
  int* const leftLoops = leftSideLoop.data();
  // The point's coordinates go along with its offset, which spares a division at every corner. They go as two
  // numbers: a point kept whole would live in memory, written half by half and read back at once, which stalls.
  for (int at = start;;) {
    // A point stays wherever edges of both directions meet, even another colour's: left out, it would leave a crack.
    if ((bits[at] & kBothDirections) == kBothDirections) points.emplace_back(x, y);
    const int step = runStep[side];
    const uint8_t taken = ~(1 << side);
    const bool left = side == BorderFace::kLeftSide;
    bits[at] &= taken;
    if (left) leftLoops[at] = index;
    // Inside a run a point touches edges of one direction only, so no loop asks for its directions again: they go
    // now, and only the free sides of other loops stay. What is left at the end is the corners.
    int run = 1;
    for (at += step; at != start && (bits[at] & kBothDirections) != kBothDirections; at += step, ++run) {
      bits[at] &= taken & ~kBothDirections;
      if (left) leftLoops[at] = index;
    }
    if (at == start) break;
    x += kRuns[side].x * run;
    y += kRuns[side].y * run;

    // Edges come from closed face boundaries, so one of the loop's colour always leaves the corner.
    for (const int next : kListOrderAtPoint) {
      if (bits[at] & 1 << next && cellColour[at + startToCell[next]] == colour) {
        side = next;
        break;
      }
    }
  }

  // A start inside a run goes like the run's other inner points.
  if ((bits[start] & kBothDirections) != kBothDirections) bits[start] &= ~kBothDirections;
  AddLoop(firstPoint, static_cast<int>(points.size()) - firstPoint, colour, parent, index);
  if (parent != kNone) loops[std::exchange(loops[parent].lastHole, index)].nextHole = index;
}

}  // namespace vorn
