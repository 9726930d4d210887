/*
 * Fills triangles on the CPU: signed areas give a pixel's weights, the weights give its depth, and
 * the depth buffer decides whether it is written. The buffer starts at the largest float and lasts
 * as long as the painter, so solids that may hide each other have to go through the same one. They
 * may come in any order, though at equal depth the earlier stays.
 */
#include "content/modelling/software_painter.h"

#include <algorithm>
#include <limits>

namespace vorn {
namespace {

/// Twice the area of a triangle on the picture; negative when it runs clockwise.
float Area(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

SoftwarePainter::SoftwarePainter(Image& target)
    : target(target),
      depths(static_cast<size_t>(target.Width()) * target.Height(), std::numeric_limits<float>::max()) {}

// Anticlockwise on the picture is a back, and so is a triangle seen exactly edge-on, whose area is
// 0.
bool SoftwarePainter::ShowsBack(Vec3 a, Vec3 b, Vec3 c) { return Area(a, b, c) >= 0; }

void SoftwarePainter::Triangle(Vec3 a, Vec3 b, Vec3 c, Color32 color) {
  const float area = Area(a, b, c);
  // The weights below are divided by the area, so an edge-on triangle or one with a NaN corner has
  // to stop here.
  if (area == 0 || !std::isfinite(area)) return;
  const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
  const int width = target.Width(), height = target.Height();
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x))),
            y0 = std::max(0, static_cast<int>(std::floor(low.y)));
  const int x1 = std::min(width - 1, static_cast<int>(std::ceil(high.x)));
  const int y1 = std::min(height - 1, static_cast<int>(std::ceil(high.y)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vec2 pixel = Vec2(x, y) + 0.5f;
      // The area keeps its sign, so inside the triangle the weights are positive for either
      // winding.
      const Vec3 weights = Vec3(Area(pixel, b, c), Area(a, pixel, c), Area(a, b, pixel)) / area;
      // The slack lets both neighbours claim a pixel on their shared edge, so that rounding leaves
      // no hole.
      if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) continue;
      float& nearest = depths[static_cast<size_t>(y) * width + x];
      const float depth = glm::dot(weights, Vec3(a.z, b.z, c.z));
      if (depth >= nearest) continue;
      nearest = depth;
      target.At(x, y) = color;
    }
  }
}

}  // namespace vorn
