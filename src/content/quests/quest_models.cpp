/*
 * Each function fills a Model with simple solids and hands back the mesh from Finish. A box or
 * cylinder is placed by the middle of its underside, so parts stack by adding heights: the flag's
 * pole starts at 0.08, on top of its 0.08 tall foot. Trim is made slightly larger than what it
 * binds, because faces lying in one plane would flicker.
 */
#include "content/quests/quest_models.h"

#include "content/modelling/model.h"
#include "content/modelling/palette.h"

namespace vorn::quest_models {

using namespace palette;

MeshPtr Treasure() {
  Model chest;
  chest.SoftBox({0, 0, 0}, {0.5f, 0.26f, 0.34f}, 0.02f, kWood);
  chest.SoftBox({0, 0.26f, 0}, {0.52f, 0.12f, 0.36f}, 0.04f, kBark);
  chest.Box({0, 0.1f, -0.18f}, {0.1f, 0.12f, 0.02f}, kYellow);
  // The bands are 0.37 deep and reach 0.4 up, against the lid's 0.36 and 0.38, so they stay
  // visible all round.
  chest.Mirrored([&] { chest.Box({0.2f, 0, 0}, {0.04f, 0.4f, 0.37f}, kYellow); });
  chest.At({0, 0.58f, 0}, {90, 0, 0}, [&] { chest.Cylinder({0, -0.02f, 0}, 0.14f, 0.04f, kYellow, 16); });
  return chest.Finish();
}

MeshPtr RewardBox() {
  Model box;
  box.SoftBox({0, -0.25f, 0}, {0.5f, 0.5f, 0.5f}, 0.03f, kPink);
  box.Box({0, -0.26f, 0}, {0.1f, 0.52f, 0.52f}, kYellow);
  box.Box({0, -0.26f, 0}, {0.52f, 0.52f, 0.1f}, kYellow);
  box.Mirrored([&] { box.Ball({0.08f, 0.3f, 0}, {0.1f, 0.06f, 0.06f}, kYellow); });
  return box.Finish();
}

MeshPtr MissionFlag() {
  Model flag;
  flag.Cylinder({0, 0, 0}, 0.25f, 0.08f, kStone, 12);
  flag.Cylinder({0, 0.08f, 0}, 0.03f, 1.5f, kSteel);
  flag.Box({0.27f, 1.2f, 0}, {0.5f, 0.3f, 0.02f}, kRed);
  // The stripe spans z -0.0145 to -0.0095 and the cloth's face lies at -0.01, so it shows from the
  // -z side only.
  flag.Box({0.27f, 1.29f, -0.012f}, {0.3f, 0.06f, 0.005f}, kSnow);
  flag.Ball({0, 1.6f, 0}, Vec3(0.05f), kYellow);
  return flag.Finish();
}

MeshPtr EventArch() {
  Model arch;
  arch.Mirrored([&] {
    arch.Box({2.8f, 0, 0}, {0.3f, 4.2f, 0.3f}, kRed);
    arch.Box({2.8f, 0, 0}, {0.5f, 0.3f, 0.5f}, kStone);
  });
  arch.SoftBox({0, 4.0f, 0}, {6.4f, 0.35f, 0.45f}, 0.05f, kRed);
  arch.SoftBox({0, 3.4f, 0}, {5.4f, 0.18f, 0.25f}, 0.03f, kBark);
  for (int i = 0; i < 5; ++i) {
    const float x = -2 + static_cast<float>(i);
    // Each cord starts at 3.4, the underside of the lower beam; moving that beam means moving the
    // cords and lanterns too.
    arch.Beam({x, 3.4f, 0}, {x, 3.1f, 0}, 0.02f, kBark);
    arch.Orb({x, 2.85f, 0}, {0.2f, 0.26f, 0.2f}, Paint(i % 2 ? kOrange : kRed, kWindowGlow));
  }
  return arch.Finish();
}

MeshPtr RouletteStand() {
  Model stand;
  stand.Cylinder({0, 0, 0}, 0.5f, 0.12f, kStone, 16);
  stand.Box({0, 0.12f, 0}, {0.14f, 1.1f, 0.14f}, kSteel);
  constexpr Color kSlices[] = {kRed, kYellow, kTeal, kOrange, kPink, kBlue, kMint, kViolet};
  stand.At({0, 1.5f, -0.1f}, {90, 0, 0}, [&] {
    stand.Cylinder({0, -0.06f, 0}, 0.72f, 0.06f, kSnow, 24);
    // The index k picks the colour, so the count must match kSlices. Slices 0.36 wide overlap
    // within about 0.43 of the hub and leave the white disc showing between them further out.
    stand.Around(8, [&](int k) { stand.Box({0, 0, 0.38f}, {0.36f, 0.04f, 0.6f}, kSlices[k]); });
    stand.Cylinder({0, 0, 0}, 0.1f, 0.06f, kYellow, 12);
  });
  stand.Taper({0, 2.2f, -0.16f}, {0.04f, 0.2f, 0.04f}, {0.2f, 0.04f}, kInk);
  return stand.Finish();
}

MeshPtr FireworkShell() {
  Model shell;
  shell.Cylinder({0, 0, 0}, 0.08f, 0.3f, kRed);
  shell.Cone({0, 0.3f, 0}, 0.08f, 0, 0.12f, kYellow);
  return shell.Finish();
}

}  // namespace vorn::quest_models
