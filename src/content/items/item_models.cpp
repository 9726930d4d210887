/*
 * Models small props by overlapping simple solids on a fresh Model, whose mesh each public
 * function returns. Solids are sunk into each other instead of being joined, and flat details lie
 * a hair in front of the surface they mark. The flask comes from one shared helper that draws in
 * whatever frame its caller has set, which lets the crate hold scaled copies of it.
 */
#include "content/items/item_models.h"

#include <array>

#include "content/modelling/model.h"
#include "content/modelling/palette.h"

namespace vorn {

using namespace palette;

namespace {

constexpr int kSmooth = 12;

// The contours run from foot to lip. The colour given at 0.56 takes over from there up, so the
// brew fills the belly and glass makes the neck, with a sharp line between them.
void AddPotion(Model& model, Color brew) {
  const Color glass = kSnow.Shaded(0.95f);
  model.Turned({},
               {{.y = 0, .radii = Vec2(0.3f)},
                {.y = 0.06f, .radii = Vec2(0.42f)},
                {.y = 0.34f, .radii = Vec2(0.47f)},
                {.y = 0.56f, .radii = Vec2(0.4f), .color = glass},
                {.y = 0.72f, .radii = Vec2(0.15f)},
                {.y = 0.94f, .radii = Vec2(0.13f)},
                {.y = 0.98f, .radii = Vec2(0.16f)}},
               brew, kSmooth);
  model.Cylinder({0, 0.9f, 0}, 0.11f, 0.2f, kWood, kSmooth);
  // The label, and the brew's shine on it.
  model.Oval({0, 0.3f, -0.47f}, {0.17f, 0.14f}, kCream, kSmooth);
  model.Oval({-0.22f, 0.42f, -0.41f}, {0.05f, 0.08f}, kSnow);
}

}  // namespace

MeshPtr ItemModel::Donut(Color icing) {
  constexpr int kLumps = 16;
  constexpr float kRing = 0.5f;
  Model model;
  // Neighbours are about 0.2 apart and each is over 0.5 wide, so the lumps merge into one ring.
  model.Around(kLumps, [&](int) { model.Orb({kRing, 0.25f, 0}, {0.27f, 0.25f, 0.27f}, kWood.Shaded(1.2f), kSmooth); });
  model.Around(kLumps, [&](int) { model.Orb({kRing, 0.33f, 0}, {0.25f, 0.17f, 0.26f}, icing, kSmooth); });
  // Sprinkles lie on the icing, each its own way.
  struct Sprinkle {
    // Degrees round the ring, distance from its centre, and the sprinkle's own spin in degrees.
    float turn, reach, yaw;
    Color color;
  };
  constexpr std::array<Sprinkle, 12> kSprinkles = {{{10, 0.45f, 30, kSnow},
                                                    {40, 0.58f, 100, kYellow},
                                                    {75, 0.5f, 10, kMint},
                                                    {105, 0.42f, 70, kSnow},
                                                    {140, 0.6f, 140, kBlue},
                                                    {170, 0.5f, 45, kYellow},
                                                    {205, 0.44f, 120, kMint},
                                                    {235, 0.57f, 15, kSnow},
                                                    {265, 0.47f, 80, kBlue},
                                                    {295, 0.6f, 160, kYellow},
                                                    {320, 0.43f, 35, kMint},
                                                    {345, 0.55f, 95, kSnow}}};
  for (const Sprinkle& sprinkle : kSprinkles) {
    model.At({}, kUp * sprinkle.turn, [&] {
      // The outer turn picks the place, and this one spins the sprinkle where it lies. Its foot at
      // 0.48 is sunk in the icing, whose crest is near 0.494.
      model.At({sprinkle.reach, 0.48f, 0}, kUp * sprinkle.yaw,
               [&] { model.Box({}, {0.12f, 0.035f, 0.035f}, sprinkle.color); });
    });
  }
  return model.Finish();
}

MeshPtr ItemModel::IceCream(Color scoop) {
  Model model;
  model.Cone({}, 0.03f, 0.3f, 0.85f, kWood.Shaded(1.15f), kSmooth);
  // The scoop, with a rim that sits on the cone.
  model.Orb({0, 0.88f, 0}, {0.37f, 0.1f, 0.37f}, scoop.Shaded(0.92f), kSmooth);
  model.Orb({0, 1.07f, 0}, {0.35f, 0.3f, 0.35f}, scoop, kSmooth);
  model.Orb({-0.12f, 1.22f, -0.2f}, {0.06f, 0.05f, 0.04f}, kSnow);
  return model.Finish();
}

MeshPtr ItemModel::Potion(Color brew) {
  Model model;
  AddPotion(model, brew);
  return model.Finish();
}

MeshPtr ItemModel::PotionCrate(std::span<const Color> brews) {
  constexpr float kGap = 0.42f, kFlask = 0.4f;
  // Three brews give a width of 1.36. With none, the loop is skipped and a crate 0.1 wide remains.
  const float width = kGap * static_cast<float>(brews.size()) + 0.1f;
  Model model;
  for (size_t i = 0; i < brews.size(); ++i) {
    // Centres the row: three flasks stand at -0.42, 0 and 0.42. A flask is 0.94 wide, 0.376 after
    // scaling, so neighbours stay apart.
    const float x = (static_cast<float>(i) - static_cast<float>(brews.size() - 1) / 2) * kGap;
    model.At({x, 0.05f, 0}, {}, Vec3(kFlask), [&] { AddPotion(model, brews[i]); });
  }
  model.Box({}, {width, 0.05f, 0.5f}, kWood);
  model.Mirrored([&] { model.Box({width / 2 - 0.02f, 0, 0}, {0.04f, 0.3f, 0.5f}, kWood); });
  // The front and back slats, low enough to show the flasks.
  for (const float z : {-0.23f, 0.23f}) model.Box({0, 0.04f, z}, {width, 0.16f, 0.04f}, kWood.Shaded(0.9f));
  return model.Finish();
}

MeshPtr ItemModel::Ticket() {
  Model model;
  model.At({}, {0, 0, -6}, [&] {
    model.Box({}, {1.2f, 0.6f, 0.03f}, kOrange);
    // The stub's perforation, and a badge on the face.
    for (int dash = 0; dash < 5; ++dash) {
      model.Decal({0.3f, 0.08f + 0.11f * static_cast<float>(dash), -0.016f}, {0.025f, 0.06f}, kSnow);
    }
    model.Decal({-0.12f, 0.3f, -0.016f}, {0.62f, 0.4f}, kYellow);
    // Lies 0.001 in front of the yellow panel, which lies 0.001 in front of the ticket's face at
    // -0.015; at equal depth they would flicker. Five sides make it a pentagon.
    model.Oval({-0.12f, 0.3f, -0.017f}, {0.12f, 0.12f}, kRed, 5);
    model.Decal({0.55f, 0.3f, -0.016f}, {0.06f, 0.36f}, kCream);
  });
  return model.Finish();
}

MeshPtr ItemModel::Stamp() {
  Model model;
  model.SoftBox({}, {0.72f, 0.1f, 0.72f}, 0.02f, kRed);
  model.SoftBox({0, 0.1f, 0}, {0.64f, 0.16f, 0.64f}, 0.03f, kWood);
  // Heights count from the block's top at 0.26, so the knob ends at 0.82.
  model.Turned({0, 0.26f, 0},
               {{.y = 0, .radii = Vec2(0.12f)},
                {.y = 0.22f, .radii = Vec2(0.08f)},
                {.y = 0.4f, .radii = Vec2(0.2f)},
                {.y = 0.52f, .radii = Vec2(0.17f)},
                {.y = 0.56f, .radii = Vec2(0.05f)}},
               kBark, kSmooth);
  return model.Finish();
}

MeshPtr ItemModel::Gift(Color box, Color ribbon) {
  Model model;
  model.Box({}, {0.8f, 0.55f, 0.8f}, box);
  model.SoftBox({0, 0.55f, 0}, {0.88f, 0.16f, 0.88f}, 0.02f, box.Shaded(1.1f));
  // Each strap runs right through the box. It tops the lid, which ends at 0.71, by 0.01, and its
  // ends stand out 0.01 beyond the lid's sides.
  model.Box({}, {0.16f, 0.72f, 0.9f}, ribbon);
  model.Box({}, {0.9f, 0.72f, 0.16f}, ribbon);
  model.Mirrored([&] { model.Orb({0.15f, 0.8f, 0}, {0.16f, 0.09f, 0.08f}, ribbon.Shaded(1.1f), kSmooth); });
  model.Orb({0, 0.78f, 0}, Vec3(0.06f), ribbon, kSmooth);
  return model.Finish();
}

}  // namespace vorn
