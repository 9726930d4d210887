/*
 * Puts together the meshes of the street's sights from simple solids and flat decals. Each
 * function fills a Model of its own and returns what Finish makes of it, so no state passes
 * between them and they can be called in any order. Boxes and cylinders are placed by the middle
 * of their foot, so a piece's foot plus its height is where the next one up can start.
 */
#include "content/attractions/sights.h"

#include "content/modelling/model.h"
#include "content/modelling/palette.h"

namespace vorn {

using namespace palette;

MeshPtr WindmillModel::Tower() {
  Model model;
  // The heights are stacked: the stone foot ends at 0.35, the cream wall at 0.35 + 2.65 = 3.0 and
  // the wooden ring at 3.4, where the red cap starts. A change to one height moves what stands on
  // it.
  model.Cylinder({}, 1.2f, 0.35f, kStone).Cone(kUp * 0.35f, 1.1f, 0.72f, 2.65f, kCream);
  model.Cylinder(kUp * 1.5f, 1.25f, 0.07f, kWood).Cylinder(kUp * 3.0f, 0.82f, 0.4f, kWood);
  model.Cone(kUp * 3.4f, 0.98f, 0.05f, 0.8f, kRed);
  model.Box({0, 0, -1.02f}, {0.44f, 0.85f, 0.24f}, kBark);
  model.Around(4, [&](int) { model.Box({0, 2, -0.76f}, {0.26f, 0.36f, 0.1f}, {kGlass, kWindowGlow}); });
  model.Beam(kHub, kUp * kHub.y, 0.14f, kBark);
  return model.Finish();
}

MeshPtr WindmillModel::Sails() {
  Model model;
  model.Ball({}, Vec3(0.17f), kRed);
  for (const float angle : {20.0f, 110.0f, 200.0f, 290.0f}) {
    model.At({}, {0, 0, angle}, [&] {
      model.Box({}, {0.07f, 1.65f, 0.07f}, kBark).Box({0.22f, 0.35f, 0}, {0.4f, 1.28f, 0.02f}, kSnow);
      for (const float y : {0.35f, 0.77f, 1.19f, 1.61f}) model.Box({0.22f, y, 0}, {0.44f, 0.03f, 0.04f}, kWood);
    });
  }
  return model.Finish();
}

MeshPtr VideoScreenModel::Frame() {
  constexpr float kBezel = 0.12f;
  const Vec2 outer = kPictureSize + 2 * kBezel;
  // The bezel makes the frame 3.76 by 2.22, so its underside lies at 2.2 - 1.11 = 1.09, which is
  // also the height of the posts. Its front is at z = -0.12, just behind the picture's plane at
  // -0.125, so the frame doesn't cover the picture.
  const float underside = kPictureCenter.y - outer.y / 2;
  Model model;
  model.SoftBox(kUp * underside, {outer.x, outer.y, 0.24f}, 0.05f, kInk);
  model.Box(kUp * (underside - 0.05f), {outer.x - 0.3f, 0.05f, 0.16f}, {kMint, kTeal});
  model.Mirrored([&] {
    model.Box({1.2f, 0, 0}, {0.16f, underside, 0.14f}, kSteel);
    model.SoftBox({1.2f, 0, 0}, {0.4f, 0.12f, 0.6f}, 0.03f, kSlate);
  });
  return model.Finish();
}

MeshPtr NewsStandMesh() {
  constexpr std::array kMastheads = {kRed, kBlue, kOrange, kTeal, kViolet};
  constexpr int kStripes = 7;
  Model model;
  model.Box({}, {1.3f, 0.28f, 0.7f}, kTeal).Box({0, 0.28f, -0.03f}, {1.36f, 0.03f, 0.78f}, kWood);
  model.Box({0, 0.3f, 0.2f}, {1.26f, 0.62f, 0.3f}, {kCream, kWindowGlow.Shaded(0.5f)});
  model.Mirrored([&] { model.Box({0.63f, 0.3f, -0.33f}, {0.04f, 0.6f, 0.04f}, kSnow); });
  for (int i = 0; i < std::ssize(kMastheads); ++i) {
    const auto paper = [&](Color masthead) {
      model.Box({0, -0.11f, 0.006f}, {0.18f, 0.22f, 0.01f}, {kSnow, kWindowGlow.Shaded(0.3f)});
      model.Decal({0, 0.075f, -0.002f}, {0.15f, 0.04f}, masthead)
          .Decal({-0.04f, -0.025f, -0.002f}, {0.07f, 0.1f}, kGlass);
      for (const float y : {0.015f, -0.025f, -0.065f}) model.Decal({0.045f, y, -0.002f}, {0.06f, 0.012f}, kSteel);
    };
    const float x = (i - 2) * 0.23f;
    model.At({x, 0.68f, 0.035f}, {}, [&] { paper(kMastheads[i]); });
    // The lower row is two colours on from the upper, so no paper lies below one of its own
    // colour: orange comes under red.
    model.At({x, 0.38f, -0.24f}, {50, 0, 0}, [&] { paper(kMastheads[(i + 2) % kMastheads.size()]); });
  }
  for (int i = 0; i < kStripes; ++i) {
    model.Taper({(i - kStripes / 2) * 0.21f, 0.9f, -0.03f}, {0.21f, 0.2f, 0.94f}, {0.21f, 0.3f}, i % 2 ? kSnow : kTeal,
                {0, 0.2f});
  }
  model.SoftBox({0, 1.08f, 0.15f}, {0.5f, 0.3f, 0.06f}, 0.02f, {kYellow, kOrange});
  model.Decal({-0.11f, 1.23f, 0.115f}, {0.14f, 0.16f}, kInk);
  for (const float y : {1.17f, 1.23f, 1.29f}) model.Decal({0.09f, y, 0.115f}, {0.18f, 0.03f}, kInk);
  return model.Finish();
}

MeshPtr LoopCarMesh() {
  Model model;
  model.SoftBox({0, 0.08f, 0}, {0.62f, 0.26f, 1.4f}, 0.05f, kRed).Box({0, 0.2f, 0}, {0.63f, 0.04f, 1.28f}, kYellow);
  model.Box({0, 0.33f, 0.12f}, {0.54f, 0.24f, 1}, {kGlass, kWindowGlow.Shaded(0.7f)});
  model.SoftBox({0, 0.56f, 0.1f}, {0.64f, 0.07f, 1.14f}, 0.03f, kCream);
  model.SoftBox({0, 0.63f, 0.1f}, {0.3f, 0.07f, 0.7f}, 0.02f, kRed);
  model.Box({0, 0.08f, 0}, {0.56f, 0.05f, 1.46f}, kSteel);
  model.Mirrored([&] {
    for (const float z : {-0.38f, -0.05f, 0.28f, 0.61f}) model.Box({0.26f, 0.33f, z}, {0.05f, 0.24f, 0.05f}, kCream);
    for (const float z : {-0.42f, 0.42f}) {
      // A cylinder rises along y, so it is turned about z to lie along the axle. The hub is 0.01
      // longer than the tyre and so shows on its outer side.
      model.At({0.24f, 0.12f, z}, {0, 0, -90},
               [&] { model.Cylinder({}, 0.125f, 0.09f, kInk, 10).Cylinder({}, 0.06f, 0.1f, kSnow); });
    }
    model.Box({0.19f, 0.19f, -0.69f}, {0.1f, 0.07f, 0.03f}, {kCream, kWindowGlow});
    model.Box({0.2f, 0.19f, 0.69f}, {0.09f, 0.06f, 0.03f}, {kOrange, kRed});
  });
  return model.Finish();
}

MeshPtr BalloonMesh(int colorScheme) {
  constexpr std::array<std::array<Color, 2>, 3> kSchemes = {{{kRed, kCream}, {kBlue, kYellow}, {kViolet, kMint}}};
  // Radius and height, from the burner up.
  constexpr Vec2 kProfile[] = {{0.3f, 1},    {1, 1.8f},     {1.5f, 2.7f}, {1.5f, 3.4f},
                               {1.1f, 4.1f}, {0.5f, 4.45f}, {0, 4.5f}};
  constexpr int kGores = 12;
  Model model;
  model.Around(kGores, [&](int gore) {
    // Finds a corner of a flat gore. With twelve gores the factor is tan(15°), so a radius of 1.5
    // gives 0.40 to either side, and neighbouring gores meet without a gap. The radius is measured
    // to the middle of the gore, not to its seam.
    const auto edge = [](Vec2 ring, float side) {
      return Vec3(side * ring.x * std::tan(kPi / kGores), ring.y, ring.x);
    };
    // The two colours alternate all the way round because kGores is even; an odd number would put
    // two alike side by side. Scheme 3 wraps round to the first.
    const Color color = kSchemes[colorScheme % kSchemes.size()][gore % 2];
    for (size_t i = 1; i < std::size(kProfile); ++i) {
      const Vec2 low = kProfile[i - 1], high = kProfile[i];
      model.Polygon(std::array{edge(low, -1), edge(low, 1), edge(high, 1), edge(high, -1)},
                    {color, (color * kWindowGlow).Shaded(0.8f / i)});
    }
  });
  model.SoftBox({}, {0.55f, 0.36f, 0.55f}, 0.04f, kWood).Cone(kUp * 0.75f, 0.08f, 0.3f, 0.26f, {kOrange, kOrange});
  model.Around(4, [&](int) { model.Beam({0.23f, 0.3f, 0.23f}, {0.28f, 1.1f, 0.28f}, 0.03f, kBark); });
  return model.Finish();
}

MeshPtr AirshipMesh() {
  Model model;
  model.footShade = 1;
  // The hull is written upright along y and then laid over: the red cone at the top becomes the
  // nose, and the fins at y = -3.6 the tail.
  model.At(kUp * 1.7f, {90, 0, 0}, [&] {
    model.Ball({}, {1.3f, 3.6f, 1.3f}, {kSnow, kNavy}, 16).Cylinder(kUp * -0.5f, 1.32f, 1, {kBlue, kBlue}, 16);
    model.Cone(kUp * 3.35f, 0.55f, 0.1f, 0.45f, kRed, 16);
    model.Around(4, [&](int) { model.Taper({0, -3.6f, 1}, {0.08f, 1.3f, 1}, {0.08f, 0.1f}, kRed); });
  });
  model.SoftBox({}, {0.6f, 0.55f, 1.7f}, 0.12f, kNavy).Box(kUp * 0.18f, {0.62f, 0.16f, 1.3f}, {kGlass, kWindowGlow});
  return model.Finish();
}

}  // namespace vorn
