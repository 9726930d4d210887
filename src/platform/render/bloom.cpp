#include "platform/render/bloom.h"

namespace vorn {
namespace {

/// The halo is worked out at this height whatever the picture's, so that it keeps its size and its low cost.
constexpr float kBrightHeight = 180;

}  // namespace

void Bloom::Paint(gpu::Target& scene, const Rect& pixels, float strength) {
  const Vec2 size{std::min(pixels.width / std::max(pixels.height, 1.0f), 4.0f) * kBrightHeight, kBrightHeight};
  const auto pass = [](gpu::Program& program, gpu::Target& from, Vec2 step, Vec4 region = {0, 0, 1, 1}) {
    program.Use();
    program.Set("uRegion", region);
    program.Set("uStep", step);
    from.BindAsTexture(0);
    gpu::DrawCover();
  };
  const auto into = [](gpu::Target& target, Vec2 targetSize) {
    target.Configure(gpu::Target::Kind::Color, targetSize);
    target.Bind();
    gpu::Apply({});
  };

  const Vec2 sceneSize = scene.Size();
  into(bright, size);
  pass(pick, scene, 0.25f / size * pixels.Size() / sceneSize, {pixels.Min() / sceneSize, pixels.Size() / sceneSize});
  into(across, size / 2.0f);
  pass(blur, bright, {2 / size.x, 0});
  into(halo, size / 2.0f);
  pass(blur, across, {0, 2 / size.y});

  scene.Bind();
  gpu::SetViewport(pixels);
  gpu::Apply({.blending = gpu::Blending::Premultiplied});
  add.Use();
  add.Set("uStrength", strength);
  pass(add, halo, {});
}

}  // namespace vorn
