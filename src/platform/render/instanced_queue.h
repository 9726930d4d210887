#pragma once

#include <vector>

#include "platform/render/instanced.h"

namespace vorn {

/// The calls of Instanced::Draw that wait for the next frame, for the platform's own drawing.
struct InstancedQueue {
  struct Call {
    MeshPtr mesh;
    size_t subMesh = 0;
    MaterialPtr material;
    /// Into `matrices`.
    size_t first = 0, count = 0;
    /// Round all its copies, in the world.
    Bounds bounds;
  };

  static InstancedQueue& Get();
  /// At the end of a frame's drawing, whether or not the screen is open.
  void Forget();
  std::span<const Mat4> MatricesOf(const Call& call) const {
    return std::span(matrices).subspan(call.first, call.count);
  }

  std::vector<Call> calls;
  std::vector<Mat4> matrices;
};

}  // namespace vorn
