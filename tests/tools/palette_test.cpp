/*
 * Tests a palette tool that writes an image two rows high, either by joining two textures or by
 * widening one and stamping marks into both rows. Source textures colour each pixel by its own
 * position, so an output entry tells where it came from. Entries are numbered row by row: at size
 * 256, entry 256 + 5 is column 5 of the second row. The written file is decoded again for the
 * checks.
 */
#include <gmock/gmock.h>

#include "platform/device/device.h"
#include "support/scene_test.h"
#include "tools/palette/pixel_color_check.h"
#include "voxel/palette.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PaletteTest : public SceneTest {
 protected:
  // The tool does not make this folder itself, so without it a write would fail, as the last test
  // shows.
  PaletteTest() { std::filesystem::create_directories(Device::StreamingAssetsFolder()); }

  /// Pixel (x, y) is (x, y, 7, 255), so every entry tells where it came from.
  static TexturePtr Source(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) image.At(x, y) = Color32(x, y, 7);
    }
    return Texture::Make(std::move(image));
  }
  static std::optional<Image> Written() {
    const auto bytes = ReadFile(PixelColorCheck::OutputFile());
    return bytes ? Image::Decode(*bytes) : std::nullopt;
  }
  PixelColorCheck& check = Make<PixelColorCheck>();
};

TEST_F(PaletteTest, MixJoinsTheTwoHalvesOfTheStandardPaletteBackTogether) {
  const Image whole = PaletteImage(StandardPalette());
  const auto columns = [&](int from, int width) {
    Image part(width, 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < width; ++x) part.At(x, y) = whole.At(from + x, y);
    }
    return Texture::Make(part);
  };
  check.sprite1 = columns(0, 161);
  // The first 161 columns come from sprite1 and the other 95 from sprite2, 256 together.
  check.sprite2 = columns(161, 95);
  check.Mix();
  EXPECT_EQ(check.size, 256);
  const std::optional<Image> written = Written();
  ASSERT_TRUE(written);
  ASSERT_EQ(written->Size(), Vec2i(256, 2));
  EXPECT_TRUE(std::ranges::equal(written->Pixels(), whole.Pixels()));
  EXPECT_TRUE(std::ranges::equal(check.newColor, whole.Pixels()));
}

TEST_F(PaletteTest, MixReadsPastASmallSourceAsTransparentBlack) {
  check.sprite1 = Source(100, 2);
  check.sprite2 = Source(40, 1);  // 40 pixels in all: only 40 columns of each row come from it
  check.Mix();
  const std::vector<Color32>& mixed = check.newColor;
  EXPECT_EQ(mixed[99], Color32(99, 0, 7));
  EXPECT_EQ(mixed[100], Color32(0, 0, 0, 0));
  EXPECT_EQ(mixed[161 + 39], Color32(39, 0, 7));
  EXPECT_EQ(mixed[161 + 40], Color32(0, 0, 0, 0));
  EXPECT_EQ(mixed[256 + 5], Color32(5, 1, 7));
  // Entry 417 is 256 + 161, the first column of the second row that belongs to sprite2.
  EXPECT_EQ(mixed[417], Color32(0, 0, 0, 0)) << "sprite2 has no second row";

  check.sprite1 = Source(161, 2);
  check.sprite2 = {};
  check.Mix();  // the first half of row 0 is there, and nothing is written
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no sprite2")));
  // Entry 160 is the last column that sprite1 fills in row 0. Row 1 is still clear, so the missing
  // sprite2 stopped the work before it.
  EXPECT_EQ(check.newColor[160], Color32(160, 0, 7));
  EXPECT_EQ(check.newColor[256], Color32(0, 0, 0, 0));
}

TEST_F(PaletteTest, ReadTextureWidensAndStampsBothRows) {
  struct Case {
    int size, width, height;
    /// Entry and the colour it must hold.
    std::vector<std::pair<int, Color32>> wanted;
  };
  const Color32 kClear(0, 0, 0, 0), kFirstStamp(0, 0, 0, 50), kLastStamp(255, 255, 255, 200);
  // The marks lie in columns 161 to 168 of both rows. A source 161 wide ends just before them, so
  // column 169 stays clear. One 175 wide runs past them: column 165 is overwritten, while column
  // 170 keeps its source pixel. That source has one row, so the second row holds the marks alone.
  const Case cases[] = {
      {170,
       161,
       2,
       {{160, {160, 0, 7}},
        {161, kFirstStamp},
        {168, kLastStamp},
        {169, kClear},
        {170, {0, 1, 7}},
        {170 + 161, kFirstStamp},
        {339, kClear}}},
      {180,
       175,
       1,
       {{160, {160, 0, 7}}, {165, {255, 255, 255, 50}}, {170, {170, 0, 7}}, {180, kClear}, {180 + 168, kLastStamp}}},
  };
  for (const Case& c : cases) {
    check.size = c.size;
    check.sprite1 = Source(c.width, c.height);
    check.ReadTexture();
    EXPECT_TRUE(Logged(std::to_string(2 * c.size)));
    const std::optional<Image> written = Written();
    ASSERT_TRUE(written);
    ASSERT_EQ(written->Size(), Vec2i(c.size, 2));
    for (const auto& [entry, colour] : c.wanted) {
      EXPECT_EQ(written->Pixels()[entry], colour) << c.width << " wide, entry " << entry;
    }
  }
}

TEST_F(PaletteTest, ReadTextureRefusesWhatDoesNotFitAndWritesNothing) {
  // Size 168 ends at column 167, short of the last mark in column 168. The second source has three
  // rows where the palette has two. The third has 341 pixels, one more than the 2 * 170 entries.
  const std::tuple<int, int, int> misfits[] = {{168, 161, 2}, {170, 100, 3}, {170, 341, 1}};
  for (const auto& [size, width, height] : misfits) {
    check.size = size;
    check.sprite1 = Source(width, height);
    check.ReadTexture();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("does not fit"))) << size << " " << width << "x" << height;
  }
  EXPECT_FALSE(std::filesystem::exists(PixelColorCheck::OutputFile()));

  // This remove works only on an empty folder, which holds because the refused calls above wrote
  // no file.
  std::filesystem::remove(Device::StreamingAssetsFolder());
  check.size = 170;
  check.sprite1 = Source(161, 2);
  check.ReadTexture();  // the folder is not made
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
  EXPECT_FALSE(std::filesystem::exists(Device::StreamingAssetsFolder()));
}

}  // namespace
}  // namespace vorn
