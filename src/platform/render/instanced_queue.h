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
    /// The first of its numbers in `columns`, and how many matrices.
    size_t first = 0, count = 0;
    /// Round all its copies, in the world.
    Bounds bounds;
    /// Its copies mirror, so their triangles face the other way round.
    bool mirrored = false;
  };

  static InstancedQueue& Get();
  /// At the start of a frame's drawing: the calls that the last frame drew are gone, unless new ones came.
  void StartFrame();
  /// At the end of a frame's drawing, whether or not the screen is open. Pictures taken before the next frame still
  /// show what it drew.
  void EndFrame() { drawn = true; }
  void Forget();
  /// Sixteen numbers a matrix, column after column.
  std::span<const float> ColumnsOf(const Call& call) const {
    return std::span(columns).subspan(call.first, 16 * call.count);
  }

  std::vector<Call> calls;
  /// The matrices of every call, as plain numbers, so that they are copied as one block.
  std::vector<float> columns;
  /// The calls have been drawn by a frame, and the next call starts a new list.
  bool drawn = false;
};

}  // namespace vorn
