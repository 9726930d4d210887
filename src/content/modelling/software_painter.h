#pragma once

#include <vector>

#include "platform/image/image.h"
#include "platform/math/shapes.h"

namespace vorn {

/// Fills triangles into a picture with a depth test, without GL, which a server lacks.
class SoftwarePainter {
 public:
  /// Paints over `target`, which outlives the painter.
  explicit SoftwarePainter(Image& target);

  /// Corners in pixels, x to the right and y up as the picture's rows run; z is a depth, smaller nearer. Parts
  /// outside the picture are left out.
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Color32 color);
  /// Whether a triangle of a mesh whose faces run clockwise, as the voxel meshes' do, shows its back.
  static bool ShowsBack(Vec3 a, Vec3 b, Vec3 c);

 private:
  Image& target;
  std::vector<float> depths;
};

}  // namespace vorn
