/*
 * Assembles the bus body and the bus shelter from simple shapes, each into a single mesh. The body
 * takes its outline and seat places from BusModel's constants, so riders placed by those constants
 * match the benches drawn here. Mirrored blocks describe one side and give both.
 */
#include "content/vehicles/buses.h"

#include "content/modelling/model.h"
#include "content/modelling/palette.h"

namespace vorn {

using namespace palette;

// An odd style is blue and an even one teal. The roof starts at kRoof and is 0.18 thick, which
// brings the top to 1.5, the height in kSize.
MeshPtr BusModel::Body(int style) {
  const Color paint = style % 2 ? kBlue : kTeal;
  constexpr float kWall = 0.06f, kSill = 0.62f, kRoof = 1.32f;
  Model model;
  // A floor and low walls, open above the sills, so that whoever sits inside can be seen and can see out.
  model.SoftBox({0, 0.22f, 0}, {kSize.x, 0.1f, kSize.z}, 0.03f, paint);
  model.Mirrored([&] {
    model.Box({kSize.x / 2 - kWall / 2, 0.22f, 0}, {kWall, kSill - 0.22f, kSize.z}, paint);
    for (const float z : {-1.6f, -0.8f, 0.0f, 0.8f, 1.6f}) {
      model.Box({kSize.x / 2 - kWall / 2, kSill, z}, {kWall, kRoof - kSill, 0.08f}, kSnow);
    }
  });
  for (const float end : {-1.0f, 1.0f}) {
    model.Box({0, 0.22f, end * (kSize.z / 2 - kWall / 2)}, {kSize.x, kSill - 0.22f, kWall}, paint);
    model.Box({0, kSill, end * (kSize.z / 2 - kWall / 2)}, {kSize.x - 0.04f, kRoof - kSill, kWall / 2},
              {kGlass, kWindowGlow.Shaded(0.7f)});
  }
  model.SoftBox({0, kRoof, 0}, {kSize.x, 0.18f, kSize.z}, 0.06f, kSnow);
  model.Mirrored([&] {
    model.Box({kSize.x / 2 + 0.005f, 0.5f, 0}, {0.02f, 0.06f, kSize.z - 0.3f}, kYellow);
    for (const float z : {-1.4f, 1.4f}) {
      // Turned so that the cylinder runs outward along x, from 0.53 to the bus's side at 0.65. The
      // axle is as high as the wheel's radius, so the tyre just touches the ground.
      model.At({kSize.x / 2 - 0.12f, 0.2f, z}, {0, 0, -90},
               [&] { model.Cylinder({}, 0.2f, 0.12f, kInk, 10).Cylinder({}, 0.09f, 0.13f, kSteel); });
    }
    model.Box({0.45f, 0.4f, kSize.z / 2}, {0.2f, 0.1f, 0.03f}, {kCream, kWindowGlow});
    model.Box({0.5f, 0.4f, -kSize.z / 2}, {0.14f, 0.1f, 0.03f}, {kRed, kRed});
  });
  // Lowered by its own thickness, so that the top of the cushion is at the height given for the
  // rider's hips.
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
