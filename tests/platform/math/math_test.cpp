/*
 * Checks rotations, noise, frustum culling and curves against values that can be worked out by
 * hand. Space is left-handed: x is right, y is up and z is forward. Rotations are compared by what
 * they do to a direction or by the angle between them, since different Euler angles can describe
 * the same rotation.
 */
#include <gtest/gtest.h>

#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "platform/math/shapes.h"

namespace vorn {
namespace {

bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; }

TEST(Math, EulerAnglesTurnAboutZThenXThenYInALeftHandedSpace) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
  // About Z first, right becomes up; about X, up becomes forward; about Y, forward becomes right
  // again.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
  // Angles read back into 0 to 360: -30 as 330, -90 as 270 and 400 as 40.
  EXPECT_EQ(ToEuler(Euler(-30, -90, 400)), Vec3(330, 270, 40));
}

TEST(Math, PerlinNoiseLiesAboutInZeroToOneAndIsSmooth) {
  float lowest = 1, highest = 0, largestStep = 0;
  for (int i = 0; i < 40'000; ++i) {
    // A 200 x 200 grid in steps of 0.05, so both coordinates run from 0 to 9.95.
    const float x = static_cast<float>(i % 200) * 0.05f, y = static_cast<float>(i / 200) * 0.05f;
    const float value = PerlinNoise(x, y);
    lowest = std::min(lowest, value), highest = std::max(highest, value);
    largestStep = std::max(largestStep, std::abs(PerlinNoise(x + 0.01f, y) - value));
  }
  EXPECT_GE(lowest, -0.05f);
  EXPECT_LE(highest, 1.05f);
  EXPECT_LT(lowest, 0.3f);
  EXPECT_GT(highest, 0.7f);
  EXPECT_LT(largestStep, 0.03f);
  // At whole coordinates gradient noise is zero, which lies at 0.5 on this scale.
  EXPECT_FLOAT_EQ(PerlinNoise(3, 7), 0.5f);
}

TEST(Math, QuarterTurnsReadBackExactly) {
  for (int turns = 0; turns < 64; ++turns) {
    // Two bits per axis cover all 64 combinations: 27 gives 3, 2 and 1, thus (270, 180, 90).
    const Quat rotation = Euler(Vec3(turns & 3, turns >> 2 & 3, turns >> 4) * 90.0f);
    const Vec3 read = ToEuler(rotation);
    for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(std::fmod(read[axis], 90) == 0 && read[axis] < 360) << turns;
    // With X at 90 or 270 the Y and Z turns share an axis, so the angles may differ from those put
    // in while the rotation stays the same.
    EXPECT_LT(Angle(Euler(read), rotation), 0.01f) << turns;
  }
}

TEST(Math, RotationsReachTheirDirectionEvenOppositeOrStraightUp) {
  RandomSource random(3);
  // Straight up and down run parallel to the usual up vector, and -kUp is opposite to kUp, so a
  // cross product gives no axis there.
  for (const Vec3& to : {kUp, -kUp, -kForward, kForward, Normalized(random.InsideUnitSphere())}) {
    EXPECT_TRUE(Near(LookRotation(to) * kForward, to));
    EXPECT_TRUE(Near(FromToRotation(kUp, to) * kUp, to));
  }
  // The short way to 270 is 90 degrees backwards, so a step of 30 ends at 330.
  EXPECT_NEAR(Angle(RotateTowards({}, Euler(0, 270, 0), 30), Euler(0, 330, 0)), 0, 0.01f);
}

TEST(Math, AFrustumKeepsWhatShows) {
  const Frustum view = Frustum::FromMatrix(Perspective(90, 1, 1, 10));
  // At 90 degrees the view is as wide to each side as it is deep. A unit box at x = 5.9, z = 5 has
  // a corner at (5.4, 5.5), inside; at 6.1 that corner is at (5.6, 5.5), outside.
  const auto shows = [&](Vec3 center) { return view.Intersects(Bounds::FromCenter(center, Vec3(1))); };
  EXPECT_TRUE(shows({5.9f, 0, 5}));
  EXPECT_FALSE(shows({6.1f, 0, 5}));
  EXPECT_FALSE(shows({0, 0, -5}));
  EXPECT_FALSE(shows({0, 0, 10.6f}));
}

TEST(Math, CurvesFollowTheirSlopesAndHoldTheirEnds) {
  EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
  // With flat ends the curve is 3t² - 2t³: 0.1875 - 0.03125 at t = 0.25.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(9), 6);
}

}  // namespace
}  // namespace vorn
