#include "voxel/region_mesher.h"

#include <queue>

namespace vorn {

RegionMesher::Result RegionMesher::Cut(const SliceOutlines& slice, const SliceOutlines::Loop& outline) {
  static constexpr int kRectangle[] = {0, 1, 2, 0, 2, 3};
  if (outline.nextHole == SliceOutlines::kNone) {
    if (outline.count == 4) return {slice.PointsOf(outline), kRectangle};
    if (outline.count == 6) {
      if (const std::span<const int> triangles = CutL(slice.PointsOf(outline)); !triangles.empty()) {
        return {slice.PointsOf(outline), triangles};
      }
    }
    if (const std::span<const Vec2i> ring = slice.PointsOf(outline); PassesEachPointOnce(slice, ring)) {
      return {ring, CutOrRecall(ring)};
    }
  }

  CollectCorners(slice, outline);
  JoinTouchingHoles();
  NumberVertices();
  return {points, CutOrRecall()};
}

void RegionMesher::ForgetShapes() {
  known.clear();
  knownKeys.clear();
  knownTriangles.clear();
  std::ranges::fill(slots, kNone);
}

void RegionMesher::CollectCorners(const SliceOutlines& slice, const SliceOutlines::Loop& outline) {
  corners.clear();
  ringStarts.clear();
  cornerAt.resize(slice.LatticeSize(), kNone);
  for (const SliceOutlines::Loop* loop = &outline;; loop = &slice.loops[loop->nextHole]) {
    const int ring = static_cast<int>(ringStarts.size());
    const int first = ringStarts.emplace_back(corners.size());
    for (const Vec2i& point : slice.PointsOf(*loop)) {
      const int index = static_cast<int>(corners.size());
      const int twin = std::exchange(cornerAt[slice.Off(point)], index);
      corners.push_back({point, ring, index - 1, index + 1, twin});
      if (twin != kNone) corners[twin].twin = index;
    }
    corners.back().next = first;
    corners[first].previous = first + loop->count - 1;
    if (loop->nextHole == SliceOutlines::kNone) break;
  }
  for (const Corner& corner : corners) cornerAt[slice.Off(corner.point)] = kNone;
}

/// Splices into the outline, earliest first, each hole that shares a point with it or with a hole spliced before.
void RegionMesher::JoinTouchingHoles() {
  std::priority_queue<int, std::vector<int>, std::greater<>> touching;
  const auto absorb = [&](int ring) {
    for (size_t i = ringStarts[ring]; i < corners.size() && corners[i].ring == ring; ++i) {
      corners[i].ring = 0;
      if (corners[i].twin != kNone) touching.push(corners[corners[i].twin].ring);
    }
  };

  for (absorb(0); !touching.empty();) {
    const int ring = touching.top();
    touching.pop();
    if (ring == 0 || ringStarts[ring] == kNone) continue;
    int inHole = ringStarts[ring];
    while (corners[inHole].twin == kNone || corners[corners[inHole].twin].ring != 0) ++inHole;
    const int inOutline = corners[inHole].twin;

    std::swap(corners[corners[inHole].previous].next, corners[corners[inOutline].previous].next);
    std::swap(corners[inHole].previous, corners[inOutline].previous);
    absorb(ring);
    ringStarts[ring] = kNone;
    if (ringStarts[0] == inOutline) ringStarts[0] = inHole;
  }
}

void RegionMesher::NumberVertices() {
  points.clear();
  for (const int start : ringStarts) {
    for (int i = start; i != kNone; i = corners[i].next == start ? kNone : corners[i].next) {
      Corner& corner = corners[i];
      if (corner.vertex != kNone) continue;
      corner.vertex = static_cast<int>(points.size());
      if (corner.twin != kNone) corners[corner.twin].vertex = corner.vertex;
      points.push_back(corner.point);
    }
  }
}

bool RegionMesher::PassesEachPointOnce(const SliceOutlines& slice, std::span<const Vec2i> ring) {
  if (seenIn.size() != slice.LatticeSize()) seenIn.assign(slice.LatticeSize(), 0);
  if (++call == 0) {  // Wrapped round: the marks of long ago could be taken for this call's.
    std::ranges::fill(seenIn, 0);
    call = 1;
  }
  for (const Vec2i& point : ring) {
    if (std::exchange(seenIn[slice.Off(point)], call) == call) return false;
  }
  return true;
}

/// Six corners are most often an L, whose one corner that turns back sees the whole of it: a fan from there costs less
/// than looking the shape up. Six corners cannot pass a point twice. Empty where a fan would leave a triangle without
/// area, as when two of the corners are points on a straight side that another region's edge meets.
std::span<const int> RegionMesher::CutL(std::span<const Vec2i> ring) {
  constexpr int kCount = 6;
  const auto turn = [&](int a, int b, int c) {
    const Vec2i ab = ring[b] - ring[a], ac = ring[c] - ring[a];
    return int64_t{ab.x} * ac.y - int64_t{ab.y} * ac.x;
  };
  // The triangulator's choice, so that the triangles come out the same: the last corner after the first that turns
  // back, or else the first.
  int apex = 0;
  for (int at = 1; at < kCount; ++at) {
    if (turn(at - 1, at, (at + 1) % kCount) < 0) apex = at;
  }
  fan.clear();
  for (int step = 1; step + 1 < kCount; ++step) {
    const int a = (apex + step) % kCount, b = (apex + step + 1) % kCount;
    if (turn(apex, a, b) <= 0) return {};
    fan.insert(fan.end(), {apex, a, b});
  }
  return fan;
}

/// One ring that passes each point once: its corners are its vertices, in order.
std::span<const int> RegionMesher::CutOrRecall(std::span<const Vec2i> ring) {
  const int count = static_cast<int>(ring.size());
  shape.clear();
  for (int i = 0; i < count; ++i) {
    const Vec2i offset = ring[i] - ring[0];
    shape.push_back(offset.x);
    shape.push_back(offset.y * 2 + (i == count - 1));
  }
  return Recall([&] {
    rings.clear();
    for (int i = 0; i < count; ++i) rings.push_back({i, i + 1 == count ? 0 : i + 1});
    return triangulator.Cut(ring, rings);
  });
}

std::span<const int> RegionMesher::CutOrRecall() {
  // The rings' corners, taken from the first one, tell the shape wherever it lies.
  shape.clear();
  for (int i = 0; i < std::ssize(corners); ++i) {
    const Vec2i offset = corners[i].point - corners[0].point;
    shape.push_back(offset.x);
    shape.push_back(offset.y * 2 + (corners[i].next != i + 1));
  }
  return Recall([&] {
    rings.clear();
    for (const Corner& corner : corners) rings.push_back({corner.vertex, corner.next});
    return triangulator.Cut(points, rings);
  });
}

/// An open table of a power of two slots, at most half full, whose keys and triangles lie in two shared lists: a shape
/// met again costs a hash and a comparison, and a new one no memory of its own.
std::span<const int> RegionMesher::Recall(auto cut) {
  uint64_t hash = 0x9E3779B97F4A7C15 ^ shape.size();
  for (const int32_t value : shape) hash = (hash ^ static_cast<uint32_t>(value)) * 0x100000001B3;
  hash ^= hash >> 29;

  if (2 * (known.size() + 1) > slots.size()) {
    slots.assign(std::max<size_t>(64, 2 * slots.size()), kNone);
    for (int i = 0; i < std::ssize(known); ++i) {
      size_t slot = known[i].hash & (slots.size() - 1);
      while (slots[slot] != kNone) slot = (slot + 1) & (slots.size() - 1);
      slots[slot] = i;
    }
  }
  size_t slot = hash & (slots.size() - 1);
  for (; slots[slot] != kNone; slot = (slot + 1) & (slots.size() - 1)) {
    const KnownShape& shapeThere = known[slots[slot]];
    if (shapeThere.hash == hash && shapeThere.keyLength == std::ssize(shape) &&
        std::equal(shape.begin(), shape.end(), knownKeys.begin() + shapeThere.key)) {
      return std::span(knownTriangles).subspan(shapeThere.triangles, shapeThere.triangleCount);
    }
  }

  const std::span<const int> triangles = cut();
  slots[slot] = static_cast<int>(known.size());
  known.push_back({hash, static_cast<int>(knownKeys.size()), static_cast<int>(shape.size()),
                   static_cast<int>(knownTriangles.size()), static_cast<int>(triangles.size())});
  knownKeys.insert(knownKeys.end(), shape.begin(), shape.end());
  knownTriangles.insert(knownTriangles.end(), triangles.begin(), triangles.end());
  return std::span(knownTriangles).subspan(known.back().triangles, triangles.size());
}

}  // namespace vorn
