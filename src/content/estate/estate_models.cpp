/*
 * Builds two small meshes and one picture in code. The meshes are put together from simple solids
 * on a local Model, whose Finish gives the result; the picture is worked out pixel by pixel from
 * each point's distance and angle to the centre. The functions share no state, so they can be
 * called in any order.
 */
#include "content/estate/estate_models.h"

#include <numbers>

#include "content/modelling/model.h"
#include "content/modelling/palette.h"

namespace vorn {

MeshPtr MailBoxMesh() {
  Model box;
  box.Box({0, 0, 0}, {0.1f, 0.5f, 0.1f}, palette::kSlate);
  box.SoftBox({0, 0.5f, 0}, {0.42f, 0.32f, 0.3f}, 0.04f, palette::kRed);
  box.Cylinder({0, 0.82f, 0}, 0.15f, 0.02f, palette::kRed);
  // The box's +z face is at 0.15, half its depth. This strip spans 0.146 to 0.156, so it stands
  // out a little and doesn't fight with that face for depth.
  box.Box({0, 0.62f, 0.151f}, {0.24f, 0.04f, 0.01f}, palette::kInk);
  box.Box({0.23f, 0.6f, 0}, {0.02f, 0.3f, 0.02f}, palette::kSteel);
  box.Box({0.27f, 0.8f, 0}, {0.1f, 0.08f, 0.02f}, palette::kYellow);
  return box.Finish();
}

MeshPtr PlotFrameMesh() {
  constexpr float kHalf = 2.4f, kWidth = 0.16f, kHeight = 0.04f, kLift = 0.02f;
  Model frame;
  // At 1 the walls get no darkening towards the foot, so the vertex colours stay pure white.
  frame.footShade = 1;
  frame.Around(4, [&](int side) {
    frame.At({}, {0, 90.0f * side, 0},
             [&] { frame.Box({0, kLift, kHalf - kWidth / 2}, {2 * kHalf, kHeight, kWidth}, kWhite); });
  });
  return frame.Finish();
}

Image CityStamp(int city) {
  constexpr int kSize = 128;
  const Color ink = city == 1 ? palette::kBlue : palette::kRed;
  const auto channel = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255); };
  const Color32 mark{channel(ink.r), channel(ink.g), channel(ink.b)};
  Image image(kSize, kSize);
  const float centre = (kSize - 1) / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = x - centre, dy = y - centre;
      const float r = std::sqrt(dx * dx + dy * dy) / centre;
      const float angle = std::atan2(dy, dx);
      bool inked = (r > 0.86f && r < 0.98f) || (r > 0.72f && r < 0.77f);
      if (city == 1) {
        // Three waves across the middle.
        for (int wave = -1; wave <= 1; ++wave) {
          const float line = 0.22f * wave + 0.06f * std::sin(dx / centre * 3 * std::numbers::pi_v<float>);
          inked |= r < 0.68f && std::abs(dy / centre - line) < 0.035f;
        }
      } else {
        // A five-pointed star.
        const float spoke = std::cos(5 * (angle + std::numbers::pi_v<float> / 2)) * 0.5f + 0.5f;
        // Cubing thins the points. The spoke is 1 at a tip and 0 midway between two, so the edge
        // runs from 0.63, capped at 0.62, in to 0.25.
        inked |= r < 0.25f + 0.38f * spoke * spoke * spoke && r < 0.62f;
      }
      if (inked) image.At(x, y) = {mark.r, mark.g, mark.b, 220};
    }
  }
  return image;
}

}  // namespace vorn
