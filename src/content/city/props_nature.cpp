#include "content/city/ornaments.h"
#include "content/city/props.h"

namespace vorn {
namespace {

using namespace palette;

/// Keeps blossom pink under the moon.
constexpr Color kBlossomGlow = Color::Hex(0x5C2A38);

void Trunk(SceneryKit& kit, float height) {
  kit.minor = true;
  kit.body.Cone({}, 0.1f, 0.06f, height, kBark, 3);
  kit.Obstacle({}, {0.14f, height, 0.14f});
}

/// One ball for the distance, and smaller ones round it for near by.
void Crown(SceneryKit& kit, Vec3 center, Vec3 radii, Paint paint, int puffs) {
  kit.body.footShade = kit.fine.footShade = 0.8f;
  kit.body.Ball(center, radii, paint, 6);
  kit.fine.Around(puffs, [&](int i) {
    const Vec3 at = center + Vec3(0.1f, i % 2 ? 0.28f : -0.3f, 0.72f) * radii;
    kit.fine.Ball(at, radii * 0.55f, {paint.color.Shaded(i % 2 ? 1.06f : 0.97f), paint.glow}, 6);
  });
}

void Tree(SceneryKit& kit, int variant) {
  constexpr Color kCrowns[] = {kLeaf, Color::Hex(0x7CC957), Color::Hex(0x4BAE6A), Color::Hex(0xF6CE4B)};
  Trunk(kit, 1.15f);
  Crown(kit, kUp * 1.5f, {0.55f, 0.46f + variant % 2 * 0.08f, 0.55f}, kCrowns[variant], 1);
}

void CherryTree(SceneryKit& kit, int variant) {
  const Color color = variant ? Color::Hex(0xFFD6E4) : kBlossom;
  Trunk(kit, 1.2f);
  kit.Mirrored([&] { kit.fine.Beam(kUp * 0.75f, {0.3f, 1.25f, 0.1f}, 0.045f, kBark); });
  Crown(kit, kUp * 1.55f, {0.72f, 0.44f, 0.72f}, {color, kBlossomGlow}, 3);
  RandomSource random(variant);
  for (int petal = 0; petal < 9; ++petal) {
    const Vec3 at{random.Range(-0.9f, 0.9f), 0.014f, random.Range(-0.9f, 0.9f)};
    kit.fine.Polygon(std::array{at, at + Vec3(0.02f, 0, 0.08f), at + Vec3(0.08f, 0, 0.02f)}, kPink);
  }
}

void Pine(SceneryKit& kit, int) {
  Trunk(kit, 0.7f);
  kit.body.Cone(kUp * 0.55f, 0.68f, 0, 1.15f, kPine, 5).Cone(kUp * 1.2f, 0.48f, 0, 1.05f, kPine.Shaded(1.12f), 5);
}

void Palm(SceneryKit& kit, int) {
  constexpr Vec3 kTop{0.22f, 1.9f, 0};
  kit.minor = true;
  kit.body.Taper({}, {0.13f, 1, 0.13f}, Vec2(0.1f), kWood, {0.06f, 0})
      .Taper({0.06f, 1, 0}, {0.1f, 0.9f, 0.1f}, Vec2(0.07f), kWood, {0.16f, 0});
  kit.body.At(kTop, {}, [&] {
    kit.body.Around(7, [&](int i) {
      const Vec3 left{-0.16f, 0.14f + i % 2 * 0.1f, 0.42f}, right = left + kRight * 0.32f;
      const Color color = i % 2 ? kLeaf.Shaded(1.12f) : kLeaf;
      Sheet(kit.body, {{}, left, right}, color);
      Sheet(kit.body, {left, {0, i % 2 * 0.2f - 0.25f, 0.92f}, right}, color);
    });
  });
  kit.fine.Ball(kTop - kUp * 0.05f, {0.12f, 0.07f, 0.12f}, kBark, 5);
  kit.Obstacle({}, {0.14f, 1.5f, 0.14f});
}

void Bush(SceneryKit& kit, int variant) {
  constexpr Color kColors[] = {kLeaf, Color::Hex(0xF777B0), Color::Hex(0xFFD95A)};
  kit.fine.Ball(kUp * 0.14f, {0.28f, 0.16f, 0.28f}, kColors[variant], 6);
  kit.fine.Cone({0.26f, 0, 0.08f}, 0.22f, 0.12f, 0.18f, kPine.Shaded(1.2f), 5);
}

void Hedge(SceneryKit& kit, int) {
  kit.small.Taper({}, {2, 0.26f, 0.3f}, {1.94f, 0.22f}, kPine.Shaded(1.2f));
  kit.Obstacle({}, {2, 0.26f, 0.3f});
}

void FlowerBed(SceneryKit& kit, int variant) {
  kit.small.Box({}, {2.2f, 0.05f, 0.8f}, kSnow);
  kit.fine.Box(kUp * 0.05f, {2.08f, 0.02f, 0.68f}, kLeaf);
  for (int i = 0; i < 33; ++i) {
    const Vec3 at{i / 3 * 0.185f - 0.96f + i % 3 % 2 * 0.08f, 0.05f, i % 3 * 0.22f - 0.22f};
    kit.fine.At(at, kUp * (i * 25.0f), Vec3(1.3f),
                [&] { Flower(kit.fine, {}, Cycle(kFlowerColors, variant * 2 + i % 3)); });
  }
}

/// Of radius 12 and 5 high, with room for a tower on top. For beyond the zone's walls: nobody can walk on it.
void Hill(SceneryKit& kit, int variant) {
  constexpr float kRadii[] = {12, 8.5f, 4.6f, 1.8f}, kHeights[] = {-0.3f, 2, 4.2f, 5};
  RandomSource random(variant);
  kit.trim.groundLevel = 100;
  kit.trim.footShade = 0.94f;
  for (int band = 0; band < 3; ++band) {
    const Color color = Lerp(kLeaf, kGrass, band * 0.3f);
    kit.trim.Cone(kUp * kHeights[band], kRadii[band], kRadii[band + 1], kHeights[band + 1] - kHeights[band], color, 9);
    for (int tree = 0; tree < (variant ? 22 : 7) - band * 2; ++tree) {
      const float t = random.Value();
      const Vec3 out = Euler(0, random.Range(0.0f, 360.0f), 0) * kForward * Lerp(kRadii[band], kRadii[band + 1], t);
      const Vec3 at = out * 0.96f + kUp * Lerp(kHeights[band], kHeights[band + 1], t);
      if (variant && tree % 2) {
        kit.trim.Ball(at + kUp * 0.35f, {0.8f, 0.45f, 0.8f}, tree % 4 == 1 ? Paint(kBlossom, kBlossomGlow) : kLeaf, 6);
      } else {
        kit.trim.Cone(at - kUp * 0.2f, 0.6f, 0, 1.4f, kPine, 4);
      }
    }
  }
}

void Mountain(SceneryKit& kit, int) {
  constexpr Color kFarGreen = Color::Hex(0x62B084);
  kit.trim.Cone({}, 22, 9, 8, kFarGreen, 7).Cone(kUp * 8.0f, 9, 1, 6, kFarGreen.Shaded(1.15f), 7);
  kit.trim.Cone({13, 0, 5}, 15, 1.5f, 9, kFarGreen, 6);
}

/// The ground beyond the zone, out to past the far clip and far enough that a picture of the whole zone from above
/// shows no end to it: a strip that runs north from an edge tile's side, or the square north-east of a corner. It is
/// cut up because fog is worked out at the corners of a face.
void Beyond(SceneryKit& kit, int variant) {
  constexpr int kPieces = 9;
  constexpr float kPiece = 22;
  const bool wet = variant % 2, corner = variant / 2;
  for (int i = 0; i < (corner ? kPieces * kPieces : kPieces); ++i) {
    const Vec3 center{corner ? (i / kPieces + 0.5f) * kPiece : 0, wet ? kWaterLevel : 0, (i % kPieces + 0.5f) * kPiece};
    (wet ? kit.water : kit.trim).Patch(center, {corner ? kPiece : 5, kPiece}, wet ? kWater : kGrass);
  }
}

/// Closes the step between land and water beyond the zone. It runs north.
void FarBank(SceneryKit& kit, int) {
  for (int i = 0; i < 5; ++i) kit.trim.Box({0, kWaterBed, 11 + i * 22.0f}, {0.5f, 0.02f - kWaterBed, 22}, kStone);
}

}  // namespace

std::span<const PropFamily> NatureProps() {
  static constexpr PropFamily kFamilies[] = {
      {"tree", Tree, 4},
      {"cherry", CherryTree, 2},
      {"pine", Pine},
      {"palm", Palm},
      {"bush", Bush, 3},
      {"hedge", Hedge},
      {"flower-bed", FlowerBed, 2},
      {"hill", Hill, 2},
      {"mountain", Mountain},
      {"beyond", Beyond, 4},
      {"far-bank", FarBank},
  };
  return kFamilies;
}

}  // namespace vorn
