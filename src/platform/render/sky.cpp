/*
 * Builds one tileable noise texture on the CPU and paints the sky with it. Clouds and waves are
 * stamped as round bumps into wrapping fields, which NoiseTexture packs into a single image on its
 * first call and then keeps. SetAir hands sky, fog, sun and clock to a program, and
 * SkyPainter::Paint calls it before adding the view's rays, the clouds and the stars.
 */
#include "platform/render/sky.h"

#include "platform/math/random.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

constexpr int kNoiseSize = 256;
/// Clouds and waves repeat after this long, so that a float can hold the clock.
constexpr double kAirPeriodSeconds = 4000;

/// A square of numbers whose edges meet.
struct Field {
  std::vector<float> values = std::vector<float>(kNoiseSize * kNoiseSize);

  // The mask wraps coordinates on either side, which works only while kNoiseSize is a power of
  // two: -1 becomes 255 and 256 becomes 0.
  float& At(int x, int y) { return values[(y & (kNoiseSize - 1)) * kNoiseSize + (x & (kNoiseSize - 1))]; }

  /// Calls `change` with each value inside a circle, and with a height that falls from 1 in its middle to 0.
  void Stamp(Vec2 center, float radius, auto change) {
    const Vec2i min = glm::floor(center - radius), max = glm::ceil(center + radius);
    for (int y = min.y; y <= max.y; ++y) {
      for (int x = min.x; x <= max.x; ++x) {
        const Vec2 offset = (Vec2(x, y) - center) / radius;
        // The fall is parabolic, so half a radius out the height is still 0.75. Corners of the
        // square come out negative and are skipped.
        if (const float height = 1 - glm::dot(offset, offset); height > 0) change(At(x, y), height);
      }
    }
  }
};

/// Heaps of round puffs. They swell as the cover grows, until they meet.
Field Clouds(RandomSource& random) {
  constexpr int kHeapsAcross = 6, kPuffs = 26;
  constexpr float kSpacing = static_cast<float>(kNoiseSize) / kHeapsAcross;
  Field field;
  for (int heap = 0; heap < kHeapsAcross * kHeapsAcross; ++heap) {
    const Vec2 center =
        (Vec2(heap % kHeapsAcross, heap / kHeapsAcross) + Vec2{random.Value(), random.Value()}) * kSpacing;
    const float thickness = random.Range(0.75f, 1.0f);
    for (int puff = 0; puff < kPuffs; ++puff) {
      const Vec2 offset = random.InsideUnitSphere();
      // Puffs shrink away from the heap's middle: the last factor is 1.35 there and 0.6 at the
      // rim.
      const float radius = kSpacing * random.Range(0.15f, 0.24f) * (1.35f - 0.75f * glm::length(offset));
      // Taking the maximum rather than a sum keeps overlapping puffs within the heap's thickness.
      field.Stamp(center + offset * kSpacing * 0.36f, radius,
                  [&](float& value, float height) { value = std::max(value, height * thickness); });
    }
  }
  return field;
}

Field Waves(RandomSource& random) {
  constexpr int kBumps = 700;
  Field field;
  for (int bump = 0; bump < kBumps; ++bump) {
    const Vec2 center = Vec2{random.Value(), random.Value()} * static_cast<float>(kNoiseSize);
    // Squaring the height flattens a bump at its rim, so the slopes taken from it have no crease
    // there.
    field.Stamp(center, random.Range(9.0f, 16.0f), [](float& value, float height) { value += height * height; });
  }
  return field;
}

}  // namespace

Texture& NoiseTexture() {
  static const TexturePtr texture = [] {
    // The fixed seed gives the same texture on every run. Both fields draw from this one
    // generator, so swapping their order changes both.
    RandomSource random(11);
    Field clouds = Clouds(random), waves = Waves(random);
    Image image(kNoiseSize, kNoiseSize);
    for (int y = 0; y < kNoiseSize; ++y) {
      for (int x = 0; x < kNoiseSize; ++x) {
        // Differences reach across the border because At wraps, which keeps the slopes seamless
        // too.
        const Vec2 slope{waves.At(x + 1, y) - waves.At(x - 1, y), waves.At(x, y + 1) - waves.At(x, y - 1)};
        // A flat spot is stored as 0.5, and differences of -0.5 and 0.5 as 0.15 and 0.85.
        image.At(x, y) = Color{clouds.At(x, y), 0.5f + slope.x * 0.7f, 0.5f + slope.y * 0.7f};
      }
    }
    return Texture::Make(std::move(image), {.repeat = true});
  }();
  return *texture;
}

void SetAir(gpu::Program& program, const View& view, const Lighting& lighting) {
  const Environment& environment = view.environment;
  program.Set("uZenith", Vec3(environment.sky.zenith.ToVec4()));
  program.Set("uHorizon", Vec3(environment.sky.horizon.ToVec4()));
  program.Set("uFogColor", Vec3((environment.fog ? environment.fogColor : environment.sky.horizon).ToVec4()));
  program.Set("uToSun", lighting.toSun);
  program.Set("uSunLight", lighting.sunLight);
  program.Set("uSeconds", static_cast<float>(std::fmod(Time::Now(), kAirPeriodSeconds)));
}

void SkyPainter::Paint(const View& view, const Lighting& lighting) {
  const Sky& sky = view.environment.sky;
  gpu::Program& program = sky.stars > 0 ? night : day;
  program.Use();
  SetAir(program, view, lighting);
  // The last element of a perspective projection is 0, and of an orthographic one 1. The latter
  // gets a fixed spread of rays, as its scale says nothing about an angle.
  const bool perspective = view.projection[3][3] == 0;
  const Vec3 lens = perspective ? Vec3(1 / view.projection[0][0], 1 / view.projection[1][1], 1) : Vec3(0.5f, 0.5f, 1);
  program.Set("uScreenToRay", Compose({}, view.rotation, lens));
  program.Set("uCloudColor", Vec3(sky.cloudColor.ToVec4()));
  program.Set("uCloudCover", sky.cloudCover);
  program.Set("uStars", sky.stars);
  program.Set("uNoise", 0);
  NoiseTexture().Bind(0);
  // The depth test keeps the sky off covered pixels, so opaque surfaces have to be painted first.
  gpu::Apply({.depthTest = true});
  gpu::DrawCover();
}

}  // namespace vorn
