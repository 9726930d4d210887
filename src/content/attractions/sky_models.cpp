#include "content/attractions/sky_models.h"

#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "platform/math/random.h"

namespace vorn {

MeshPtr CloudLayerMesh() {
  constexpr int kClouds = 5;
  constexpr Vec2 kDayTexel{0.25f, 0.5f};
  RandomSource random(11);
  Model model;
  model.footShade = 0.93f;
  model.Around(kClouds, [&](int) {
    // All within the shorter far clip.
    const Vec3 place{random.Range(-9.0f, 9.0f), random.Range(26.0f, 29.0f), random.Range(18.0f, 30.0f)};
    model.At(place, kUp * random.Range(-40.0f, 40.0f), Vec3(random.Range(0.7f, 1.1f)), [&] {
      model.SoftBox({}, {7, 1.3f, 3}, 0.5f, kWhite).SoftBox({-0.8f, 0.2f, 0}, {3.2f, 2.4f, 3.6f}, 0.8f, kWhite);
      model.SoftBox({1.6f, 0.1f, -0.2f}, {2.4f, 1.8f, 3.2f}, 0.6f, kWhite);
    });
  });
  model.Data().uvs.assign(model.Data().positions.size(), kDayTexel);
  return model.Finish();
}

Image CloudColors() {
  Image colors(2, 1, kWhite);
  colors.At(1, 0) = Color::Hex(0x3D4A82);
  return colors;
}

Image GlowFalloff() {
  constexpr int kSize = 64;
  Image glow(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float distance = glm::length(Vec2(x, y) * (2.0f / (kSize - 1)) - 1.0f);
      glow.At(x, y) = (palette::kWindowGlow * Color{1, 0.9f, 0.6f}).Shaded(SmoothStep(1 - distance));
    }
  }
  return glow;
}

MeshPtr LightPoolMesh(float radius) {
  MeshData pool;
  pool.Append(MeshData::Quad(), Compose({}, Euler(90, 0, 0), Vec3(2 * radius)));
  return Mesh::Make(std::move(pool));
}

MeshPtr BeaconBeamMesh() {
  constexpr float kLength = 16, kEndRadius = 1.3f;
  Model model;
  model.undersides = false;
  model.Around(2, [&](int) { model.At({}, {90, 0, 0}, [&] { model.Cone({}, 0.15f, kEndRadius, kLength, kWhite); }); });
  for (const Vec3& position : model.Data().positions) {
    model.Data().uvs.emplace_back(0.5f + 0.5f * position.z / kLength, 0.5f);
  }
  return model.Finish();
}

}  // namespace vorn
