/*
 * Makes meshes for the sky and the small images that colour them. The two meet in the texture
 * coordinates, which are set once the last solid has been added, because each vertex needs exactly
 * one.
 */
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
  model.footShade = 1;
  model.Around(kClouds, [&](int) {
    // All within the shorter far clip.
    const Vec3 place{random.Range(-9.0f, 9.0f), random.Range(26.0f, 29.0f), random.Range(18.0f, 30.0f)};
    model.At(place, kUp * random.Range(-40.0f, 40.0f), Vec3(random.Range(0.7f, 1.1f)), [&] {
      model.SoftBox({}, {7, 1.3f, 3}, 0.5f, kWhite).SoftBox({-0.8f, 0.2f, 0}, {3.2f, 2.4f, 3.6f}, 0.8f, kWhite);
      model.SoftBox({1.6f, 0.1f, -0.2f}, {2.4f, 1.8f, 3.2f}, 0.6f, kWhite);
    });
  });
  // Blue undersides, like those of the sky's own clouds.
  for (size_t i = 0; i < model.Data().colors.size(); ++i) {
    // A normal that points straight down has y = -1 and gets the full pale blue; a level one has 0
    // and stays white.
    model.Data().colors[i] = Lerp(kWhite, Color::Hex(0xE2F0FF), -model.Data().normals[i].y);
  }
  // The middle of the left one of two texels; night's would be at 0.75.
  model.Data().uvs.assign(model.Data().positions.size(), kDayTexel);
  return model.Finish();
}

Image CloudColors() {
  Image colors(2, 1, kWhite);
  colors.At(1, 0) = Color::Hex(0x3D4A82);
  return colors;
}

Image BeamFalloff() {
  constexpr int kLength = 64;
  Image glow(kLength, 1);
  for (int x = 0; x < kLength; ++x) glow.At(x, 0) = palette::kWindowGlow.Shaded(SmoothStep(1 - x / (kLength - 1.0f)));
  return glow;
}

MeshPtr BeaconBeamMesh() {
  constexpr float kLength = 16, kEndRadius = 1.3f;
  Model model;
  model.undersides = false;
  model.Around(2, [&](int) { model.At({}, {90, 0, 0}, [&] { model.Cone({}, 0.15f, kEndRadius, kLength, kWhite); }); });
  for (const Vec3& position : model.Data().positions) {
    // One beam runs towards -z, so the distance is taken without its sign: 0 at the lamp, 1 at z =
    // 16 or -16.
    model.Data().uvs.emplace_back(std::abs(position.z) / kLength, 0.5f);
  }
  return model.Finish();
}

}  // namespace vorn
