#pragma once

#include "platform/render/gpu.h"
#include "platform/render/view.h"

namespace vorn {

/// Tiles without a seam. Red is the thickness of cloud; green and blue are the slopes of small waves.
Texture& NoiseTexture();

/// Sets the uniforms of air.glsl.
void SetAir(gpu::Program& program, const View& view, const Lighting& lighting);

/// Fills the pixels that nothing opaque has covered.
class SkyPainter {
 public:
  void Paint(const View& view, const Lighting& lighting);

 private:
  gpu::Program day{"sky"};
  gpu::Program night{"sky", {"STARS"}};
};

}  // namespace vorn
