/*
 * Checks a world's thumbnail in both directions: ComposeThumbnail makes encoded bytes from a
 * world's picture and an optional background, and ThumbnailPicture makes a sprite from such bytes.
 * The pictures are built in memory from flat colours, so no scene is needed.
 */
#include <gtest/gtest.h>

#include "personal_world/my_world_controller.h"
#include "personal_world/my_world_theme.h"
#include "platform/image/image.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

TEST(MyWorldPictures, AThumbnailWithoutBackgroundIsClearWhereTheWorldLeftTheBackground) {
  Image background(4, 2, {120, 180, 255, 255}, PixelFormat::Rgb);
  Image world = background;
  world.At(1, 0) = {200, 40, 40, 255};
  world.At(2, 1) = {120, 180, 254, 255};  // One step off the background is the world's.
  const std::optional<Image> clear = Image::Decode(ComposeThumbnail(&background, world));
  ASSERT_TRUE(clear);
  EXPECT_EQ(clear->At(0, 0).a, 0);
  EXPECT_EQ(clear->At(1, 0).a, 255);
  EXPECT_EQ(clear->At(1, 0).r, 200);
  EXPECT_EQ(clear->At(2, 1).a, 255);

  // With no background to compare against, even pixels of the background's colour stay solid.
  const std::optional<Image> opaque = Image::Decode(ComposeThumbnail(nullptr, world));
  ASSERT_TRUE(opaque);
  for (const Color32 pixel : opaque->Pixels()) EXPECT_EQ(pixel.a, 255);
}

TEST(MyWorldPictures, AThumbnailShowsWholeWhateverItsSizeAndNothingForNoBytes) {
  // 300 is no power of two, and its sprite must still measure 300 by 150.
  for (const int side : {128, 256, 300}) {
    const SpritePtr picture = ThumbnailPicture(Image(side, side / 2, {10, 20, 30, 255}).EncodePng());
    ASSERT_TRUE(picture) << side;
    EXPECT_EQ(picture->rect.Size(), Vec2(static_cast<float>(side), static_cast<float>(side / 2)));
  }
  EXPECT_FALSE(ThumbnailPicture(std::nullopt));
  EXPECT_FALSE(ThumbnailPicture(Bytes{}));
  EXPECT_FALSE(ThumbnailPicture(Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace vorn
