#include "platform/math/triangulate.h"

#define CGAL_NDEBUG
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Simple_cartesian.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

namespace vorn {
namespace {

enum class Side : uint8_t { Unknown, Outside, Inside };
struct FaceInfo {
  Side side = Side::Unknown;
};

// Doubles hold every product of small whole numbers exactly. A filtered kernel would take its slow path all the time,
// since the points of a lattice are mostly collinear or cocircular.
using Kernel = CGAL::Simple_cartesian<double>;
using Structure = CGAL::Triangulation_data_structure_2<
    CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>,
    CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel, CGAL::Constrained_triangulation_face_base_2<Kernel>>>;
using Triangulation =
    CGAL::Constrained_Delaunay_triangulation_2<Kernel, Structure,
                                               CGAL::No_constraint_intersection_requiring_constructions_tag>;

/// Sorting points by place pays only from here on; fewer go in as they come, each next to the last.
constexpr size_t kSortedFrom = 200;

void InsertAll(Triangulation& triangulation, std::span<const Vec2i> points, std::span<const Border> borders) {
  std::vector<std::pair<Kernel::Point_2, int>> numbered;
  numbered.reserve(points.size());
  for (const Vec2i& point : points) numbered.emplace_back(Kernel::Point_2(point.x, point.y), numbered.size());
  if (points.size() >= kSortedFrom) {
    triangulation.insert(numbered.begin(), numbered.end());
  } else {
    Triangulation::Face_handle near;
    for (const auto& [point, number] : numbered) {
      const auto vertex = triangulation.insert(point, near);
      vertex->info() = number;
      near = vertex->face();
    }
  }

  std::vector<Triangulation::Vertex_handle> vertices(points.size());
  for (const auto vertex : triangulation.finite_vertex_handles()) vertices[vertex->info()] = vertex;
  for (const auto& [from, to] : borders) triangulation.insert_constraint(vertices[from], vertices[to]);
}

/// Walks in from the outside, changing sides at every border.
std::vector<int> InnerTriangles(Triangulation& triangulation) {
  std::vector<int> triangles;
  triangles.reserve(3 * triangulation.number_of_faces());
  std::vector open{triangulation.infinite_face()};
  open.front()->info().side = Side::Outside;
  while (!open.empty()) {
    const auto face = open.back();
    open.pop_back();
    const bool inside = face->info().side == Side::Inside;
    for (int i = 0; i < 3; ++i) {
      if (inside) triangles.push_back(face->vertex(i)->info());
      const auto neighbour = face->neighbor(i);
      if (neighbour->info().side != Side::Unknown) continue;
      neighbour->info().side = inside != face->is_constrained(i) ? Side::Inside : Side::Outside;
      open.push_back(neighbour);
    }
  }
  return triangles;
}

}  // namespace

std::vector<int> Triangulate(std::span<const Vec2i> points, std::span<const Border> borders) {
  Triangulation triangulation;
  try {
    InsertAll(triangulation, points, borders);
  } catch (const Triangulation::Intersection_of_constraints_exception&) {
    return {};
  }
  return triangulation.dimension() == 2 ? InnerTriangles(triangulation) : std::vector<int>();
}

}  // namespace vorn
