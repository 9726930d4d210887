#include "platform/math/triangulate.h"

#include <gtest/gtest.h>

#include "platform/math/random.h"

namespace vorn {
namespace {

using Corner = LatticeTriangulator::Corner;

int64_t DoubleArea(std::span<const Vec2i> points, std::span<const int> triangles) {
  int64_t sum = 0;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const Vec2i a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
    const int64_t twice = int64_t{b.x - a.x} * (c.y - a.y) - int64_t{b.y - a.y} * (c.x - a.x);
    EXPECT_GT(twice, 0) << "triangle " << i / 3;
    sum += twice;
  }
  return sum;
}

/// Rings given as runs of points; each point is listed once, and a ring names it by its place.
std::vector<Corner> Rings(std::initializer_list<std::initializer_list<int>> rings) {
  std::vector<Corner> corners;
  for (const auto& ring : rings) {
    const int first = static_cast<int>(corners.size());
    for (const int vertex : ring) corners.push_back({vertex, static_cast<int>(corners.size()) + 1});
    corners.back().next = first;
  }
  return corners;
}

TEST(LatticeTriangulator, CutsShapesThatTheVoxelBuilderMeets) {
  const struct {
    const char* shape;
    std::vector<Vec2i> points;
    std::vector<Corner> corners;
    int64_t doubleArea;
    size_t triangles;
  } cases[] = {
      // An L, a fan from its inner corner.
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, Rings({{0, 1, 2, 3, 4, 5}}), 6, 4},
      // A U with points on its long sides, where other colours meet it.
      {"U",
       {{0, 0}, {1, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 2}},
       Rings({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
       14,
       8},
      // A square with a hole.
      {"hole",
       {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {1, 1}, {1, 2}, {2, 2}, {2, 1}},
       Rings({{0, 1, 2, 3}, {4, 5, 6, 7}}),
       16,
       8},
      // Two holes that touch at a corner, inside a square: the shared point is one vertex, passed by both rings.
      {"touching holes",
       {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {2, 3}, {3, 3}, {3, 2}},
       Rings({{0, 1, 2, 3}, {4, 5, 6, 7}, {6, 8, 9, 10}}),
       28,
       12},
  };
  LatticeTriangulator triangulator;
  for (const auto& [shape, points, corners, doubleArea, triangles] : cases) {
    const std::span<const int> cut = triangulator.Cut(points, corners);
    EXPECT_EQ(cut.size(), 3 * triangles) << shape;
    EXPECT_EQ(DoubleArea(points, cut), doubleArea) << shape;
  }
}

TEST(LatticeTriangulator, NamesOnlyItsOwnVerticesWhenRingsCross) {
  RandomSource random(5);
  LatticeTriangulator triangulator;
  for (int round = 0; round < 2000; ++round) {
    // Closed rings whose sides run along the axes, but anywhere: they cross themselves and each other.
    std::vector<Vec2i> points;
    std::vector<Corner> corners;
    for (int ring = random.Range(1, 4); ring > 0; --ring) {
      const int first = static_cast<int>(corners.size());
      Vec2i at(random.Range(0, 8), random.Range(0, 8));
      for (int side = random.Range(2, 6); side > 0; --side) {
        points.push_back(at);
        corners.push_back({static_cast<int>(points.size()) - 1, static_cast<int>(corners.size()) + 1});
        at = points.back() + Vec2i(random.Range(1, 5), 0);
        points.push_back(at);
        corners.push_back({static_cast<int>(points.size()) - 1, static_cast<int>(corners.size()) + 1});
        at.y = random.Range(0, 8);
      }
      points.push_back({points[corners[first].vertex].x, at.y});
      corners.push_back({static_cast<int>(points.size()) - 1, first});
    }
    for (const int vertex : triangulator.Cut(points, corners)) ASSERT_LT(vertex, std::ssize(points)) << round;
  }
}

}  // namespace
}  // namespace vorn
