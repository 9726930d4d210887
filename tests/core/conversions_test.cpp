/*
 * Checks conversions whose exact rounding matters: angles packed into a byte, rotations stored as
 * JSON, and image sizes and samples.
 */
#include <gtest/gtest.h>

#include "core/extensions.h"
#include "core/image_utility.h"

namespace vorn {
namespace {

using Result = ImageUtility::ResultCode;

TEST(ByteAngles, EveryQuarterTurnComesBackAndTheRestRoundsDown) {
  for (int code = 0; code < 256; ++code) {
    // A code holds a quarter turn from 0 to 3 for each of three axes, two bits apiece. The top two
    // bits are not kept, so 200 comes back as 200 % 64 = 8.
    EXPECT_EQ(Extensions::ToByteAngles(Extensions::ToEulerAngles(ByteAngleFlag(code))), ByteAngleFlag(code % 64));
  }
  // 270, 90 and 180 degrees are 3, 1 and 2 quarter turns, and 3 * 16 + 1 * 4 + 2 = 54.
  EXPECT_EQ(Extensions::ToByteAngles({270, 90, 180}), ByteAngleFlag(54));
  EXPECT_EQ(Extensions::ToByteAngles({89.9f, 359.9f, 90}), ByteAngleFlag::Y_270 | ByteAngleFlag::Z_90);
}

TEST(StoredPose, ARotationKeepsItsComponentsThroughJson) {
  EXPECT_EQ(DumpJson(XYZW(Quat(4, 1, 2, 3))), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
  const Quat turn = Euler(10, 20, 30);
  EXPECT_EQ(Extensions::XYZWToQuaternion(ParseJson<XYZW>(DumpJson(XYZW(turn)))), turn);
}

TEST(ImageUtility, ClampKeepsTheProportionWithinTheLimit) {
  const Image source(1000, 300, {10, 20, 30}, PixelFormat::Rgb);
  // The longer side becomes 128 and the other is rounded down, but not below 1: 100 x 300 gives
  // 100 * 128 / 300 = 42. The last case is taller than the source's 300, and must also empty the
  // image left by the case before.
  const std::tuple<Vec2i, Result, Vec2i> cases[] = {
      {{200, 100}, Result::MAXSIZE_LIMIT, {128, 64}},
      {{100, 300}, Result::MAXSIZE_LIMIT, {42, 128}},
      {{256, 256}, Result::MAXSIZE_LIMIT, {128, 128}},
      {{129, 128}, Result::MAXSIZE_LIMIT, {128, 127}},
      {{1000, 1}, Result::MAXSIZE_LIMIT, {128, 1}},
      {{128, 128}, Result::SUCCESS, {128, 128}},
      {{0, -3}, Result::SUCCESS, {1, 1}},
      {{50, 301}, Result::OVER_SIZE, {0, 0}},
  };
  Image clamped;
  for (const auto& [target, result, size] : cases) {
    SCOPED_TRACE(fmt::format("{} x {}", target.x, target.y));
    EXPECT_EQ(ImageUtility::Clamp(source, clamped, target.x, target.y, 128), result);
    EXPECT_EQ(clamped.Size(), size);
    if (!clamped.Empty()) EXPECT_EQ(clamped.Format(), PixelFormat::Rgb);
  }
}

TEST(ImageUtility, SamplesAtEachPixelsCorner) {
  Image source(4, 1);
  for (int x = 0; x < 4; ++x) source.At(x, 0).r = 40 * x;
  const Image half = Extensions::ScaleTexture(source, 2, 1);
  EXPECT_EQ(half.At(0, 0).r, 0);
  // The second pixel's corner lies halfway along the source, on the border between 40 and 80,
  // which blends to 60. Sampling at pixel centres would give 20 and 100.
  EXPECT_EQ(half.At(1, 0).r, 60);
}

}  // namespace
}  // namespace vorn
