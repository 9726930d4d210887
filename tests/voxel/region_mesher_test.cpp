#include "voxel/region_mesher.h"

#define CGAL_NDEBUG
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Simple_cartesian.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <gtest/gtest.h>

#include "platform/math/random.h"

namespace vorn {
namespace {

/// The referee: a constrained Delaunay triangulation of the same rings, whose inside is found by walking in from the
/// outside and changing sides at every ring.
class Referee {
 public:
  struct Result {
    int64_t doubleArea = 0;
    size_t triangles = 0;
    std::vector<std::array<Vec2i, 3>> corners;
  };

  Result Cut(std::span<const std::vector<Vec2i>> rings) {
    Triangulation triangulation;
    for (const std::vector<Vec2i>& ring : rings) {
      for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2i from = ring[i], to = ring[(i + 1) % ring.size()];
        triangulation.insert_constraint(Point(from.x, from.y), Point(to.x, to.y));
      }
    }
    Result result;
    std::vector open{triangulation.infinite_face()};
    open.front()->info().side = Side::Outside;
    while (!open.empty()) {
      const auto face = open.back();
      open.pop_back();
      const bool inside = face->info().side == Side::Inside;
      if (inside) {
        std::array<Vec2i, 3> corners;
        for (int i = 0; i < 3; ++i) corners[i] = {face->vertex(i)->point().x(), face->vertex(i)->point().y()};
        result.doubleArea += CrossOf(corners);
        result.corners.push_back(corners);
      }
      for (int i = 0; i < 3; ++i) {
        const auto neighbour = face->neighbor(i);
        if (neighbour->info().side != Side::Unknown) continue;
        neighbour->info().side = inside != face->is_constrained(i) ? Side::Inside : Side::Outside;
        open.push_back(neighbour);
      }
    }
    result.triangles = result.corners.size();
    return result;
  }

  static int64_t CrossOf(const std::array<Vec2i, 3>& t) {
    const Vec2i ab = t[1] - t[0], ac = t[2] - t[0];
    return int64_t{ab.x} * ac.y - int64_t{ab.y} * ac.x;
  }

 private:
  enum class Side : uint8_t { Unknown, Outside, Inside };
  struct FaceInfo {
    Side side = Side::Unknown;
  };
  using Kernel = CGAL::Simple_cartesian<double>;
  using Point = Kernel::Point_2;
  using Structure = CGAL::Triangulation_data_structure_2<
      CGAL::Triangulation_vertex_base_2<Kernel>,
      CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel, CGAL::Constrained_triangulation_face_base_2<Kernel>>>;
  using Triangulation =
      CGAL::Constrained_Delaunay_triangulation_2<Kernel, Structure,
                                                 CGAL::No_constraint_intersection_requiring_constructions_tag>;
};

/// A point inside a cell that no line through two points of a small lattice meets, at three thousand times the scale.
Vec2i SampleOf(Vec2i cell) { return cell * 3000 + Vec2i(1000, 3); }

bool StrictlyInside(const std::array<Vec2i, 3>& triangle, Vec2i sample) {
  for (int i = 0; i < 3; ++i) {
    if (Referee::CrossOf({triangle[i] * 3000, triangle[(i + 1) % 3] * 3000, sample}) <= 0) return false;
  }
  return true;
}

/// Slices of random cells of a few colours: their regions have holes, holes that touch each other and holes that
/// touch the outline at a corner.
TEST(RegionMesher, CutsRandomRegionsAsTheRefereeDoes) {
  RandomSource random(27);
  BorderFaceFinder finder;
  Referee referee;
  int regions = 0, withHoles = 0, touching = 0, large = 0;
  for (int round = 0; regions < 100'000; ++round) {
    const Vec3i size(random.Range(1, 13), random.Range(1, 13), 1);
    const float density = random.Range(0.5f, 0.97f), speckle = random.Range(0.0f, 0.3f);
    Bytes cells(size.x * size.y);
    for (uint8_t& cell : cells) cell = !random.Chance(density) ? 0 : random.Chance(speckle) ? 2 : 1;

    SliceOutlines outlines({size.x, size.y});
    outlines.Trace(finder.Find(cells, size)[2][0][0]);
    RegionMesher mesher;
    for (const SliceOutlines::Loop& outline : outlines.loops) {
      // A lone rectangle takes a short cut past the triangulation.
      if (outline.parent != SliceOutlines::kNone || (outline.count == 4 && outline.nextHole == SliceOutlines::kNone)) {
        continue;
      }
      ++regions;
      std::vector<std::vector<Vec2i>> rings;
      for (const SliceOutlines::Loop* loop = &outline;; loop = &outlines.loops[loop->nextHole]) {
        const auto points = outlines.PointsOf(*loop);
        rings.emplace_back(points.begin(), points.end());
        if (loop->nextHole == SliceOutlines::kNone) break;
      }
      withHoles += rings.size() > 1;
      // Past 64 corners the triangulator ranks them by a sort in place of counting.
      size_t cornerCount = 0;
      for (const auto& ring : rings) cornerCount += ring.size();
      large += cornerCount > 64;
      std::map<std::pair<int, int>, int> passes;
      for (const auto& ring : rings) {
        for (const Vec2i& point : ring) ++passes[{point.x, point.y}];
      }
      touching += std::ranges::any_of(passes, [](const auto& entry) { return entry.second > 1; });
      const Referee::Result expected = referee.Cut(rings);
      const auto [points, triangles] = mesher.Cut(outlines, outline);

      const auto where = [&] {
        std::string text = fmt::format("round {} colour {} rings:", round, outline.colour);
        for (const auto& ring : rings) {
          text += "\n ";
          for (const Vec2i& point : ring) text += fmt::format(" ({},{})", point.x, point.y);
        }
        text += "\n points:";
        for (const Vec2i& point : points) text += fmt::format(" ({},{})", point.x, point.y);
        text += "\n triangles:";
        for (size_t i = 0; i < triangles.size(); i += 3) {
          text += fmt::format(" [{} {} {}]", triangles[i], triangles[i + 1], triangles[i + 2]);
        }
        return text;
      };
      ASSERT_LE(triangles.size() / 3, expected.triangles) << where();
      std::vector<std::array<Vec2i, 3>> ours;
      int64_t doubleArea = 0;
      for (size_t i = 0; i < triangles.size(); i += 3) {
        const std::array corners{points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]};
        ASSERT_GT(Referee::CrossOf(corners), 0) << where() << "\n triangle " << i / 3;
        doubleArea += Referee::CrossOf(corners);
        ours.push_back(corners);
      }
      ASSERT_EQ(doubleArea, expected.doubleArea) << where();
      // Same area, and every cell covered once by each or by neither: the two cover the same ground.
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
          const auto covering = [&](const std::vector<std::array<Vec2i, 3>>& list) {
            return std::ranges::count_if(list, [&](const auto& t) { return StrictlyInside(t, SampleOf({x, y})); });
          };
          ASSERT_EQ(covering(ours), covering(expected.corners)) << where() << "\n cell " << x << " " << y;
        }
      }
    }
  }
  EXPECT_GT(withHoles, 15'000);
  EXPECT_GT(touching, 15'000);
  EXPECT_GT(large, 1'000);
}

/// A small random pattern repeated across a slice, so that most regions are shapes met before, with their holes,
/// touching holes and points passed twice: each must come out as it does when cut for the first time.
TEST(RegionMesher, RecallsAShapeAsItCutItFirst) {
  RandomSource random(31);
  BorderFaceFinder finder;
  RegionMesher remembering, fresh;
  int lookedUp = 0;
  for (int round = 0; round < 400; ++round) {
    const Vec2i tile(random.Range(2, 8), random.Range(2, 8));
    const int copies = random.Range(2, 4);
    const Vec3i size(tile.x * copies + copies - 1, tile.y * copies + copies - 1, 1);
    Bytes pattern(tile.x * tile.y);
    for (uint8_t& cell : pattern) cell = !random.Chance(0.8f) ? 0 : random.Chance(0.2f) ? 2 : 1;
    Bytes cells(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // A column and a row of empty cells between the copies.
        const Vec2i in(x % (tile.x + 1), y % (tile.y + 1));
        if (in.x < tile.x && in.y < tile.y) cells[x + y * size.x] = pattern[in.x + in.y * tile.x];
      }
    }
    SliceOutlines outlines({size.x, size.y});
    outlines.Trace(finder.Find(cells, size)[2][0][0]);
    for (const SliceOutlines::Loop& outline : outlines.loops) {
      if (outline.parent != SliceOutlines::kNone) continue;
      const auto [points, triangles] = remembering.Cut(outlines, outline);
      const std::vector<Vec2i> keptPoints(points.begin(), points.end());
      const std::vector<int> keptTriangles(triangles.begin(), triangles.end());
      fresh.ForgetShapes();
      const auto [expectedPoints, expectedTriangles] = fresh.Cut(outlines, outline);
      ASSERT_TRUE(std::ranges::equal(keptPoints, expectedPoints)) << "round " << round;
      ASSERT_TRUE(std::ranges::equal(keptTriangles, expectedTriangles)) << "round " << round;
      lookedUp += outline.count > 6;  // Past the short cuts for rectangles and most L shapes.
    }
  }
  EXPECT_GT(lookedUp, 2000);
}

}  // namespace
}  // namespace vorn
