#include "voxel/slice_outlines.h"

#include <limits>

namespace vorn {
namespace {

constexpr int kNoEdge = std::numeric_limits<int>::max();
// By side: which way its edge runs, and at which corner of the cell it starts.
constexpr Vec2i kRuns[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr Vec2i kStarts[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

}  // namespace

SliceOutlines::SliceOutlines(Vec2i size)
    : pitch(size.x + 2), cells(pitch * (size.y + 2)), leaving(cells.size(), {kNoEdge, kNoEdge, kNoEdge, kNoEdge}) {}

void SliceOutlines::Trace(std::span<const SliceFace> faces) {
  loops.clear();
  points.clear();
  for (const SliceFace& face : faces) cells[Off({face.a, face.b})] = face.colour;
  FindEdges(faces);

  // An outline is first met at a left side, and a hole at the top side of the cell below it. The latest left side then
  // starts that cell's run of colour, so it lies on the innermost outline round the hole, or on another of its holes.
  int runStart = 0;
  for (int i = 0; i < std::ssize(edges); ++i) {
    const bool left = edges[i].side == kLeftSide;
    if (left) runStart = i;
    if (edges[i].loop != kNone) continue;
    const int beside = edges[runStart].loop;
    Follow(i, left ? kNone : loops[beside].parent == kNone ? beside : loops[beside].parent);
  }

  for (const SliceFace& face : faces) cells[Off({face.a, face.b})] = 0;
}

void SliceOutlines::FindEdges(std::span<const SliceFace> faces) {
  edges.clear();
  for (const SliceFace& face : faces) {
    const Vec2i cell(face.a, face.b);
    const uint8_t* here = &cells[Off(cell)];
    const auto test = [&](Side side, uint8_t neighbour) {
      if (neighbour == face.colour) return;
      const Vec2i start = cell + kStarts[side];
      leaving[Off(start)][side] = static_cast<int>(edges.size());
      edges.push_back({static_cast<uint16_t>(start.x), static_cast<uint16_t>(start.y), face.colour, side});
    };
    test(kLeftSide, here[-1]);
    test(kBottomSide, here[-pitch]);
    test(kRightSide, here[1]);
    test(kTopSide, here[pitch]);
  }
}

void SliceOutlines::Follow(int firstEdge, int parent) {
  const int index = static_cast<int>(loops.size());
  const uint8_t colour = edges[firstEdge].c;
  const Vec2i start(edges[firstEdge].a, edges[firstEdge].b);
  const int firstPoint = static_cast<int>(points.size());

  Vec2i at = start;
  for (int next = firstEdge;;) {
    // A point stays wherever edges of both directions meet, even another colour's: left out, it would leave a crack.
    const uint8_t* around = &cells[Off(at)];
    const bool edgeAlongA = around[0] != around[-pitch] || around[-1] != around[-pitch - 1];
    const bool edgeAlongB = around[0] != around[-1] || around[-pitch] != around[-pitch - 1];
    if (edgeAlongA && edgeAlongB) points.push_back(at);

    Edge& edge = edges[next];
    edge.loop = index;
    leaving[Off(at)][edge.side] = kNoEdge;
    at += kRuns[edge.side];
    if (at == start) break;

    next = kNoEdge;
    for (const int candidate : leaving[Off(at)]) {
      if (candidate < next && edges[candidate].c == colour) next = candidate;
    }
  }

  loops.push_back({firstPoint, static_cast<int>(points.size()) - firstPoint, colour, parent, kNone, index});
  if (parent != kNone) loops[std::exchange(loops[parent].lastHole, index)].nextHole = index;
}

}  // namespace vorn
