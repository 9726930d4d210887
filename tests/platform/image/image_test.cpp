/*
 * Decodes, encodes and samples small pictures made in memory and compares the results with known
 * colours. Decode yields an optional, so a refused file shows as an empty result, and one test
 * also searches the log through the scene fixture. Row 0 is the bottom row of a picture, and the
 * expected coordinates depend on that.
 */
#include "platform/image/image.h"

#include <gtest/gtest.h>

#include "platform/crypto/crypto.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

constexpr Color32 kRed{255, 0, 0}, kBlue{0, 0, 255};

TEST(Image, TheFirstRowOfAFileIsTheTopOne) {
  // One pixel wide: red above blue.
  const auto image = Image::Decode(*FromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAIAAAAW4yFwAAAAEElEQVQI12P4z8DAwMDwHwAIAAH/zAjTyQAAAABJRU5ErkJggg=="));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->At(0, 0), kBlue);
  EXPECT_EQ(image->At(0, 1), kRed);
  EXPECT_EQ(image->Format(), PixelFormat::Rgb);
}

TEST(Image, PngKeepsEveryPixelAndJpgTheLook) {
  Image image(24, 32, kBlue);
  // Pixels are stored from the bottom row up, so the last 24 * 16 are rows 16 to 31, the upper
  // half.
  std::ranges::fill(image.Pixels().last(24 * 16), kRed);
  image.At(23, 0).a = 7;
  EXPECT_TRUE(std::ranges::equal(Image::Decode(image.EncodePng()).value().Pixels(), image.Pixels()));

  const Image photo = Image::Decode(image.EncodeJpg()).value();
  EXPECT_EQ(photo.Size(), image.Size());
  // Both samples lie far from the colour edge at row 16, where lossy coding could blend red and
  // blue.
  EXPECT_GT(photo.At(2, 2).b, 240);
  EXPECT_GT(photo.At(2, 29).r, 240);
}

TEST(Image, RefusesOtherBrokenAndOversizedFiles) {
  const Bytes png = Image(16, 16, kRed).EncodePng();
  for (size_t size = 0; size < png.size() / 2; ++size) EXPECT_FALSE(Image::Decode(ByteSpan(png).first(size))) << size;
  EXPECT_FALSE(Image::Decode(AsBytes("P6 1 1 255 abc")));
  EXPECT_FALSE(Image::Decode(Image(4097, 4096, kRed, PixelFormat::Rgb).EncodeJpg(1)));
}

using ImageLog = SceneTest;

TEST_F(ImageLog, ABrokenPictureIsLoggedButNoPictureIsNot) {
  const Bytes png = Image(16, 16, kRed).EncodePng();
  // Empty input goes first, before any decode in this test could have logged the message.
  EXPECT_FALSE(Image::Decode({}));
  EXPECT_FALSE(Logged("Cannot read a picture"));
  EXPECT_FALSE(Image::Decode(ByteSpan(png).first(png.size() / 2)));
  EXPECT_TRUE(Logged(fmt::format("Cannot read a picture of {} bytes", png.size() / 2)));
}

TEST(Image, SamplesBetweenTexelCentresAndClampsOutside) {
  Image image(2, 1, kRed);
  image.At(1, 0) = kBlue;
  // The two texel centres lie at u = 0.25 and 0.75; anything left of the first, and NaN too, gives
  // the first texel.
  for (const float u : {-5.0f, 0.25f, NAN}) EXPECT_EQ(Color32(image.SampleBilinear(u, 0.5f)), kRed);
  // Halfway between the centres each channel is 127.5, which rounds to 128.
  EXPECT_EQ(Color32(image.SampleBilinear(0.5f, 9)), Color32(128, 0, 128));
  EXPECT_EQ(Color32(image.SampleBilinear(INFINITY, 0)), kBlue);
}

}  // namespace
}  // namespace vorn
