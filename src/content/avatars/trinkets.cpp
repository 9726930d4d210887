/*
 * Builds two small coloured meshes in code: a solid heart from a mirrored turned shape, and a flat
 * dark disc that fades out towards its rim.
 */
#include "content/avatars/looks.h"
#include "content/modelling/model.h"
#include "content/modelling/palette.h"

namespace vorn {

MeshPtr HeartMesh() {
  Model heart;
  heart.footShade = 1;
  heart.Mirrored([&] {
    // One lobe, tilted by 21 degrees about the low tip at y = -0.42. The mirrored one leans the
    // other way, so they meet there and part at the top.
    heart.At({0, -0.42f, 0}, {0, 0, -21}, [&] {
      heart.Turned(
          {},
          {{0, {}}, {0.3f, {0.18f, 0.13f}}, {0.6f, {0.27f, 0.18f}}, {0.78f, {0.22f, 0.15f}}, {0.88f, {0.09f, 0.06f}}},
          {Color::Hex(0xFF4F87), palette::kPink.Shaded(0.6f)});
    });
  });
  return heart.Finish();
}

MeshPtr BlobMesh() {
  constexpr int kSides = 12;
  /// Radius and darkness.
  constexpr Vec2 kRings[] = {{0, 0.42f}, {0.3f, 0.34f}, {0.56f, 0}};
  MeshData blob;
  for (const Vec2& ring : kRings) {
    const auto first = static_cast<uint32_t>(blob.positions.size());
    for (uint32_t i = 0; i < kSides; ++i) {
      blob.positions.push_back(AngleAxis(360.0f * static_cast<float>(i) / kSides, kUp) * kForward * ring.x);
      blob.colors.emplace_back(palette::kNight.WithAlpha(ring.y));
      const uint32_t outer = first + i, next = first + (i + 1) % kSides;
      // The first ring has none inside it to join. For the second, i = 11 gives outer 23 and next
      // 12, which closes the circle.
      if (first > 0)
        blob.indices.insert(blob.indices.end(), {outer - kSides, outer, next, outer - kSides, next, next - kSides});
    }
  }
  return Mesh::Make(std::move(blob));
}

}  // namespace vorn
