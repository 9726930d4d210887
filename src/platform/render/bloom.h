#pragma once

#include "platform/render/gpu_target.h"

namespace vorn {

/// A halo round the brightest parts of a picture, which at night are the ones that glow.
class Bloom {
 public:
  static constexpr int kDrawCalls = 4;

  /// Leaves `scene` bound, with `pixels` as the viewport.
  void Paint(gpu::Target& scene, const Rect& pixels, float strength);

 private:
  gpu::Program pick{"bloom", {"PICK"}}, blur{"bloom", {"BLUR"}}, add{"bloom"};
  gpu::Target bright, across, halo;
};

}  // namespace vorn
