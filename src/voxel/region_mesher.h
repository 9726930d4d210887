#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/triangulate.h"
#include "voxel/slice_outlines.h"

namespace vorn {

/// Cuts an outline and its holes into triangles. Shapes that it has met before, such as a row of window frames, are
/// not cut again.
class RegionMesher {
 public:
  /// Both last until the next call. A point that the rings pass twice is listed once.
  struct Result {
    std::span<const Vec2i> points;
    std::span<const int> triangles;  ///< Counter-clockwise.
  };

  Result Cut(const SliceOutlines& slice, const SliceOutlines::Loop& outline) {
    // Most regions of a detailed model are lone rectangles: these take no call.
    static constexpr int kRectangle[] = {0, 1, 2, 0, 2, 3};
    if (outline.count == 4 && outline.nextHole == SliceOutlines::kNone) return {slice.PointsOf(outline), kRectangle};
    return CutShape(slice, outline);
  }
  /// Drops the shapes met so far, keeping the memory.
  void ForgetShapes();

 private:
  static constexpr int kNone = -1;
  static constexpr uint64_t kEmptySlot = ~uint64_t{0};
  static uint64_t SlotOf(uint64_t hash, int shape) {
    return (hash & ~uint64_t{0xFFFFFFFF}) | static_cast<uint32_t>(shape);
  }

  /// One pass of a ring through a point.
  struct Corner {
    Vec2i point;
    int ring = 0;
    int previous = 0;
    int next = 0;
    int twin = kNone;  ///< The other pass through the same point.
    int vertex = kNone;
  };

  Result CutShape(const SliceOutlines& slice, const SliceOutlines::Loop& outline);
  void CollectCorners(const SliceOutlines& slice, const SliceOutlines::Loop& outline);
  void JoinTouchingHoles();
  void NumberVertices();
  /// Whether the ring, an outline with no holes, never comes back to a point, so that it needs no joining.
  bool PassesEachPointOnce(const SliceOutlines& slice, std::span<const Vec2i> ring);
  std::span<const int> CutL(std::span<const Vec2i> ring);

  /// A shape met before, by where its key, points and triangles lie in the lists below.
  struct KnownShape {
    uint64_t hash = 0;
    int key = 0, keyLength = 0, triangles = 0, triangleCount = 0;
    int points = 0, pointCount = kNone;  ///< No count where the points are the outline's own.
  };
  void CollectKeys(const SliceOutlines& slice, const SliceOutlines::Loop& outline);
  /// The slot of the shape whose keys are `keys` in `slots`, or of the free slot where it belongs; `found` tells which.
  size_t Find(uint64_t hash, bool& found) const;
  void Remember(const SliceOutlines& slice, const SliceOutlines::Loop& outline, uint64_t hash, size_t slot, Result cut,
                bool ownPoints);

  std::vector<Corner> corners;
  std::vector<int> ringStarts;   ///< The outline's first.
  std::vector<int> cornerAt;     ///< By lattice point.
  std::vector<int> touching;     ///< A heap of the rings still to splice, earliest on top.
  std::vector<uint32_t> seenIn;  ///< By lattice point: the last call whose ring passed it.
  uint32_t call = 0;
  std::vector<Vec2i> points;
  std::vector<Vec2i> placed;  ///< Only grown: a known shape's own points, moved to where it lies now.
  std::array<int, 12> fan;    ///< An L's four triangles.
  std::vector<LatticeTriangulator::Corner> rings;  ///< Only grown.
  LatticeTriangulator triangulator;

  std::vector<uint64_t> keys;  ///< Only grown: the shape being cut's are the first `keyCount`, from CollectKeys.
  size_t keyCount = 0;
  std::span<const uint64_t> Keys() const { return {keys.data(), keyCount}; }
  std::vector<KnownShape> known;
  std::vector<uint64_t> knownKeys;
  std::vector<int> knownTriangles;
  std::vector<Vec2i> knownPoints;  ///< From the outline's first point.
  std::vector<uint64_t> slots;     ///< The top half of a shape's hash and its place in `known`, or kEmptySlot.
};

}  // namespace vorn
