/*
 * Each frame looks on its own object for a CarPath and a BusPath and turns whichever it finds into
 * debug lines. Nothing is kept between frames, so a node that was moved shows in its new place on
 * the next one. Cubes, rings and links all end as single segments given to DebugLines::Add, and
 * the paths themselves are only read.
 */
#include "living/traffic/path_view.h"

#include "living/traffic/car_path.h"
#include "living/traffic/car_route.h"
#include "living/traffic/looped_cars.h"
#include "platform/math/color.h"
#include "platform/render/debug_lines.h"

namespace vorn {
namespace {

constexpr float kNodeEdge = 0.5f, kCurveEdge = 0.1f, kEndEdge = 0.15f, kBusNodeRadius = 0.5f;
constexpr int kCurveSamples = 50;
constexpr int kRingSegments = 16;
constexpr Color kPlain = Color::Hex(0xE04848), kStop = Color::Hex(0xF2C230), kCurve = Color::Hex(0x3F7FE0);

// The three low bits of i pick the sign on x, y and z, and an edge joins two corners that differ
// in one bit. Drawing only from the corner whose bit is clear gives each of the 12 edges once:
// corner 0 goes to 1, 2 and 4, corner 7 to none.
void Cube(Vec3 centre, float edge, Color color) {
  const float h = edge / 2;
  const auto corner = [&](int i) { return centre + Vec3(i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h); };
  for (int i = 0; i < 8; ++i) {
    for (const int bit : {1, 2, 4}) {
      if (!(i & bit)) DebugLines::Add(corner(i), corner(i | bit), color);
    }
  }
}

void Ring(Vec3 centre, float radius, Color color) {
  for (int i = 0; i < kRingSegments; ++i) {
    const auto at = [&](int step) {
      const float angle = 2 * kPi * static_cast<float>(step) / kRingSegments;
      return centre + radius * Vec3(std::cos(angle), 0, std::sin(angle));
    };
    DebugLines::Add(at(i), at(i + 1), color);
  }
}

void DrawCarPath(const CarPath& path) {
  for (int i = 0; i < static_cast<int>(path.Nodes.size()); ++i) {
    const NodeScript* node = path.NodeAt(i);
    if (!node) continue;
    const Vec3 here = node->object.Position();
    // A node marked as both curve and stop shows as a curve.
    const Color color = node->CurvePoint ? kCurve : node->StopPoint ? kStop : kPlain;
    Cube(here, kNodeEdge, color);
    if (node->BefNode) DebugLines::Add(node->BefNode->Position(), here, color);
    if (!node->CurvePoint) continue;
    std::vector<Vec3> curve;
    car_route::AppendCurve(node->CurveStartPoint, here, node->CurveEndPoint, kCurveSamples, curve);
    for (const Vec3& point : curve) Cube(point, kCurveEdge, kCurve);
    for (const Vec3& end : {node->CurveStartPoint, node->CurveEndPoint}) {
      Cube(end, kEndEdge, kCurve);
      DebugLines::Add(here, end, kCurve);
    }
  }
  if (path.Repeat && path.Nodes.size() > 1 && path.Nodes.front() && path.Nodes.back()) {
    DebugLines::Add(path.Nodes.back()->Position(), path.Nodes.front()->Position(), kPlain);
  }
}

void DrawBusPath(const BusPath& path) {
  for (size_t i = 0; i < path.nodes.size(); ++i) {
    if (!path.nodes[i]) continue;
    const Vec3 here = path.nodes[i]->Position();
    Ring(here, kBusNodeRadius, kPlain);
    // The remainder closes the loop: of four nodes, node 3 links to node 0.
    if (const Object* next = path.nodes[(i + 1) % path.nodes.size()]) DebugLines::Add(here, next->Position(), kPlain);
  }
}

}  // namespace

void PathView::OnFrame() {
  if (const CarPath* path = object.As<CarPath>()) DrawCarPath(*path);
  if (const BusPath* path = object.As<BusPath>()) DrawBusPath(*path);
}

}  // namespace vorn
