#include "content/vehicles/buses.h"

#include "content/modelling/model.h"
#include "content/modelling/palette.h"

namespace vorn {

using namespace palette;

MeshPtr BusModel::Body(int style) {
  const Color paint = style % 2 ? kBlue : kTeal;
  Model model;
  model.SoftBox({0, 0.22f, 0}, {kSize.x, 0.6f, kSize.z}, 0.08f, paint);
  model.Box({0, 0.82f, 0}, {kSize.x - 0.04f, 0.5f, kSize.z - 0.1f}, {kGlass, kWindowGlow.Shaded(0.7f)});
  model.SoftBox({0, 1.32f, 0}, {kSize.x, 0.18f, kSize.z}, 0.06f, kSnow);
  model.Box({0, 0.55f, 0}, {kSize.x + 0.02f, 0.06f, kSize.z - 0.3f}, kYellow);
  model.Mirrored([&] {
    for (const float z : {-1.4f, 1.4f}) {
      model.At({kSize.x / 2 - 0.12f, 0.2f, z}, {0, 0, -90},
               [&] { model.Cylinder({}, 0.2f, 0.12f, kInk, 10).Cylinder({}, 0.09f, 0.13f, kSteel); });
    }
    model.Box({0.45f, 0.4f, kSize.z / 2}, {0.2f, 0.1f, 0.03f}, {kCream, kWindowGlow});
    model.Box({0.5f, 0.4f, -kSize.z / 2}, {0.14f, 0.1f, 0.03f}, {kRed, kRed});
  });
  for (const Vec3& seat : kSeats) model.Box(seat - Vec3(0, 0.1f, 0), {0.36f, 0.1f, 0.4f}, kNavy);
  model.Box({0, 1.1f, kSize.z / 2 + 0.01f}, {0.8f, 0.14f, 0.02f}, {kInk, kYellow});  // The route board.
  return model.Finish();
}

MeshPtr BusModel::Shelter() {
  Model model;
  model.Mirrored([&] { model.Box({1.1f, 0, 0.3f}, {0.08f, 2.1f, 0.08f}, kSteel); });
  model.Box({0, 2.1f, 0}, {2.5f, 0.08f, 1}, kNavy);
  model.Box({0, 0.2f, 0.35f}, {2.2f, 1.6f, 0.04f}, kGlass);
  model.Box({0, 0.42f, 0.15f}, {1.8f, 0.06f, 0.35f}, kWood);
  model.Box({0, 1.75f, -0.45f}, {1.6f, 0.3f, 0.04f}, {kTeal, kWindowGlow.Shaded(0.5f)});  // Where the sign hangs.
  return model.Finish();
}

}  // namespace vorn
