/*
 * Draws tops, bottoms and shoes on a Figure, with one Add overload for each. Most shapes are lists
 * of rings from the lower end up, each with a height and a girth, and the style decides which
 * rings are used. A colour given on a ring holds from there upwards until another ring changes it,
 * and the colour passed beside the list is that of the lowest stretch. Heights count from the
 * ground throughout, so pieces drawn by different functions can overlap and hide each other's
 * ends.
 */
#include "content/avatars/wardrobe.h"
#include "content/modelling/palette.h"

namespace vorn::wardrobe {
namespace {

using namespace skeleton;
using namespace palette;

constexpr int kTrunkSides = 8;
constexpr float kTrunkSquareness = 0.35f;
// Elbow and knee are worked out from the skeleton, so the rings meant for the joints follow when
// its lengths change. kWrist is a height of its own and doesn't.
constexpr float kWrist = 0.58f, kElbow = kShoulder.y - kUpperArm, kKnee = kHipJoint.y - kUpperLeg;

void AddTrunk(Figure& figure, const Top& top) {
  const Color color = top.color, trim = top.trim;
  constexpr Vec2 kGirth{0.235f, kChestZ};
  // The hem that Stripes and Sweater add to, while Puffer and Hoodie replace the whole list. The
  // rings of shoulders and neck come last for each style, since the list has to run upwards.
  std::vector<Contour> contours = {{0.58f, kGirth}};
  if (top.style == Top::Stripes) {
    // Rings at 0.64, 0.705, 0.77 and 0.835, in turn trim and main colour. The count is even so
    // that the last is the main colour, which then carries on over the shoulders.
    for (int i = 0; i < 4; ++i)
      contours.push_back({0.64f + 0.065f * static_cast<float>(i), kGirth, 0, i % 2 ? color : trim});
  } else if (top.style == Top::Puffer) {
    contours = {{0.52f, kGirth + 0.02f},
                {0.6f, kGirth + 0.06f},
                {0.69f, kGirth + 0.02f, 0, color.Shaded(1.08f)},
                {0.78f, kGirth + 0.055f}};
  } else if (top.style == Top::Sweater) {
    contours.insert(contours.end(), {{0.74f, kGirth, 0, trim}, {0.82f, kGirth, 0, color}});
  } else if (top.style == Top::Hoodie) {
    contours = {{0.55f, kGirth - 0.01f, 0, color.Shaded(0.88f)}, {0.6f, kGirth + Vec2(0.015f, 0), 0, color}};
  }
  contours.insert(contours.end(), {{0.92f, {0.22f, kChestZ}}, {1.03f, {0.13f, 0.11f}}});
  figure.Turned({}, contours, color, kTrunkSides, kTrunkSquareness);
}

void AddSleeves(Figure& figure, const Top& top, Color skin) {
  const Contour shoulder{0.93f, Vec2(0.075f)}, cap{0.995f, Vec2(0.035f)};
  const Contour bareWrist{kWrist - 0.03f, Vec2(0.045f)}, bareElbow{kElbow, Vec2(0.054f)};
  const auto cuffed = [&](float cuff, float elbow) {
    figure.Arms({{kWrist, Vec2(cuff)},
                 {kWrist + 0.045f, Vec2(cuff + 0.008f), 0, top.color},
                 {kElbow, Vec2(elbow)},
                 shoulder,
                 cap},
                top.trim);
  };
  switch (top.style) {
    case Top::Tank: figure.Arms({bareWrist, bareElbow, {0.93f, Vec2(0.062f)}, cap}, skin); break;
    case Top::Tee:
    case Top::Stripes:
      // The sleeve's first ring fits closely round the arm at 0.79, and the next is wider but
      // lower, at 0.785. This step back makes the hem's underside, in the sleeve's colour. The hem
      // of the shorts is made the same way.
      figure.Arms({bareWrist, bareElbow, {0.79f, Vec2(0.055f), 0, top.color}, {0.785f, Vec2(0.08f)}, shoulder, cap},
                  skin);
      break;
    case Top::Blouse:
      figure.Arms({bareWrist, bareElbow, {0.81f, Vec2(0.058f), 0, top.color}, {0.9f, Vec2(0.1f)}, {1, Vec2(0.055f)}},
                  skin);
      break;
    case Top::Puffer: cuffed(0.07f, 0.098f); break;
    case Top::Robe: cuffed(0.1f, 0.098f); break;
    default: cuffed(0.06f, 0.074f);
  }
  figure.OnBoth(kForearm, [&] { figure.Orb({kShoulder.x, kElbow - kLowerArm, 0}, Vec3(0.072f), skin, 6); });
}

/// Drawn round the origin, which is the middle of the neckline.
void AddFront(Figure& figure, const Top& top, Color skin) {
  // A triangle hanging from the neckline. The layer lifts it off the cloth, along -z: the robe's
  // skin has 0.004 so that it lies in front of the white one instead of in the same plane.
  const auto vee = [&](float halfWidth, float depth, float layer, Color color) {
    figure.Polygon(std::to_array<Vec3>({{-halfWidth, 0, -layer}, {halfWidth, 0, -layer}, {0, -depth, -layer}}), color);
  };
  switch (top.style) {
    case Top::Tee: figure.Oval({0, -0.14f, 0}, Vec2(0.065f), top.trim); break;
    case Top::Tank: vee(0.1f, 0.08f, 0, skin); break;
    case Top::Hoodie:
      figure.Decal({0, -0.26f, 0}, {0.22f, 0.09f}, top.color.Shaded(0.86f));
      figure.Mirrored([&] { figure.Decal({0.05f, -0.06f, 0}, {0.018f, 0.13f}, top.trim); });
      break;
    case Top::Jacket:
      vee(0.11f, 0.24f, 0, top.trim);
      figure.Oval({0, -0.28f, 0}, Vec2(0.02f), kYellow, 6);
      break;
    // The padding swells to 0.06 beyond the plain chest. AddFront is drawn 0.004 in front of that
    // chest, so another 0.058 brings the strip to 0.062, just clear of the widest ring.
    case Top::Puffer: figure.Decal({0, -0.18f, -0.058f}, {0.022f, 0.3f}, top.trim); break;
    case Top::Blouse:
      figure.Mirrored([&] { figure.Oval({0.06f, -0.015f, 0}, {0.066f, 0.05f}, top.trim); });
      for (const float y : {-0.12f, -0.2f}) figure.Oval({0, y, 0}, Vec2(0.018f), top.trim, 6);
      break;
    case Top::Robe:
      vee(0.12f, 0.15f, 0, kSnow);
      vee(0.07f, 0.085f, 0.004f, skin);
      break;
    default: break;
  }
}

// The top ring, at 0.67, is narrower than the trunk and ends inside it, as the lowest ring of a
// trunk is at 0.58 or below. The overlap keeps the waist closed.
void AddHips(Figure& figure, Color color) {
  figure.On(kHips, [&] {
    figure.Turned({}, {{0.48f, {0.16f, 0.11f}}, {0.55f, {0.21f, 0.155f}}, {0.67f, {0.15f, 0.13f}}}, color, kTrunkSides,
                  kTrunkSquareness);
  });
}

}  // namespace

void Add(Figure& figure, const Top& top, Color skin) {
  AddSleeves(figure, top, skin);
  figure.On(kChest, [&] {
    AddTrunk(figure, top);
    figure.Facing({0, 0.93f, kChestZ + 0.004f}, 0, [&] { AddFront(figure, top, skin); });
    if (top.style == Top::Hoodie) figure.Orb({0, 0.98f, -0.1f}, {0.25f, 0.085f, 0.2f}, top.color);
  });
}

void Add(Figure& figure, const Bottom& bottom, Color skin) {
  const Color color = bottom.color, trim = bottom.trim;
  const Contour ankle{0.1f, Vec2(0.058f)}, knee{kKnee, Vec2(0.07f)}, thigh{0.6f, Vec2(0.098f)};
  switch (bottom.style) {
    case Bottom::Shorts:
      AddHips(figure, color);
      figure.Legs({ankle,
                   knee,
                   {0.39f, Vec2(0.072f), 0, trim},
                   {0.385f, Vec2(0.104f)},
                   {0.425f, Vec2(0.104f), 0, color},
                   thigh},
                  skin);
      break;
    case Bottom::Trousers:
      AddHips(figure, color);
      figure.Legs({{0.14f, Vec2(0.084f)}, {0.19f, Vec2(0.082f), 0, color}, {kKnee, Vec2(0.086f)}, thigh}, trim);
      break;
    case Bottom::Baggy:
      AddHips(figure, color);
      figure.Legs({ankle, {0.18f, Vec2(0.066f), 0, color}, {0.23f, Vec2(0.112f)}, {kKnee, Vec2(0.118f)}, thigh}, trim);
      break;
    case Bottom::Skirt:
      // The thighs are of the same cloth, for where they push through it.
      figure.Legs({ankle, knee, {0.42f, Vec2(0.085f), 0, color}, thigh}, skin);
      figure.Skirt({{0.39f, {0.33f, 0.285f}}, {0.43f, {0.315f, 0.27f}, 0, color}, {0.52f, {0.275f, 0.225f}}}, trim);
      break;
    case Bottom::Gown:
      // No hips and no thighs: the skirt reaches from 0.15 to 0.76 and covers that whole stretch.
      figure.Legs({ankle, {kKnee, Vec2(0.06f)}}, kSnow);
      figure.Skirt({{0.15f, {0.39f, 0.37f}},
                    {0.22f, {0.4f, 0.38f}, 0, color},
                    {0.42f, {0.37f, 0.34f}},
                    {0.62f, {0.315f, 0.265f}},
                    {0.76f, {0.27f, 0.215f}}},
                   trim);
      break;
  }
}

void Add(Figure& figure, const Shoes& shoes, Color skin) {
  const Vec3 base = kRight * kHipJoint.x;
  const Color sole = shoes.style == Shoes::Sneakers  ? kSnow
                     : shoes.style == Shoes::Sandals ? shoes.color
                                                     : shoes.color.Shaded(0.6f);
  const Color upper = shoes.style == Shoes::Sandals ? skin : shoes.color;
  // At 0.86 the shoe's top ring is at 0.17 * 0.86 = 0.146, still above the ankle ring at 0.1 and
  // the trousers' hem at 0.14. A much smaller size would leave a gap there.
  const float size = shoes.style == Shoes::Sneakers || shoes.style == Shoes::Boots ? 1 : 0.86f;
  const Vec2 plan = Vec2(0.095f, 0.15f) * size;
  figure.OnBoth(kFoot, [&] {
    figure.Turned(base,
                  {{0, plan, 0.04f},
                   {0.04f, plan, 0.04f, upper},
                   {0.11f * size, plan * 0.88f, 0.035f},
                   {0.17f * size, Vec2(0.062f)}},
                  sole, 8, 0.25f);
    if (shoes.style == Shoes::Sandals) figure.Box(base + Vec3(0, 0.04f, 0.09f), {0.165f, 0.07f, 0.05f}, shoes.color);
  });
  if (shoes.style == Shoes::Boots) {
    // The shaft starts inside the foot, whose top is at 0.17, and is slightly wider than the
    // trousers, so these go into the boot. Baggy legs are wider from 0.23 up and hang over it.
    figure.Legs({{0.1f, Vec2(0.082f)}, {0.22f, Vec2(0.094f), 0, kCream}, {0.28f, Vec2(0.104f)}}, shoes.color);
  }
}

}  // namespace vorn::wardrobe
