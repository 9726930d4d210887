/*
 * Paints a building's mesh on the CPU. It turns the vertices into the camera's view, fits them to
 * a square, draws the triangles that face the viewer with simple sunlight, and shrinks the result
 * to half its size.
 */
#include "content/buildings/thumbnail.h"

#include "content/modelling/software_painter.h"

namespace vorn {
namespace {

constexpr int kSide = 128;
/// Drawn at twice the size and then halved, for smooth edges.
constexpr int kDrawnSide = 2 * kSide;
constexpr float kFill = 0.86f;
constexpr Color kBackdrop = Color::Hex(0xCFE9FF);
constexpr Vec3 kToSun{-0.3f, 0.75f, -0.59f};

}  // namespace

Image PaintThumbnail(const OptimizedVoxelData& building) {
  // The inverse of the camera's turn, which brings the building into view space.
  const Quat toView = glm::conjugate(Euler(22, -32, 0));
  std::vector<Vec3> points;
  Bounds bounds;
  for (const auto& vertex : building.vertices)
    bounds.Include(points.emplace_back(toView * Vec3(vertex.x, vertex.y, vertex.z)));
  // The 1 avoids dividing by zero when the mesh has no extent. A view 100 units across gets 0.86 *
  // 256 / 100 = 2.2 pixels a unit.
  const float scale = kFill * kDrawnSide / std::max({bounds.Size().x, bounds.Size().y, 1.0f});
  for (Vec3& point : points) point = (point - bounds.Center()) * scale + kDrawnSide / 2.0f;

  Image drawn(kDrawnSide, kDrawnSide, kBackdrop);
  SoftwarePainter painter(drawn);
  for (size_t i = 0; i + 2 < building.indices.size(); i += 3) {
    const Vec3 a = points[building.indices[i]], b = points[building.indices[i + 1]],
               c = points[building.indices[i + 2]];
    if (SoftwarePainter::ShowsBack(a, b, c)) continue;
    // Normals come from turned points, so the sun is fixed to the camera. Shading runs from 0.74
    // to 1.04.
    const float sun = std::max(glm::dot(Normalized(glm::cross(b - a, c - a)), kToSun), 0.0f);
    painter.Triangle(
        a, b, c, building.palette[building.vertices[building.indices[i]].colour].ToColor().Shaded(0.74f + 0.3f * sun));
  }

  Image thumbnail(kSide, kSide, kBackdrop, PixelFormat::Rgb);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) thumbnail.At(x, y) = drawn.SampleBilinear((x + 0.5f) / kSide, (y + 0.5f) / kSide);
  }
  return thumbnail;
}

}  // namespace vorn
