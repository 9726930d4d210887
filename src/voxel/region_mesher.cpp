#include "voxel/region_mesher.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "platform/math/grown_list.h"

namespace vorn {

namespace {

/// A point of a shape, from the outline's first, and whether it ends its ring, in one word: the words of its rings in
/// order tell a shape wherever it lies.
uint64_t KeyOf(Vec2i offset, bool last) {
  return uint64_t{static_cast<uint32_t>(offset.x)} | uint64_t{static_cast<uint32_t>(offset.y * 2 + last)} << 32;
}

/// Four products in flight at once, where one running hash waits on each multiplication in turn.
uint64_t HashOf(std::span<const uint64_t> words) {
  constexpr uint64_t kPrime = 0x100000001B3;
  uint64_t lanes[4] = {0x9E3779B97F4A7C15, 0xC2B2AE3D27D4EB4F, 0x165667B19E3779F9, 0x27D4EB2F165667C5};
  size_t i = 0;
  for (; i + 4 <= words.size(); i += 4) {
    for (int k = 0; k < 4; ++k) lanes[k] = (lanes[k] ^ words[i + k]) * kPrime;
  }
  for (int k = 0; i < words.size(); ++i, ++k) lanes[k] = (lanes[k] ^ words[i]) * kPrime;
  uint64_t hash = lanes[0] ^ (lanes[1] >> 1) ^ (lanes[2] << 1) ^ std::rotl(lanes[3], 17) ^ words.size();
  hash ^= hash >> 32;
  hash *= 0xD6E8FEB86659FD93;
  hash ^= hash >> 29;
  return hash;
}

}  // namespace

RegionMesher::Result RegionMesher::CutShape(const SliceOutlines& slice, const SliceOutlines::Loop& outline) {
  const bool lone = outline.nextHole == SliceOutlines::kNone;
  const std::span<const Vec2i> ring = slice.PointsOf(outline);
  if (lone && outline.count == 6) {
    if (const std::span<const int> triangles = CutL(ring); !triangles.empty()) return {ring, triangles};
  }

  // A shape met before is recognised from the traced rings alone, so that it is neither collected nor joined again.
  CollectKeys(slice, outline);
  const uint64_t hash = HashOf(Keys());
  if (2 * (known.size() + 1) > slots.size()) {
    slots.assign(std::max<size_t>(64, 2 * slots.size()), kEmptySlot);
    for (int i = 0; i < std::ssize(known); ++i) {
      size_t slot = known[i].hash & (slots.size() - 1);
      while (slots[slot] != kEmptySlot) slot = (slot + 1) & (slots.size() - 1);
      slots[slot] = SlotOf(known[i].hash, i);
    }
  }
  bool found = false;
  const size_t slot = Find(hash, found);
  if (found) {
    const KnownShape& shape = known[static_cast<uint32_t>(slots[slot])];
    const std::span<const int> triangles(knownTriangles.data() + shape.triangles, shape.triangleCount);
    if (shape.pointCount == kNone) return {ring, triangles};
    const Vec2i origin = ring.front();
    Vec2i* const moved = RoomFor(placed, shape.pointCount);
    for (int i = 0; i < shape.pointCount; ++i) moved[i] = origin + knownPoints[shape.points + i];
    return {{moved, static_cast<size_t>(shape.pointCount)}, triangles};
  }

  Result cut;
  const bool ownPoints = lone && PassesEachPointOnce(slice, ring);
  // The rings are written field by field into a list of the right length: a corner put together on the stack and
  // copied whole stalls on reading back its two halves as one.
  if (ownPoints) {
    // Its corners are its vertices, in order.
    LatticeTriangulator::Corner* const corner = RoomFor(rings, outline.count);
    for (int i = 0; i < outline.count; ++i) corner[i].vertex = i, corner[i].next = i + 1;
    corner[outline.count - 1].next = 0;
    cut = {ring, triangulator.Cut(ring, {corner, static_cast<size_t>(outline.count)})};
  } else {
    CollectCorners(slice, outline);
    JoinTouchingHoles();
    NumberVertices();
    LatticeTriangulator::Corner* const corner = RoomFor(rings, corners.size());
    for (size_t i = 0; i < corners.size(); ++i) corner[i].vertex = corners[i].vertex, corner[i].next = corners[i].next;
    cut = {points, triangulator.Cut(points, {corner, corners.size()})};
  }
  Remember(slice, outline, hash, slot, cut, ownPoints);
  return cut;
}

void RegionMesher::ForgetShapes() {
  known.clear();
  knownKeys.clear();
  knownTriangles.clear();
  knownPoints.clear();
  std::ranges::fill(slots, kEmptySlot);
}

/// An open table of a power of two slots, at most half full, whose keys, points and triangles lie in shared lists: a
/// shape met again costs a hash and a comparison, and a new one no memory of its own. A slot holds the top half of its
/// shape's hash beside the shape's number, so that a probe reads one slot and the shape only where that half matches.
size_t RegionMesher::Find(uint64_t hash, bool& found) const {
  size_t slot = hash & (slots.size() - 1);
  for (; slots[slot] != kEmptySlot; slot = (slot + 1) & (slots.size() - 1)) {
    if ((slots[slot] ^ hash) >> 32 != 0) continue;
    const KnownShape& shape = known[static_cast<uint32_t>(slots[slot])];
    if (shape.hash != hash || shape.keyLength != static_cast<int>(keyCount)) continue;
    if (std::equal(keys.data(), keys.data() + keyCount, knownKeys.begin() + shape.key)) {
      found = true;
      break;
    }
  }
  return slot;
}

/// Lists the key of each point of the outline and its holes, ring by ring.
void RegionMesher::CollectKeys(const SliceOutlines& slice, const SliceOutlines::Loop& outline) {
  const Vec2i origin = slice.points[outline.first];
  keyCount = 0;
  for (const SliceOutlines::Loop* loop = &outline;; loop = &slice.loops[loop->nextHole]) {
    const std::span<const Vec2i> ring = slice.PointsOf(*loop);
    uint64_t* const words = RoomFor(keys, keyCount + ring.size()) + keyCount;
    keyCount += ring.size();
    for (size_t i = 0; i < ring.size(); ++i) words[i] = KeyOf(ring[i] - origin, false);
    words[ring.size() - 1] = KeyOf(ring.back() - origin, true);
    if (loop->nextHole == SliceOutlines::kNone) return;
  }
}

void RegionMesher::Remember(const SliceOutlines& slice, const SliceOutlines::Loop& outline, uint64_t hash, size_t slot,
                            Result cut, bool ownPoints) {
  KnownShape& shape = known.emplace_back();
  slots[slot] = SlotOf(hash, static_cast<int>(known.size()) - 1);
  shape.hash = hash;
  shape.key = static_cast<int>(knownKeys.size());
  shape.keyLength = static_cast<int>(keyCount);
  knownKeys.insert(knownKeys.end(), keys.data(), keys.data() + keyCount);
  shape.triangles = static_cast<int>(knownTriangles.size());
  shape.triangleCount = static_cast<int>(cut.triangles.size());
  knownTriangles.insert(knownTriangles.end(), cut.triangles.begin(), cut.triangles.end());
  if (!ownPoints) {
    shape.points = static_cast<int>(knownPoints.size());
    shape.pointCount = static_cast<int>(cut.points.size());
    const Vec2i origin = slice.points[outline.first];
    for (const Vec2i& point : cut.points) knownPoints.push_back(point - origin);
  }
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
  touching.clear();
  const auto absorb = [&](int ring) {
    for (size_t i = ringStarts[ring]; i < corners.size() && corners[i].ring == ring; ++i) {
      corners[i].ring = 0;
      if (corners[i].twin == kNone) continue;
      touching.push_back(corners[corners[i].twin].ring);
      std::ranges::push_heap(touching, std::greater<>());
    }
  };

  for (absorb(0); !touching.empty();) {
    std::ranges::pop_heap(touching, std::greater<>());
    const int ring = touching.back();
    touching.pop_back();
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
  // Into a list of fixed length: a growing list's insert of three goes through a general copy.
  for (int step = 1; step + 1 < kCount; ++step) {
    const int a = (apex + step) % kCount, b = (apex + step + 1) % kCount;
    if (turn(apex, a, b) <= 0) return {};
    int* const three = fan.data() + 3 * (step - 1);
    three[0] = apex, three[1] = a, three[2] = b;
  }
  return fan;
}

}  // namespace vorn
