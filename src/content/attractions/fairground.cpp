/*
 * Builds the meshes of a Ferris wheel, a swinging ship and a carousel. Each function fills a local
 * Model and returns the finished mesh, with the standing parts apart from the moving ones so that
 * these can be turned on their own. The wheel and the ship are modelled around their axle at the
 * origin, and a cabin hangs below its own pivot. Trestle makes the stands of the first two, and
 * Festive hands out the colours by index.
 */
#include "content/attractions/fairground.h"

#include "content/modelling/model.h"
#include "content/modelling/palette.h"

namespace vorn {
namespace {

using namespace palette;

Color Festive(int index) {
  // The colours repeat after six, so index 7 is orange again.
  constexpr std::array kColors = {kRed, kOrange, kYellow, kMint, kBlue, kViolet};
  return kColors[index % kColors.size()];
}

/// A bulb by day, and a light at night.
Paint Bulb(Color light) { return {Lerp(light, kSnow, 0.5f), light}; }

/// A cylinder along z, placed by its centre.
void Axle(Model& model, Vec3 center, float radius, float length, Paint paint) {
  // A cylinder rises from its base, so it is moved back by half its length before the turn lays it
  // along z; that puts its middle at the given centre.
  model.At(center, {90, 0, 0}, [&] { model.Cylinder(kUp * -length / 2.0f, radius, length, paint, 12); });
}

/// Two A-frames that carry an axle along z, on a deck.
MeshPtr Trestle(Vec3 axle, Vec3 deck, Vec2 stance, float topDepth, float thickness, Paint legs) {
  Model model;
  model.Box({}, deck, kWood);
  // Raised slightly above the deck, because two faces at the same height would flicker.
  model.Patch(kUp * (deck.y + 0.004f), Vec2(deck.x, deck.z) - 0.3f, kCream);
  // One frame is built at positive z and repeated half a turn round for the other side. The legs
  // are mirrored in x, so they meet at the top only if the axle's x is 0.
  model.Around(2, [&](int) {
    const Vec3 top = axle + kForward * topDepth;
    const Vec3 foot{stance.x, 0, stance.y};
    model.Mirrored([&] {
      model.Beam(foot, top, thickness, legs);
      model.SoftBox(foot, Vec3(2.4f, 1, 2.4f) * thickness, 0.04f, kStone);
    });
    const Vec3 brace = Lerp(foot, top, 0.45f);
    // Joins the points 45% of the way up both legs. It stays outside Mirrored because it already
    // spans both sides.
    model.Beam(brace, brace * Vec3(-1, 1, 1), thickness * 0.6f, legs);
    Axle(model, top + kForward * thickness * 0.5f, thickness * 2.2f, thickness, kRed);
    Axle(model, top + kForward * thickness * 0.7f, thickness * 1.3f, thickness, {kYellow, kWindowGlow});
  });
  Axle(model, axle, thickness * 0.6f, 2 * topDepth, kSteel);
  return model.Finish();
}

void Horse(Model& model, Color coat, Color saddle) {
  model.SoftBox({0, -0.17f, 0}, {0.17f, 0.16f, 0.44f}, 0.035f, coat);
  model.Box({0, -0.1f, -0.01f}, {0.19f, 0.1f, 0.17f}, saddle);
  model.Beam({0, -0.08f, 0.17f}, {0, 0.13f, 0.25f}, 0.1f, coat);
  model.SoftBox({0, 0.07f, 0.3f}, {0.11f, 0.1f, 0.2f}, 0.025f, coat);
  model.Beam({0, 0, 0.14f}, {0, 0.2f, 0.21f}, 0.04f, saddle);
  model.Beam({0, -0.04f, -0.21f}, {0, -0.2f, -0.31f}, 0.045f, saddle);
  // Only the parts off the midline, the eyes and legs, are mirrored; the body, neck and head above
  // lie across it and are built once. The horse looks along positive z.
  model.Mirrored([&] {
    model.Box({0.052f, 0.125f, 0.3f}, {0.012f, 0.02f, 0.02f}, kInk);
    model.Beam({0.05f, -0.14f, 0.15f}, {0.05f, -0.3f, 0.26f}, 0.045f, coat);
    model.Beam({0.05f, -0.14f, -0.15f}, {0.05f, -0.32f, -0.22f}, 0.045f, coat);
  });
}

}  // namespace

MeshPtr FerrisWheelModel::Stand() { return Trestle(kAxle, kDeck, {3.6f, 1.9f}, 0.85f, 0.26f, {kSnow, kNavy}); }

// Index 0 is at the top, and index kCabins comes round to it again, which lets Wheel ask for the
// pivot after the last one.
Vec3 FerrisWheelModel::Pivot(int index) { return AngleAxis(360.0f * index / kCabins, kForward) * kUp * kRadius; }

MeshPtr FerrisWheelModel::Wheel() {
  constexpr float kRimOffset = 0.55f, kInnerRing = 0.55f;
  Model model;
  model.footShade = 1;
  for (int i = 0; i < kCabins; ++i) {
    const Vec3 here = Pivot(i), next = Pivot(i + 1);
    // The midpoint of two neighbouring pivots, pushed out to the full radius, gives the rim two
    // beams per cabin and a rounder shape. It needs at least three cabins: two opposite pivots
    // would add up to zero, which has no direction.
    const Vec3 between = Normalized(here + next) * kRadius;
    model.Beam(here - kForward * kRimOffset, here + kForward * kRimOffset, 0.07f, kSteel);
    for (const float side : {-kRimOffset, kRimOffset}) {
      const Vec3 offset = kForward * side;
      model.Beam(offset, here + offset, 0.08f, {kSnow, Festive(i)});
      model.Beam(here + offset, between + offset, 0.14f, {kPink, kPink});
      model.Beam(between + offset, next + offset, 0.14f, {kPink, kPink});
      model.Beam(here * kInnerRing + offset, next * kInnerRing + offset, 0.1f, {kYellow, kOrange});
      // A box stands on its base, so half its size of 0.22 is taken off to centre the bulb on the
      // rim.
      model.Box(between + offset - kUp * 0.11f, Vec3(0.22f), Bulb(kWindowGlow));
    }
  }
  return model.Finish();
}

MeshPtr FerrisWheelModel::Cabin(int index) {
  constexpr float kFloor = -1.16f, kEaves = -0.32f;
  const Color color = Festive(index);
  Model model;
  model.SoftBox({0, kFloor, 0}, {0.9f, 0.08f, 0.74f}, 0.03f, color);
  // The bench reaches from the floor exactly to kSeat.y, so it follows when the seat is moved.
  model.Box({0, kFloor, kSeat.z + 0.08f}, {0.78f, kSeat.y - kFloor, 0.3f}, kCream);
  model.Box({0, kFloor, 0.34f}, {0.86f, 0.42f, 0.05f}, color);
  model.Box({0, kFloor, -0.34f}, {0.86f, 0.22f, 0.05f}, color);
  model.Mirrored([&] {
    model.Box({0.42f, kFloor, 0}, {0.05f, 0.34f, 0.68f}, color);
    for (const float z : {-0.33f, 0.33f}) model.Box({0.41f, kFloor, z}, {0.04f, kEaves - kFloor, 0.04f}, kSnow);
  });
  model.Box({0, kEaves - 0.04f, 0}, {0.88f, 0.04f, 0.72f}, {kCream, kWindowGlow});
  model.Taper({0, kEaves, 0}, {1, 0.22f, 0.84f}, {0.3f, 0.25f}, color);
  // The hanger ends at y = 0, the pivot. The roof reaches 0.42 to either side in z, which fits
  // between the wheel's two rims at 0.55.
  model.Box({0, kEaves, 0}, {0.06f, -kEaves, 0.06f}, kSteel);
  return model.Finish();
}

MeshPtr SwingModel::Stand() { return Trestle(kAxle, kDeck, {2.4f, 1.5f}, 0.7f, 0.18f, {kTeal, kTeal.Shaded(0.5f)}); }

MeshPtr SwingModel::Ship() {
  constexpr float kKeel = 4.12f, kSegmentDegrees = 7;
  constexpr int kSegments = 4;
  Model model;
  // The hull follows the arc that it swings on, so that it clears the deck.
  model.Mirrored([&] {
    for (int i = 0; i < kSegments; ++i) {
      const float beam = i + 1 < kSegments ? 0.9f : 0.62f;
      // The segments are centred at 3.5, 10.5, 17.5 and 24.5 degrees, and their mirror images
      // complete a hull of 56 degrees. At the keel's radius of 4.12 a segment of 7 degrees needs a
      // width of about 0.504, so 0.51 closes the joints with a little overlap.
      model.At({}, {0, 0, (i + 0.5f) * kSegmentDegrees}, [&] {
        model.Taper({0, -kKeel, 0}, {0.51f, 0.14f, beam * 0.6f}, {0.5f, beam}, kBark);
        for (const float side : {-0.5f, 0.5f}) {
          model.Box({0, 0.14f - kKeel, side * beam}, {0.5f, 0.24f, 0.06f}, kWood);
          model.Box({0, 0.38f - kKeel, side * beam}, {0.49f, 0.04f, 0.09f}, Bulb(kYellow));
          Axle(model, {0, 0.25f - kKeel, side * (beam + 0.06f)}, 0.1f, 0.03f, {Festive(i), Festive(i).Shaded(0.6f)});
        }
      });
    }
    // Turned by 28 degrees, where the last segment ends; a change to the number or angle of the
    // segments carries the end pieces along.
    model.At({}, {0, 0, kSegments * kSegmentDegrees}, [&] {
      model.Taper({0.08f, -kKeel, 0}, {0.3f, 0.95f, 0.66f}, {0.14f, 0.16f}, kWood, {0.2f, 0});
      model.SoftBox({0.38f, 0.9f - kKeel, 0}, {0.42f, 0.22f, 0.22f}, 0.05f, kRed);
      model.Box({0.4f, 1.03f - kKeel, 0}, {0.05f, 0.05f, 0.24f}, Bulb(kYellow));
    });
    for (const float z : {-0.45f, 0.45f}) model.Beam({0, 0, z}, {1.25f, -3.55f, z}, 0.08f, Bulb(kOrange));
  });
  for (const Vec3& seat : kSeats) {
    model.Box(seat - kUp * 0.14f, {0.2f, 0.14f, 0.8f}, kRed);
    // The back takes the sign of the seat's x and so stands on the side away from the middle:
    // riders at the two ends face each other.
    model.Box(seat + Vec3(std::copysign(0.13f, seat.x), -0.1f, 0), {0.04f, 0.3f, 0.8f}, kRed);
  }
  return model.Finish();
}

MeshPtr CarouselModel::Floor() {
  Model model;
  // The cream disc is 0.01 higher and 0.12 smaller in radius, which leaves a red border showing.
  model.Cylinder({}, kRadius, 0.05f, kRed, 24).Cylinder({}, kRadius - 0.12f, 0.06f, kCream, 24);
  model.Cylinder({}, 0.5f, 0.3f, kTeal).Cylinder(kUp * 0.3f, 0.4f, kEaves - 0.3f, {kMint, kWindowGlow.Shaded(0.5f)});
  return model.Finish();
}

MeshPtr CarouselModel::Turntable() {
  constexpr float kPeak = 2.45f;
  constexpr int kStripes = 12;
  Model model;
  model.Cylinder(kUp * kEaves, kRadius, 0.18f, {kYellow, kOrange.Shaded(0.45f)}, kStripes);
  model.Ball(kUp * (kPeak + 0.08f), Vec3(0.14f), Bulb(kYellow));
  model.Around(kStripes, [&](int stripe) {
    // Half a stripe's angle, 15 degrees for twelve stripes. With the corner mirrored in x the
    // triangle spans 30 degrees, so the twelve close the roof. The number must stay even, or two
    // stripes of one colour would meet.
    const Vec3 corner = AngleAxis(180.0f / kStripes, kUp) * kForward * (kRadius + 0.1f) + kUp * (kEaves + 0.17f);
    model.Polygon(std::array{corner * Vec3(-1, 1, 1), corner, kUp * kPeak}, stripe % 2 ? kRed : kSnow);
    model.Box({0, kEaves + 0.04f, kRadius - 0.05f}, Vec3(0.1f), Bulb(Festive(stripe)));
  });
  model.Around(kHorses, [&](int horse) {
    model.Box({kSaddle.x, 0, 0.16f}, {0.03f, kEaves, 0.03f}, kYellow);
    // Poles and horses belong to the same mesh as the roof and so turn with it.
    model.At(kSaddle, {}, [&] { Horse(model, horse % 2 ? kSnow : kBlossom, Festive(horse)); });
  });
  return model.Finish();
}

}  // namespace vorn
