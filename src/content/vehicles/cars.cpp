/*
 * Builds the car bodies and the one wheel mesh that fits them all. A row of the style table gives
 * colours and proportions, and Body places everything else relative to them; wheels are left out
 * of the body so that they can turn.
 */
#include "content/vehicles/cars.h"

#include <array>

#include "content/modelling/model.h"
#include "content/modelling/palette.h"

namespace vorn {

using namespace palette;

namespace {

struct Style {
  Color paint, trim;
  float length, roofLength, roofHeight;
};

// A hatchback, a saloon, a taxi and a van.
constexpr std::array<Style, CarModel::kStyles> kLooks = {{
    {kBlue, kSnow, 1.7f, 0.9f, 0.34f},
    {kRed, kInk, 1.9f, 0.95f, 0.3f},
    {kOrange, kYellow, 1.85f, 0.9f, 0.32f},
    {kMint, kSteel, 1.95f, 1.5f, 0.45f},
}};

}  // namespace

// Styles wrap round, so 5 gives the same car as 1. The roof sign is tied to row 2 of the table, so
// moving the taxi's row means changing that test too.
MeshPtr CarModel::Body(int style) {
  const Style& s = kLooks[static_cast<size_t>(style) % kLooks.size()];
  Model model;
  model.SoftBox({0, 0.16f, 0}, {0.86f, 0.32f, s.length}, 0.07f, s.paint);
  model.SoftBox({0, 0.48f, -0.08f}, {0.78f, s.roofHeight, s.roofLength}, 0.06f, {kGlass, kWindowGlow.Shaded(0.6f)});
  model.SoftBox({0, 0.48f + s.roofHeight, -0.08f}, {0.8f, 0.05f, s.roofLength + 0.04f}, 0.02f, s.paint);
  model.Box({0, 0.3f, 0}, {0.88f, 0.04f, s.length - 0.1f}, s.trim);
  model.Mirrored([&] {
    model.Box({0.28f, 0.3f, s.length / 2}, {0.16f, 0.08f, 0.02f}, {kCream, kWindowGlow});
    model.Box({0.3f, 0.3f, -s.length / 2}, {0.14f, 0.07f, 0.02f}, {kRed, kRed});
  });
  if (style % kStyles == 2) {
    model.Box({0, 0.53f + s.roofHeight, -0.08f}, {0.3f, 0.1f, 0.16f}, {kYellow, kWindowGlow});  // The taxi's sign.
  }
  return model.Finish();
}

MeshPtr CarModel::Wheel() {
  Model model;
  // Lays the cylinder along x and centres it on the origin, so that turning about x rolls it
  // without a wobble.
  model.At({}, {0, 0, 90}, [&] {
    model.Cylinder({0, -0.06f, 0}, kWheelRadius, 0.12f, kInk, 10).Cylinder({0, -0.065f, 0}, 0.09f, 0.13f, kSteel, 8);
  });
  return model.Finish();
}

}  // namespace vorn
