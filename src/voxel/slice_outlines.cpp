#include "voxel/slice_outlines.h"

#include <bit>
#include <limits>

namespace vorn {
namespace {

constexpr int kNoEdge = std::numeric_limits<int>::max();
constexpr uint8_t kBothDirections = 3;
// By side: which way its edge runs, and at which corner of the cell it starts.
constexpr Vec2i kRuns[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr Vec2i kStarts[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

}  // namespace

SliceOutlines::SliceOutlines(Vec2i size)
    : sliceSize(size),
      pitch(size.x + 1),
      cornerFlags(pitch * (size.y + 1)),
      leaving(cornerFlags.size(), {kNoEdge, kNoEdge, kNoEdge, kNoEdge}) {}

void SliceOutlines::Trace(std::span<const BorderFace> faces) {
  loops.clear();
  points.clear();
  FindEdges(faces);

  // An outline is first met at a left side, and a hole at the top side of the cell below it. The latest left side then
  // starts that cell's run of colour, so it lies on the innermost outline round the hole, or on another of its holes.
  int runStart = 0;
  for (int i = 0; i < std::ssize(edges); ++i) {
    const bool left = edges[i].side == BorderFace::kLeftSide;
    if (left) runStart = i;
    if (edges[i].loop != kNone) continue;
    const int beside = edges[runStart].loop;
    Follow(i, left ? kNone : loops[beside].parent == kNone ? beside : loops[beside].parent);
  }

  for (const Edge& edge : edges) cornerFlags[Off({edge.a, edge.b})] = 0;
}

void SliceOutlines::FindEdges(std::span<const BorderFace> faces) {
  size_t count = 0;
  for (const BorderFace& face : faces) count += std::popcount(face.sides);
  edges.resize(count);
  // Through local pointers, since a flag byte that is written could alias the vectors themselves.
  Edge* edge = edges.data();
  std::array<int, 4>* starts = leaving.data();
  uint8_t* flags = cornerFlags.data();
  int index = 0;
  for (const BorderFace& face : faces) {
    for (unsigned sides = face.sides; sides; sides &= sides - 1) {
      const uint8_t side = std::countr_zero(sides);
      const Vec2i start = Vec2i(face.a, face.b) + kStarts[side];
      const int at = Off(start);
      starts[at][side] = index;
      flags[at] |= 1 << side % 2;
      flags[at + Off(kRuns[side])] |= 1 << side % 2;
      edge[index++] = {static_cast<uint16_t>(start.x), static_cast<uint16_t>(start.y), face.colour, side};
    }
  }
}

void SliceOutlines::Follow(int firstEdge, int parent) {
  const int index = static_cast<int>(loops.size());
  const uint8_t colour = edges[firstEdge].c;
  const int start = Off({edges[firstEdge].a, edges[firstEdge].b});
  const int firstPoint = static_cast<int>(points.size());

  for (int at = start, next = firstEdge;;) {
    // A point stays wherever edges of both directions meet, even another colour's: left out, it would leave a crack.
    if (cornerFlags[at] == kBothDirections) points.emplace_back(edges[next].a, edges[next].b);
    const int side = edges[next].side, step = Off(kRuns[side]);
    do {
      edges[std::exchange(leaving[at][side], kNoEdge)].loop = index;
      at += step;
    } while (at != start && cornerFlags[at] != kBothDirections);
    if (at == start) break;

    next = kNoEdge;
    for (const int candidate : leaving[at]) {
      if (candidate < next && edges[candidate].c == colour) next = candidate;
    }
  }

  loops.push_back({firstPoint, static_cast<int>(points.size()) - firstPoint, colour, parent, kNone, index});
  if (parent != kNone) loops[std::exchange(loops[parent].lastHole, index)].nextHole = index;
}

}  // namespace vorn
