/*
 * Models an avatar's head: skin, ears, face and hair, built round the resting skeleton. The face
 * is made of flat decals in front of the head, stacked in small steps of depth. Eyes and open
 * mouth go on bones of their own, which PoseFace scales to blink, smile or speak. Hair starts from
 * a common cap, to which each style adds locks, orbs or turned shapes. What should swing is put on
 * the tuft or tail bone, which PoseLoose lets lag behind the head.
 */
#include "content/avatars/wardrobe.h"
#include "content/modelling/palette.h"

namespace vorn::wardrobe {
namespace {

using namespace skeleton;
using namespace palette;

constexpr Color kLine = Color::Hex(0x38262B), kMouth = Color::Hex(0xA83A45), kTongue = Color::Hex(0xFF8C96);
constexpr float kEyeX = 0.145f;
/// Decals lie this far apart, so that they do not flicker from across a street.
constexpr float kLayer = -0.004f;

void AddEyes(Figure& figure, const Face& face) {
  const Vec2 size =
      face.style == Face::Bold || face.style == Face::Moustache ? Vec2(0.05f, 0.062f) : Vec2(0.06f, 0.08f);
  // The eyes are placed one by one and not mirrored, so that the glints fall on the same side of
  // both.
  for (const float side : {-1.0f, 1.0f}) {
    figure.Facing({side * kEyeX, kEyeHeight, kFaceZ}, 0, [&] {
      figure.On(kEyes, [&] {
        figure.Oval({0, 0, kLayer}, size, kLine, 10);
        figure.Oval({0, -size.y * 0.4f, 2 * kLayer}, size * Vec2(0.68f, 0.45f), face.iris, 6);
        figure.Oval({-0.018f, size.y * 0.38f, 3 * kLayer}, Vec2(0.024f), {kWhite, kStone}, 6);
        figure.Oval({0.022f, -size.y * 0.35f, 3 * kLayer}, Vec2(0.012f), kWhite, 4);
        // This leaves just the inner callback, so the smiling eye below is still added for the
        // other styles.
        if (face.style != Face::Lashes) return;
        // Facing flips x, so -side here ends up on the outer side of either eye.
        figure.At({-side * 0.055f, 0.055f, kLayer}, {0, 0, -side * 30},
                  [&] { figure.Decal({}, {0.06f, 0.02f}, kLine); });
      });
      // This second eye lies in the same place on another bone, at a hundredth of its size until
      // PoseFace brings it out and tucks the first away. The negative sag makes it arch upward.
      figure.On(kSmilingEyes, [&] { figure.Arc({0, 0, kLayer}, 0.062f, -0.045f, 0.028f, kLine); });
    });
  }
}

void AddMarks(Figure& figure, Face::Style style, Color skin) {
  const bool stern = style == Face::Bold || style == Face::Moustache;
  figure.Mirrored([&] {
    figure.Facing({0.25f, 1.195f, 0.308f}, 23, [&] {
      figure.Oval({0, 0, kLayer}, {0.058f, 0.036f}, Lerp(skin, Color::Hex(0xFF6F7D), 0.5f));
      if (style != Face::Freckles) return;
      for (const Vec2& at : {Vec2(-0.03f, 0), Vec2(0, 0.018f), Vec2(0.028f, -0.006f)}) {
        figure.Oval({at, 2 * kLayer}, Vec2(0.01f), kBrick, 4);
      }
    });
    // Inside this frame on the right side, +x runs toward the nose. The moustache at 0.095
    // therefore lands 0.145 - 0.095 = 0.05 from the middle of the face, and the mirror image
    // supplies the other half.
    figure.Facing({kEyeX, kEyeHeight, kFaceZ}, 0, [&] {
      // A turn of -12 lowers the inner end of the brow into a frown, and 6 raises it.
      figure.At({0, stern ? 0.1f : 0.118f, kLayer}, {0, 0, stern ? -12 : 6},
                [&] { figure.Decal({}, {0.09f, stern ? 0.03f : 0.014f}, Lerp(kLine, skin, 0.2f)); });
      if (style == Face::Moustache) figure.Oval({0.095f, -0.068f, 4 * kLayer}, {0.062f, 0.022f}, kLine, 6);
      if (style != Face::Glasses) return;
      // The upper arc gets a negative sag and the lower a positive one, so the two bulge apart. At
      // -0.02 the frame is five layers out, in front of the eyes' three.
      for (const float rim : {-1.0f, 1.0f}) figure.Arc({0, rim * 0.07f, -0.02f}, 0.1f, -rim * 0.05f, 0.02f, kNavy);
      for (const float rim : {-1.0f, 1.0f}) figure.Decal({rim * 0.1f, 0, -0.02f}, {0.018f, 0.11f}, kNavy);
      figure.Decal({0.125f, 0.01f, -0.02f}, {0.05f, 0.018f}, kNavy);
    });
  });
}

/// What all styles start from: it covers the crown, and the back of the head down to `nape`.
void AddCap(Figure& figure, const Hair& hair, float nape, float flare = 0) {
  // The rings must rise in order, so the second is held to 1.3 at most, below the one at 1.42. A
  // nape of 1.1 puts it at 1.22, and one of 1.18 at 1.3.
  std::vector<Contour> contours = {
      {nape, {0.33f + flare, 0.2f}, -0.14f - flare * 0.3f},
      {std::min(nape + 0.12f, 1.3f), {0.415f + flare, 0.27f + flare}, -0.125f + flare * 0.8f},
      {1.42f, {0.425f + flare / 2, 0.32f}, -0.08f},
      {1.5f, {0.425f, 0.385f}, -0.015f},
      {1.63f, {0.375f, 0.34f}, -0.015f}};
  // Two more rings close the crown to a point at 1.76. Under a hat the cap ends at 1.63 and leaves
  // the room above free.
  if (!hair.underHat) contours.insert(contours.end(), {{1.72f, {0.25f, 0.23f}, -0.015f}, {1.76f, {}, -0.015f}});
  figure.Turned({}, contours, hair.color, kHeadSides, kHeadSquareness);
}

/// Locks over the forehead, whose tips are blown aside by `sweep` and end about `tips` high.
void AddFringe(Figure& figure, Color color, float sweep, float tips) {
  for (const float x : {-0.27f, -0.1f, 0.08f, 0.26f}) {
    // It is 1 for the outermost lock and about 0.3 for the one nearest the middle. The outer locks
    // are set further back by it, to follow the rounding of the head.
    const float outer = std::abs(x) / 0.27f;
    figure.Lock({x * 0.8f - sweep, 1.63f, 0.3f - 0.04f * outer},
                {x * 1.1f + sweep, tips - 0.03f * outer, 0.385f - 0.05f * outer}, {0.105f, 0.04f}, color);
  }
}

void AddSideLocks(Figure& figure, Color color, float tips) {
  figure.Mirrored([&] { figure.Lock({0.37f, 1.55f, 0.17f}, {0.385f, tips, 0.19f}, {0.045f, 0.075f}, color); });
}

/// Locks round the back of the head, each from a root to a tip given as (distance from the middle, height).
void AddBackLocks(Figure& figure, Color color, std::initializer_list<float> turns, Vec2 root, Vec2 tip) {
  for (const float turn : turns) {
    // The lock is built straight behind the middle and then swung round the vertical axis, so turn
    // 0 is the back of the head and 180 the forehead.
    figure.At({}, kUp * turn, [&] { figure.Lock({0, root.y, -root.x}, {0, tip.y, -tip.x}, {0.11f, 0.05f}, color); });
  }
}

void AddShortHair(Figure& figure, const Hair& hair) {
  const Color color = hair.color;
  AddCap(figure, hair, hair.style == Hair::Cropped || hair.style == Hair::Topknot ? 1.18f : 1.1f);
  AddSideLocks(figure, color, 1.26f);
  switch (hair.style) {
    case Hair::Tousled:
      AddFringe(figure, color, 0.025f, 1.39f);
      AddBackLocks(figure, color, {-56, -19, 19, 56}, {0.385f, 1.42f}, {0.46f, 1.08f});
      AddBackLocks(figure, color.Shaded(1.1f), {-80, -40, 0, 40, 80}, {0.35f, 1.64f}, {0.51f, 1.33f});
      break;
    case Hair::Spiky:
      AddFringe(figure, color, -0.04f, 1.43f);
      AddBackLocks(figure, color, {-45, 0, 45}, {0.33f, 1.4f}, {0.56f, 1.3f});
      // The spikes below rise to 1.83 and 1.96, where they would stick out through a hat.
      if (hair.underHat) break;
      AddBackLocks(figure, color, {-150, -90, -30, 30, 90, 150}, {0.24f, 1.58f}, {0.52f, 1.83f});
      AddBackLocks(figure, color.Shaded(1.1f), {-60, 60, 180}, {0.08f, 1.66f}, {0.22f, 1.96f});
      break;
    case Hair::Parted:
      // Both locks start near x = 0.16, which makes the parting. The larger one crosses the
      // forehead to the far side.
      figure.Lock({0.17f, 1.66f, 0.27f}, {-0.4f, 1.38f, 0.33f}, {0.125f, 0.085f}, color);
      figure.Lock({0.15f, 1.64f, 0.28f}, {0.39f, 1.4f, 0.29f}, {0.085f, 0.06f}, color);
      AddBackLocks(figure, color, {-30, 0, 30}, {0.37f, 1.4f}, {0.4f, 1.05f});
      break;
    case Hair::Curly:
      figure.Around(7, [&](int) { figure.Orb({0, 1.58f, 0.31f}, Vec3(0.19f), color, 6); });
      figure.Orb({0, 1.74f, 0}, {0.3f, 0.19f, 0.3f}, color, 6);
      figure.Mirrored([&] { figure.Orb({0.24f, 1.3f, -0.27f}, Vec3(0.22f), color, 6); });
      break;
    case Hair::Topknot:
      // The inner On replaces the head bone for this orb, so the knot wobbles as the head moves.
      if (!hair.underHat) figure.On(kTuft, [&] { figure.Orb({0, 1.83f, -0.03f}, {0.11f, 0.13f, 0.11f}, color); });
      break;
    default: AddFringe(figure, color, 0, 1.46f);
  }
}

void AddLongHair(Figure& figure, const Hair& hair) {
  const Color color = hair.color;
  const bool loose = hair.style == Hair::Bob || hair.style == Hair::Long;
  AddCap(figure, hair, loose ? 1.02f : 1.1f, loose ? 0.055f : 0);
  AddFringe(figure, color, hair.style == Hair::Long || hair.style == Hair::Ponytail ? -0.03f : 0, 1.39f);
  AddSideLocks(figure, color, loose ? 1.02f : 1.12f);
  // Buns stay on the head bone and return before the tail is reached, so they turn with the head
  // and do not lag.
  if (hair.style == Hair::Buns) {
    figure.Mirrored([&] { figure.Orb({0.33f, 1.72f, -0.05f}, Vec3(0.155f), color); });
    return;
  }
  figure.On(kTail, [&] {
    switch (hair.style) {
      case Hair::Long:
        for (const float x : {-0.24f, 0.0f, 0.24f})
          figure.Lock({x, 1.35f, -0.31f}, {x * 1.15f, 0.62f, -0.34f}, {0.15f, 0.075f}, color);
        break;
      case Hair::Ponytail:
        figure.Orb({0, 1.58f, -0.41f}, Vec3(0.075f), kRed, 6);
        figure.Turned({},
                      {{0.92f, {}, -0.6f},
                       {1.15f, Vec2(0.1f), -0.55f},
                       {1.45f, Vec2(0.145f), -0.57f},
                       {1.64f, Vec2(0.08f), -0.52f}},
                      color, 6);
        break;
      case Hair::Pigtails:
        figure.Mirrored([&] {
          figure.Orb({0.43f, 1.48f, -0.14f}, Vec3(0.07f), kPink, 6);
          // The lengths below count from the tie, with the tip 0.52 under it. The tilt of 14
          // degrees carries that tip about 0.13 outward, away from the shoulder.
          figure.At({0.5f, 1.5f, -0.15f}, {0, 0, 14}, [&] {
            figure.Turned({}, {{-0.52f, {}}, {-0.33f, Vec2(0.105f)}, {-0.1f, Vec2(0.115f)}, {0.04f, Vec2(0.05f)}},
                          color, 6);
          });
        });
        break;
      case Hair::Braid:
        for (const float y : {1.12f, 0.98f, 0.85f})
          figure.Orb({0, y, -0.37f}, Vec3(0.085f * y, 0.1f, 0.075f), color, 6);
        figure.Lock({0, 0.8f, -0.37f}, {0, 0.52f, -0.39f}, {0.06f, 0.02f}, kRed);
        break;
      default: break;
    }
  });
}

}  // namespace

void Add(Figure& figure, const Hair& hair, Color) {
  // The comparison relies on the order of the enum: short styles have to stand before Bob, and
  // long ones from Bob on.
  figure.On(kHead, [&] { hair.style < Hair::Bob ? AddShortHair(figure, hair) : AddLongHair(figure, hair); });
}

void Add(Figure& figure, const Face& face, Color skin) {
  // A milder foot shade keeps the chin close to the skin colour. The former value is put back at
  // the end, or whatever is added to the figure next would be shaded like a face.
  const float shade = std::exchange(figure.footShade, 0.97f);
  figure.On(kHead, [&] {
    // The last two rings share one depth, so the front is upright from 1.13 to 1.52. Eyes and
    // mouth are centred within that band and can lie flat at kFaceZ.
    figure.Turned({},
                  {{1, {0.2f, 0.17f}}, {1.045f, {0.32f, 0.28f}}, {1.13f, {0.38f, kFaceZ}}, {1.52f, {0.38f, kFaceZ}}},
                  skin, kHeadSides, kHeadSquareness);
    figure.Mirrored([&] { figure.Orb({0.405f, 1.24f, 0.06f}, {0.045f, 0.065f, 0.05f}, skin, 6); });
    AddEyes(figure, face);
    AddMarks(figure, face.style, skin);
    figure.Facing({0, kMouthHeight, kFaceZ}, 0, [&] {
      figure.Arc({0, -0.012f, kLayer}, 0.046f, 0.026f, 0.016f, kMouth);
      // The open mouth lies one layer before the closed line and covers it when PoseFace scales it
      // up.
      figure.On(kOpenMouth, [&] {
        figure.Polygon(std::to_array<Vec3>({{-0.058f, 0.012f, 2 * kLayer},
                                            {0.058f, 0.012f, 2 * kLayer},
                                            {0.05f, -0.035f, 2 * kLayer},
                                            {0.022f, -0.062f, 2 * kLayer},
                                            {-0.022f, -0.062f, 2 * kLayer},
                                            {-0.05f, -0.035f, 2 * kLayer}}),
                       kMouth);
        figure.Oval({0, -0.04f, 3 * kLayer}, {0.032f, 0.018f}, kTongue, 6);
      });
    });
  });
  figure.footShade = shade;
}

}  // namespace vorn::wardrobe
