#pragma once

#include "platform/render/gpu_target.h"
#include "platform/render/scene_draws.h"

namespace vorn {

/// Sends a view's draws to the GPU. Each kind of surface has a shader compiled for just what it needs, because on a
/// software renderer a branch that is not taken costs as much as one that is.
class SurfacePainter {
 public:
  /// Leaves one of its own targets bound.
  void PaintShadowMaps(const Lighting& lighting, const SceneDraws& list);
  void Paint(const View& view, const Lighting& lighting, std::span<const Draw> draws);
  void PaintOutlines(const View& view, const SceneDraws& list);

 private:
  gpu::Program& Variant(unsigned features);
  void SetView(gpu::Program& program, unsigned features, const View& view, const Lighting& lighting);

  std::map<unsigned, gpu::Program> variants;
  /// Each for vertices in place, posed ones and instanced ones.
  std::array<gpu::Program, 3> depthPrograms{gpu::Program{"shape", {"DEPTH_ONLY"}},
                                            gpu::Program{"shape", {"DEPTH_ONLY", "POSED"}},
                                            gpu::Program{"shape", {"DEPTH_ONLY", "INSTANCED"}}};
  std::array<gpu::Program, 3> outlinePrograms{gpu::Program{"shape"}, gpu::Program{"shape", {"POSED"}},
                                              gpu::Program{"shape", {"INSTANCED"}}};
  /// The sun's two maps lie side by side.
  gpu::Target sunMaps, lampMap;
  /// Views painted in a row without the sun's or a lamp's shadows; after a second or so of them (one picture taken
  /// with shadows, or shadows turned off) the maps' memory goes back to the driver, and so do the programs that paint
  /// and read them.
  int viewsWithoutSun = 0, viewsWithoutLamp = 0;
};

}  // namespace vorn
