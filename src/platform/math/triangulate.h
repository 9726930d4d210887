#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/math.h"

namespace vorn {

/// Cuts polygons with holes whose sides run along the axes of the integer lattice into triangles that use every
/// corner and no other point: N + 2 H - 2 triangles for N corners and H holes, none of them without area.
///
/// A ring with one corner that turns back, such as an L, is a fan from that corner. Anything else goes through a sweep
/// from the top that cuts the polygon into pieces monotone in the sweep, O(N log N) comparisons, and a walk down each
/// piece that cuts it into triangles. A ring may pass a point twice, or share it with another ring, where two regions
/// meet at a corner: the two passes are taken as drawn back into their own quarter by an amount too small to measure,
/// which makes the polygon simple. Back on their points, a few triangles along a border can come out flat; each is
/// flipped with its neighbour. Everything is exact in whole numbers for points from 0 to 2^26. A triangulator keeps
/// its memory from one polygon to the next, so it takes none per polygon.
class LatticeTriangulator {
 public:
  /// One pass of a ring through a point.
  struct Corner {
    int vertex = 0;  ///< Into the points.
    int next = 0;    ///< The corner that follows on its ring.
  };

  /// The area lies to the left of every ring: outlines run counter-clockwise, holes clockwise. At most two corners
  /// share a point, and a point that two corners share is a corner of both rings' quarters. Gives three vertices a
  /// triangle, counter-clockwise, valid until the next call.
  std::span<const int> Cut(std::span<const Vec2i> points, std::span<const Corner> corners);

 private:
  static constexpr int kNone = -1;
  enum class Kind : uint8_t { Start, Split, End, Merge, LeftChain, RightChain };

  /// A corner's place: its point, and the quarter that it is drawn into when another corner shares the point.
  struct Place {
    Vec2i point, pull;
  };

  bool CutFan(std::span<const Vec2i> points, std::span<const Corner> corners);
  void Prepare(std::span<const Vec2i> points, std::span<const Corner> corners);
  bool RankSmall();
  bool RankPacked();
  void SplitIntoMonotonePieces();
  /// The edge of the status just left of the corner, or kNone.
  int EdgeLeftOf(int corner);
  void InsertEdge(int edge);
  void EraseEdge(int edge);
  void CollectSpokes();
  void CutPieces();
  bool CutPiecesOfLoneDiagonals();
  void CutMonotone(std::span<const int> corners);
  void Emit(int a, int b, int c);
  /// Writes a triangle whose corners come counter-clockwise already; `flat` where its points lie on one line.
  void Store(int a, int b, int c, bool flat);
  void FlipFlatTriangles();

  bool Above(int a, int b) const { return rank[a] < rank[b]; }
  /// The sign of the turn a, b, c: positive counter-clockwise.
  int Turn(int a, int b, int c) const;
  /// As above, and whether the three points, each on its point, lie on one line.
  int Turn(int a, int b, int c, bool& flat) const;
  /// The sign of the dot product of b - a and c - a.
  int DotSign(int a, int b, int c) const;
  /// Whether `corner` lies to the right of the edge that starts at `edge` and runs down.
  [[gnu::always_inline]] bool RightOfEdge(int edge, int corner) const { return Turn(edge, next[edge], corner) > 0; }

  /// By corner, only grown: the polygon being cut uses the first `polygonCorners`.
  std::vector<Place> places;
  std::vector<int> next, previous, rank, order, helper;
  std::vector<int64_t> keys;
  std::vector<uint64_t> packed;  ///< By place in the sweep: the key and the corner's number, for RankPacked.
  std::vector<Kind> kinds;       ///< Only grown, as the lists above.
  size_t polygonCorners = 0;
  std::vector<uint8_t> uses;  ///< By point: how many corners pass it.
  std::vector<int> passedBy;  ///< By point: the first corner that passes it.
  std::vector<int> status;    ///< The edges that have the area to their right, left to right along the sweep.
  std::vector<std::pair<int, int>> diagonals;
  std::vector<int> spokeStart, spokes,
      fill;                               ///< By corner: the corners it is joined to, counter-clockwise from `next`.
  std::vector<uint8_t> walked;            ///< By spoke, or by corner where each has one diagonal at most.
  std::vector<int> partner;               ///< By corner: the other end of its diagonal.
  std::vector<int> piece, sorted, stack;  ///< Only grown.
  std::vector<uint8_t> onLeft;            ///< By place in `sorted`.
  std::vector<int> triangleCorners, triangles;  ///< Only grown: the counts below tell what this polygon uses.
  size_t cornerCount = 0, triangleCount = 0;
  size_t emitted = 0;      ///< The triangle corners written so far.
  std::vector<int> flats;  ///< Triangles with no area once every corner is back on its point.
  bool failed = false;     ///< The rings cross, or do not close.
  bool shared = false;     ///< Some point is passed twice.
};

}  // namespace vorn
