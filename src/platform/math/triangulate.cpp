#include "platform/math/triangulate.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>

#include "platform/math/grown_list.h"

namespace vorn {
namespace {

using Wide = int64_t;

Vec2i Sign(Vec2i v) { return {(v.x > 0) - (v.x < 0), (v.y > 0) - (v.y < 0)}; }
Wide Cross(Vec2i a, Vec2i b) { return Wide{a.x} * b.y - Wide{a.y} * b.x; }
Wide Dot(Vec2i a, Vec2i b) { return Wide{a.x} * b.x + Wide{a.y} * b.y; }
int SignOf(Wide value) { return (value > 0) - (value < 0); }

/// The sign of a + e b + e^2 c for a vanishing e.
int SignOf(Wide a, Wide b, Wide c) { return a ? SignOf(a) : b ? SignOf(b) : SignOf(c); }

/// Where the sweep meets the corners, smallest first: from the top down, and from left to right along a row, as if the
/// sweep were turned by a vanishing angle. A drawn-in corner lies off its point by an amount that vanishes faster
/// still, which decides only between the two corners of one point.
int64_t SweepKey(Vec2i point, Vec2i pull) {
  return (-Wide{point.y} << 36) + (Wide{point.x} << 4) + (1 - pull.y) * 3 + (pull.x + 1);
}

}  // namespace

// Inlined into every sweep step: a call each time costs more than the sum.
[[gnu::always_inline]] inline int LatticeTriangulator::Turn(int a, int b, int c, bool& flat) const {
  const Place &pa = places[a], &pb = places[b], &pc = places[c];
  const Vec2i ab = pb.point - pa.point, ac = pc.point - pa.point;
  const Wide turn = Cross(ab, ac);
  flat = turn == 0;
  if (turn) return SignOf(turn);
  const Vec2i abPull = pb.pull - pa.pull, acPull = pc.pull - pa.pull;
  return SignOf(0, Cross(ab, acPull) + Cross(abPull, ac), Cross(abPull, acPull));
}

[[gnu::always_inline]] inline int LatticeTriangulator::Turn(int a, int b, int c) const {
  bool flat;
  return Turn(a, b, c, flat);
}

std::span<const int> LatticeTriangulator::Cut(std::span<const Vec2i> points, std::span<const Corner> corners) {
  triangleCount = 0;
  cornerCount = 0;
  flats.clear();
  failed = false;
  if (corners.size() < 3 || CutFan(points, corners)) return {triangles.data(), triangleCount};
  Prepare(points, corners);
  SplitIntoMonotonePieces();
  if (failed) return {};
  // The pieces are walked into a list that only grows, long enough for a walk that runs one past the corners.
  int* const walk = RoomFor(piece, polygonCorners + 1);
  size_t length = 0;
  if (diagonals.empty()) {
    for (int at = 0; length < polygonCorners && (length == 0 || at != 0); at = next[at]) walk[length++] = at;
  }
  if (length == polygonCorners) {
    CutMonotone({walk, length});  // One ring, monotone already.
  } else if (!CutPiecesOfLoneDiagonals()) {
    CollectSpokes();
    CutPieces();
  }
  if (failed) {
    cornerCount = 0;
    return {};
  }
  FlipFlatTriangles();
  int* const vertices = RoomFor(triangles, cornerCount);
  for (size_t i = 0; i < cornerCount; ++i) vertices[i] = corners[triangleCorners[i]].vertex;
  triangleCount = cornerCount;
  return {vertices, triangleCount};
}

/// Most regions of a detailed model are one ring with a single corner that turns back, such as an L, which that corner
/// sees whole: a fan from it is all the triangulation they need. The fan is kept when every triangle has area.
bool LatticeTriangulator::CutFan(std::span<const Vec2i> points, std::span<const Corner> corners) {
  const int count = static_cast<int>(corners.size());
  if (std::ssize(points) != count) return false;  // A point passed twice.
  int apex = 0, steps = 0;
  for (int before = kNone, at = 0;; ++steps) {
    const int after = corners[at].next;
    if (before != kNone) {
      const Vec2i here = points[corners[at].vertex];
      if (Cross(here - points[corners[before].vertex], points[corners[after].vertex] - here) < 0) apex = at;
    }
    before = at;
    at = after;
    if (at == 0 || steps > count) break;
  }
  if (steps + 1 != count) return false;  // More than one ring.
  const Vec2i from = points[corners[apex].vertex];
  int* const three = RoomFor(triangles, 3 * static_cast<size_t>(count - 2));
  size_t written = 0;
  for (int at = corners[apex].next; corners[at].next != apex; at = corners[at].next) {
    const int a = corners[at].vertex, b = corners[corners[at].next].vertex;
    if (Cross(points[a] - from, points[b] - from) <= 0) return false;
    three[written] = corners[apex].vertex, three[written + 1] = a, three[written + 2] = b;
    written += 3;
  }
  triangleCount = written;
  return true;
}

void LatticeTriangulator::Prepare(std::span<const Vec2i> points, std::span<const Corner> corners) {
  const int count = static_cast<int>(corners.size());
  polygonCorners = corners.size();
  RoomFor(next, count);
  RoomFor(previous, count);
  for (int i = 0; i < count; ++i) {
    next[i] = corners[i].next;
    previous[next[i]] = i;
  }
  // Two rings that meet at a point, each turning back there, are joined into one that keeps a quarter on each pass.
  // Where there are as many points as corners, no point is passed twice and none is drawn in.
  shared = std::ssize(points) != count;
  uses.assign(shared ? points.size() : 0, 0);
  RoomFor(passedBy, uses.size());
  for (int i = 0; shared && i < count; ++i) {
    const int vertex = corners[i].vertex;
    if (uses[vertex]++ == 0) {
      passedBy[vertex] = i;
      continue;
    }
    const int other = passedBy[vertex];
    const auto turnsBack = [&](int corner) {
      const Vec2i here = points[vertex];
      return Cross(here - points[corners[previous[corner]].vertex], points[corners[next[corner]].vertex] - here) < 0;
    };
    if (turnsBack(i) && turnsBack(other)) {
      std::swap(next[previous[i]], next[previous[other]]);
      std::swap(previous[i], previous[other]);
    }
  }

  RoomFor(places, count);
  for (int i = 0; i < count; ++i) {
    const Vec2i point = points[corners[i].vertex];
    if (!shared || uses[corners[i].vertex] < 2) {
      places[i] = {point, Vec2i(0)};
      continue;
    }
    const Vec2i toPrevious = points[corners[previous[i]].vertex] - point;
    const Vec2i toNext = points[corners[next[i]].vertex] - point;
    places[i] = {point, Sign(toPrevious) + Sign(toNext)};
  }

  RoomFor(order, count);
  RoomFor(rank, count);
  if (!RankSmall() && !RankPacked()) {
    keys.resize(count);
    for (int i = 0; i < count; ++i) keys[i] = SweepKey(places[i].point, places[i].pull);
    std::iota(order.begin(), order.begin() + count, 0);
    std::sort(order.begin(), order.begin() + count, [&](int a, int b) { return keys[a] < keys[b]; });
    for (int i = 0; i < count; ++i) rank[order[i]] = i;
  }

  // Looked up rather than branched on: the kinds follow one another with no pattern to guess.
  static constexpr Kind kKinds[] = {Kind::Merge,      Kind::End,        Kind::LeftChain, Kind::LeftChain,
                                    Kind::RightChain, Kind::RightChain, Kind::Split,     Kind::Start};
  RoomFor(kinds, count);
  for (int i = 0; i < count; ++i) {
    const int before = previous[i], after = next[i];
    const int beforeBelow = Above(i, before), afterBelow = Above(i, after), convex = Turn(before, i, after) > 0;
    kinds[i] = kKinds[beforeBelow * 4 + afterBelow * 2 + convex];
  }
}

/// A small polygon's corners are ranked by counting, for each, the corners that come before it: with keys of 32 bits
/// that is a few vector instructions a corner, where a sort guesses wrong at every other comparison. False, and
/// nothing done, where the polygon is too large or too spread out for that.
bool LatticeTriangulator::RankSmall() {
  constexpr int kMost = 64;
  const int count = static_cast<int>(polygonCorners);
  if (count > kMost) return false;
  int top = INT_MIN, bottom = INT_MAX, leftmost = INT_MAX, rightmost = INT_MIN;
  for (const Place& place : std::span(places.data(), polygonCorners)) {
    top = std::max(top, place.point.y), bottom = std::min(bottom, place.point.y);
    leftmost = std::min(leftmost, place.point.x), rightmost = std::max(rightmost, place.point.x);
  }
  // The sweep's order in a smaller range: by row from the top, then by x * 16 plus the code of the pull, which lies
  // from -4 to 12. The corner's number below makes every key its own, as the keys of one polygon are already.
  const Wide across = (Wide{rightmost} - leftmost + 2) * 16;
  if ((Wide{top} - bottom + 1) * across * kMost > INT32_MAX) return false;
  // Padded with keys after every corner's to whole blocks of eight, which the count below takes with no scalar tail.
  constexpr int kBlock = 8;
  const int padded = (count + kBlock - 1) / kBlock * kBlock;
  alignas(32) int32_t small[kMost];
  for (int i = count; i < padded; ++i) small[i] = INT32_MAX;
  for (int i = 0; i < count; ++i) {
    const Place& place = places[i];
    const Wide key = (Wide{top} - place.point.y) * across + (Wide{place.point.x} - leftmost + 1) * 16 +
                     (1 - place.pull.y) * 3 + (place.pull.x + 1);
    small[i] = static_cast<int32_t>(key * kMost + i);
  }
  for (int i = 0; i < count; ++i) {
    int before = 0;
    for (int j = 0; j < padded; ++j) before += small[j] < small[i];
    rank[i] = before;
    order[before] = i;
  }
  return true;
}

/// A larger polygon's corners are sorted as plain numbers, each its key in the sweep's order above its corner's number,
/// where sorting the corners by a key looked up for each comparison waits on every look-up. False, and nothing done,
/// where a key and a number do not fit in one word.
bool LatticeTriangulator::RankPacked() {
  const int count = static_cast<int>(polygonCorners);
  int top = INT_MIN, bottom = INT_MAX, leftmost = INT_MAX, rightmost = INT_MIN;
  for (const Place& place : std::span(places.data(), polygonCorners)) {
    top = std::max(top, place.point.y), bottom = std::min(bottom, place.point.y);
    leftmost = std::min(leftmost, place.point.x), rightmost = std::max(rightmost, place.point.x);
  }
  const int shift = std::bit_width(static_cast<unsigned>(count));
  const Wide across = (Wide{rightmost} - leftmost + 2) * 16;
  if ((Wide{top} - bottom + 1) * across >= Wide{1} << (62 - shift)) return false;
  packed.resize(count);
  for (int i = 0; i < count; ++i) {
    const Place& place = places[i];
    const Wide key = (Wide{top} - place.point.y) * across + (Wide{place.point.x} - leftmost + 1) * 16 +
                     (1 - place.pull.y) * 3 + (place.pull.x + 1);
    packed[i] = static_cast<uint64_t>(key) << shift | static_cast<uint64_t>(i);
  }
  std::ranges::sort(packed);
  const uint64_t mask = (uint64_t{1} << shift) - 1;
  for (int i = 0; i < count; ++i) {
    const int corner = static_cast<int>(packed[i] & mask);
    order[i] = corner;
    rank[corner] = i;
  }
  return true;
}

int LatticeTriangulator::EdgeLeftOf(int corner) {
  const auto found = std::ranges::partition_point(status, [&](int edge) { return RightOfEdge(edge, corner); });
  if (found == status.begin()) {
    failed = true;
    return kNone;
  }
  return found[-1];
}

// The status holds a few edges: they are shifted by hand, where a list's insert and erase call a general copy.
void LatticeTriangulator::InsertEdge(int edge) {
  const auto at = std::ranges::partition_point(status, [&](int other) { return RightOfEdge(other, edge); });
  const size_t place = at - status.begin();
  status.push_back(edge);
  for (size_t i = status.size() - 1; i > place; --i) status[i] = status[i - 1];
  status[place] = edge;
  helper[edge] = edge;
}

void LatticeTriangulator::EraseEdge(int edge) {
  const auto found = std::ranges::find(status, edge);
  if (found == status.end()) {
    failed = true;
    return;
  }
  std::ranges::copy(found + 1, status.end(), found);  // As erase does, but inlined.
  status.pop_back();
}

/// The sweep of the textbook: each corner where the boundary turns back on itself gets a diagonal to the last corner
/// seen beside the edge to its left, which leaves every piece with one top and one bottom.
void LatticeTriangulator::SplitIntoMonotonePieces() {
  status.clear();
  diagonals.clear();
  RoomFor(helper, polygonCorners);
  const auto joinMerge = [&](int corner, int edge) {
    if (edge != kNone && kinds[helper[edge]] == Kind::Merge) diagonals.emplace_back(corner, helper[edge]);
  };
  for (const int corner : std::span(order.data(), polygonCorners)) {
    const int incoming = previous[corner];
    switch (kinds[corner]) {
      case Kind::Start: InsertEdge(corner); break;
      case Kind::End:
        joinMerge(corner, incoming);
        EraseEdge(incoming);
        break;
      case Kind::Split: {
        const int left = EdgeLeftOf(corner);
        if (left == kNone) return;
        diagonals.emplace_back(corner, helper[left]);
        helper[left] = corner;
        InsertEdge(corner);
        break;
      }
      case Kind::Merge: {
        joinMerge(corner, incoming);
        EraseEdge(incoming);
        const int left = EdgeLeftOf(corner);
        joinMerge(corner, left);
        if (left != kNone) helper[left] = corner;
        break;
      }
      case Kind::LeftChain:
        joinMerge(corner, incoming);
        EraseEdge(incoming);
        InsertEdge(corner);
        break;
      case Kind::RightChain: {
        const int left = EdgeLeftOf(corner);
        joinMerge(corner, left);
        if (left != kNone) helper[left] = corner;
        break;
      }
    }
    if (failed) return;
  }
}

/// Lists at each corner the corners it is joined to, counter-clockwise from the next one, so that the pieces can be
/// walked with the area on the left.
void LatticeTriangulator::CollectSpokes() {
  const int count = static_cast<int>(polygonCorners);
  spokeStart.assign(count + 1, 0);
  for (int i = 0; i < count; ++i) spokeStart[i + 1] = 1;
  for (const auto& [a, b] : diagonals) ++spokeStart[a + 1], ++spokeStart[b + 1];
  std::partial_sum(spokeStart.begin(), spokeStart.end(), spokeStart.begin());
  spokes.resize(spokeStart.back());
  fill.assign(spokeStart.begin(), spokeStart.end() - 1);
  for (int i = 0; i < count; ++i) spokes[fill[i]++] = next[i];
  for (const auto& [a, b] : diagonals) spokes[fill[a]++] = b, spokes[fill[b]++] = a;

  for (int i = 0; i < count; ++i) {
    const auto first = spokes.begin() + spokeStart[i] + 1, last = spokes.begin() + spokeStart[i + 1];
    if (last - first < 2) continue;
    // Past half a turn from the next corner, a spoke sorts after every spoke before half a turn.
    const auto pastHalf = [&](int to) {
      const int turn = Turn(i, next[i], to);
      return turn < 0 || (turn == 0 && DotSign(i, next[i], to) < 0);
    };
    std::sort(first, last, [&](int a, int b) {
      const bool aPast = pastHalf(a), bPast = pastHalf(b);
      return aPast != bPast ? bPast : Turn(i, a, b) > 0;
    });
  }
}

int LatticeTriangulator::DotSign(int a, int b, int c) const {
  const Place &pa = places[a], &pb = places[b], &pc = places[c];
  const Vec2i ab = pb.point - pa.point, ac = pc.point - pa.point;
  const Vec2i abPull = pb.pull - pa.pull, acPull = pc.pull - pa.pull;
  return SignOf(Dot(ab, ac), Dot(ab, acPull) + Dot(abPull, ac), Dot(abPull, acPull));
}

void LatticeTriangulator::CutPieces() {
  walked.assign(spokes.size(), 0);
  const int count = static_cast<int>(polygonCorners);
  for (int first = 0; first < count; ++first) {
    for (int slot = spokeStart[first]; slot < spokeStart[first + 1]; ++slot) {
      if (walked[slot]) continue;
      int* const walk = piece.data();  // Made long enough by Cut.
      size_t length = 0;
      for (int at = first, along = slot; !walked[along];) {
        walked[along] = 1;
        walk[length++] = at;
        const int to = spokes[along];
        // Turn at `to` to the spoke just clockwise of the way back.
        int back;
        if (along == spokeStart[at]) {
          back = spokeStart[to + 1];
        } else {
          const auto begin = spokes.begin() + spokeStart[to] + 1, end = spokes.begin() + spokeStart[to + 1];
          back = static_cast<int>(std::find(begin, end, at) - spokes.begin());
        }
        along = back - 1;
        at = to;
        if (length > polygonCorners) {
          failed = true;
          return;
        }
      }
      CutMonotone({walk, length});
      if (failed) return;
    }
  }
}

/// Where no corner has more than one diagonal, as in most small polygons, each corner's ways out are its side and its
/// diagonal in that order, so the pieces are walked straight off the diagonals: the same pieces in the same order as
/// CutPieces finds them, with nothing to sort. False, and nothing done, where a corner has two diagonals.
bool LatticeTriangulator::CutPiecesOfLoneDiagonals() {
  constexpr uint8_t kSide = 1, kDiagonal = 2;
  const int count = static_cast<int>(polygonCorners);
  partner.assign(count, kNone);
  for (const auto& [a, b] : diagonals) {
    if (partner[a] != kNone || partner[b] != kNone) return false;
    partner[a] = b, partner[b] = a;
  }
  walked.assign(count, 0);
  for (int first = 0; first < count; ++first) {
    for (const uint8_t way : {kSide, kDiagonal}) {
      if (walked[first] & way || (way == kDiagonal && partner[first] == kNone)) continue;
      int* const walk = piece.data();  // Made long enough by Cut.
      size_t length = 0;
      for (int at = first, along = way; !(walked[at] & along);) {
        walked[at] |= along;
        walk[length++] = at;
        const int to = along == kSide ? next[at] : partner[at];
        // Arriving along a side, the diagonal is the first way clockwise of the way back; along the diagonal, the side.
        along = along == kSide && partner[to] != kNone ? kDiagonal : kSide;
        at = to;
        if (length > polygonCorners) {
          failed = true;
          return true;
        }
      }
      CutMonotone({walk, length});
      if (failed) return true;
    }
  }
  return true;
}

/// The walk of the textbook down a piece that is monotone in the sweep: a corner on the same side as the last cuts off
/// what it can see, and one on the other side sees all that is left. Where points lie on one line this can leave flat
/// triangles, which FlipFlatTriangles mends.
void LatticeTriangulator::CutMonotone(std::span<const int> corners) {
  const int count = static_cast<int>(corners.size());
  if (count < 3) {
    failed = true;
    return;
  }
  // Each step changes the stack's depth by one less than the triangles it makes, so a piece gives exactly one triangle
  // fewer than its corners minus one, whatever its shape: their room is made once.
  emitted = cornerCount;
  cornerCount += 3 * (count - 2);
  RoomFor(triangleCorners, cornerCount);
  const auto byRank = [&](int a, int b) { return rank[corners[a]] < rank[corners[b]]; };
  int top = 0, bottom = 0;
  for (int i = 1; i < count; ++i) {
    if (byRank(i, top)) top = i;
    if (byRank(bottom, i)) bottom = i;
  }

  // Counter-clockwise from the top runs down the left side. The steps round the ring wrap by a comparison, which costs
  // less than a division.
  // Grown only: the lists are written before they are read, so the entries past this piece's need no clearing.
  if (std::ssize(sorted) < count) sorted.resize(count), onLeft.resize(count), stack.resize(count);
  sorted[0] = corners[top];
  onLeft[0] = true;
  const auto after = [count](int i) { return i + 1 == count ? 0 : i + 1; };
  const auto before = [count](int i) { return i == 0 ? count - 1 : i - 1; };
  int placed = 1;
  for (int left = after(top), right = before(top); left != bottom || right != bottom; ++placed) {
    if (right == bottom || (left != bottom && byRank(left, right))) {
      sorted[placed] = corners[left];
      onLeft[placed] = true;
      left = after(left);
    } else {
      sorted[placed] = corners[right];
      onLeft[placed] = false;
      right = before(right);
    }
  }
  sorted[placed] = corners[bottom];
  onLeft[placed] = false;

  // The stack never holds more than the piece's corners, so it is a plain array and a depth.
  int* const held = stack.data();
  int depth = 0;
  const auto fan = [&](int apex) {
    for (int k = 0; k + 1 < depth; ++k) Emit(sorted[apex], sorted[held[k]], sorted[held[k + 1]]);
  };
  held[depth++] = 0;
  held[depth++] = 1;
  for (int j = 2; j < count - 1; ++j) {
    if (onLeft[j] != onLeft[held[depth - 1]]) {
      fan(j);
      depth = 0;
      held[depth++] = j - 1;
      held[depth++] = j;
      continue;
    }
    int last = held[--depth];
    while (depth > 0) {
      const int seen = held[depth - 1];
      bool flat;
      const bool ear = onLeft[j] ? Turn(sorted[seen], sorted[last], sorted[j], flat) > 0
                                 : Turn(sorted[j], sorted[last], sorted[seen], flat) > 0;
      if (!ear) break;
      // The test above has turned the ear already: counter-clockwise it runs from j to the corner on the far side. The
      // same three points in the same turn, so whether they lie on one line is known too.
      if (onLeft[j]) {
        Store(sorted[j], sorted[seen], sorted[last], flat);
      } else {
        Store(sorted[j], sorted[last], sorted[seen], flat);
      }
      last = seen;
      --depth;
    }
    held[depth++] = last;
    held[depth++] = j;
  }
  fan(count - 1);
}

inline void LatticeTriangulator::Emit(int a, int b, int c) {
  bool flat;
  if (Turn(a, b, c, flat) < 0) std::swap(b, c);
  Store(a, b, c, flat);
}

inline void LatticeTriangulator::Store(int a, int b, int c, bool flat) {
  // Noted as it comes, so that a polygon with none skips the mending.
  if (flat) flats.push_back(static_cast<int>(emitted));
  int* const three = triangleCorners.data() + emitted;
  three[0] = a, three[1] = b, three[2] = c;
  emitted += 3;
}

/// A triangle can span three points of one line once the drawn-in corners are back on their points, as where a
/// diagonal from such a corner runs along a border. Its middle point then lies on its long side. Flipping that side
/// with the triangle beyond leaves two triangles with area when that one has area; when it is flat too, both have the
/// same long side and the flip leaves two shorter flat ones. So the longest flat triangle goes first, until none is
/// left.
void LatticeTriangulator::FlipFlatTriangles() {
  const auto pointOf = [&](int corner) { return places[corner].point; };
  // The squared length of the long side, and at which corner the middle point is; no length for a triangle with area.
  const auto measure = [&](int t) -> std::pair<Wide, int> {
    const int* corner = &triangleCorners[t];
    if (Cross(pointOf(corner[1]) - pointOf(corner[0]), pointOf(corner[2]) - pointOf(corner[0])) != 0) return {0, 0};
    std::pair<Wide, int> longest{0, 0};
    for (int k = 0; k < 3; ++k) {
      const Vec2i side = pointOf(corner[(k + 2) % 3]) - pointOf(corner[(k + 1) % 3]);
      longest = std::max(longest, {Dot(side, side), k});
    }
    return longest;
  };

  for (int steps = 0; !flats.empty() && steps < 8 * static_cast<int>(cornerCount); ++steps) {
    const auto longest = std::ranges::max_element(flats, {}, [&](int t) { return measure(t).first; });
    const int t = *longest, middle = measure(t).second;
    int* corner = &triangleCorners[t];
    const int z = corner[middle], x = corner[(middle + 1) % 3], y = corner[(middle + 2) % 3];
    int beyond = kNone, w = kNone;
    for (int u = 0; u < static_cast<int>(cornerCount) && beyond == kNone; u += 3) {
      const int* other = &triangleCorners[u];
      for (int k = 0; k < 3; ++k) {
        if (other[k] == y && other[(k + 1) % 3] == x) beyond = u, w = other[(k + 2) % 3];
      }
    }
    if (beyond == kNone) {
      flats.erase(longest);  // On the border, which no flat triangle's long side can be; left as it is.
      continue;
    }
    corner[0] = z, corner[1] = x, corner[2] = w;
    int* other = &triangleCorners[beyond];
    other[0] = z, other[1] = w, other[2] = y;
    std::erase_if(flats, [&](int f) { return f == beyond || !measure(f).first; });
    if (measure(beyond).first) flats.push_back(beyond);
  }
}

}  // namespace vorn
