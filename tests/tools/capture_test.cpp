/*
 * Checks the capture tools down to the pixels they write. Combine is tried on single pixels first;
 * then TransparencyCapture photographs two cubes, one command at a time, and ScreenCapture is
 * worked through F12 and F11. The files land in the test's data folder, from which Picture reads
 * them back. Errors that a test provokes are taken from the log before it goes on.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/render/picture_fixture.h"
#include "tools/capture/screen_capture.h"
#include "tools/capture/transparency_capture.h"

namespace vorn {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(TransparencyRule, OpacityComesFromTheRedOfTheTwoRenders) {
  struct Case {
    Color32 black, white, wanted;
  };
  // Alpha is 255 less the gain in red from black to white, and the colour is the black render
  // divided by it. For half red that is 255 - (255 - 128) = 128, then 128 / (128 / 255) = 255.
  const Case cases[] = {
      {{40, 90, 200}, {40, 90, 200}, {40, 90, 200, 255}},  // the same over both: opaque, as drawn
      {{128, 0, 0}, {255, 128, 128}, {255, 0, 0, 128}},    // half red: alpha 0.5, colour from the black render
      {{0, 0, 0, 0}, {10, 20, 30, 40}, {10, 20, 30, 40}},  // nothing at all over black keeps the white render
      {{0, 0, 0}, {255, 255, 255}, {0, 0, 0, 0}},          // background only: fully clear, stored as zeros
  };
  for (const Case& c : cases) {
    Image black(1, 1, c.black), white(1, 1, c.white);
    // The result replaces the white image.
    TransparencyCapture::Combine(black, white);
    EXPECT_EQ(white.At(0, 0), c.wanted) << int(c.black.r) << " over black";
  }
  Image small(1, 1), large(2, 1);
  EXPECT_THROW(TransparencyCapture::Combine(small, large), std::invalid_argument);
}

class CaptureTest : public PictureFixture {
 protected:
  CaptureTest() { camera.object.tag = Camera::kMainTag; }

  static std::optional<Image> Picture(const Path& file) {
    const auto bytes = ReadFile(file);
    // Empty when the file can't be read, so a test has to assert on it before using the image.
    return bytes ? Image::Decode(*bytes) : std::nullopt;
  }
};

TEST_F(CaptureTest, ObjectsComeOutOnAClearBackgroundOneACommand) {
  // The cubes span x from -3 to -1 and from 1 to 3, so each can be checked in a picture without
  // the other behind it.
  MeshRenderer& glass = AddCube({-2, 0, 0}, Unlit(kRed.WithAlpha(0.5f), Blend::Alpha), Vec3(2));
  MeshRenderer& brick = AddCube({2, 0, 0}, Unlit(kBlue), Vec3(2));
  glass.object.name = "glass";
  brick.object.name = "brick";
  auto& capture = Make<TransparencyCapture>([&](TransparencyCapture& tool) {
    tool.cam = camera;
    tool.path = "out/";
    tool.target = {glass.object, brick.object};
  });
  // Both start hidden; a capture shows its own target and hides it again once the file is written.
  for (const MeshRenderer* shown : {&glass, &brick}) shown->object.SetActive(false);
  const auto run = [&](std::string_view label) {
    for (const Command& command : capture.Commands()) {
      if (command.label == label) command.run({});
    }
    Step();
  };

  run("Capture");  // no folder "out": nothing is written, and the same object is tried again
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
  EXPECT_TRUE(glass.object.IsActive());
  EXPECT_EQ(capture.index, 0);

  std::filesystem::create_directories(dataFolder / "out");
  run("Capture");
  EXPECT_FALSE(glass.object.IsActive());
  const std::optional<Image> pane = Picture(dataFolder / "out/glass.png");
  ASSERT_TRUE(pane);
  ASSERT_EQ(pane->Size(), Vec2i(128, 128));
  const Vec3 middle = camera.WorldToScreenPoint({-2, 0, 0});
  const Color32 seen = pane->At(static_cast<int>(middle.x), static_cast<int>(middle.y));
  EXPECT_NEAR(seen.a, 128, 3);
  EXPECT_GT(seen.r, 250);
  EXPECT_EQ(pane->At(2, 2), Color32(0, 0, 0, 0));
  EXPECT_EQ(pane->At(100, 64).a, 0) << "the brick stayed hidden";

  run("Capture");
  const std::optional<Image> solid = Picture(dataFolder / "out/brick.png");
  ASSERT_TRUE(solid);
  const Vec3 right = camera.WorldToScreenPoint({2, 0, 0});
  EXPECT_EQ(solid->At(static_cast<int>(right.x), static_cast<int>(right.y)), Color32(0, 0, 255, 255));
  EXPECT_EQ(camera.background, Camera::Background::Color);
  EXPECT_EQ(camera.backgroundColor, kClear) << "the camera's own background comes back";

  run("Capture");  // past the end
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no object at index 2")));
  // A command past the last target leaves the index where it was, so repeating it can't run
  // further.
  EXPECT_EQ(capture.index, 2);
}

TEST_F(CaptureTest, F12StopsTimeAndSavesTheViewUntilF11) {
  AddCube({0, 0, 0}, Unlit(kGreen), Vec3(2));
  Make<ScreenCapture>();
  // Down and up get a step each, so the press is seen in one frame and the key is free again
  // before the next press.
  const auto press = [](Key key) {
    InputFeed::KeyPress(key, true);
    Step();
    InputFeed::KeyPress(key, false);
    Step();
  };
  press(Key::F12);
  EXPECT_EQ(Time::scale, 0);
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "Screenshots")) files.push_back(entry);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_THAT(files[0].filename().string(),
              MatchesRegex("Screenshot_[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}_128x128\\.png"));
  EXPECT_TRUE(Logged("Screenshot saved to: " + std::filesystem::absolute(files[0]).lexically_normal().string()));
  const std::optional<Image> shot = Picture(files[0]);
  ASSERT_TRUE(shot);
  // A screenshot is saved without alpha, unlike the transparent captures.
  EXPECT_EQ(shot->Format(), PixelFormat::Rgb);
  EXPECT_EQ(shot->At(64, 64), Color32(0, 255, 0));
  Pass(5);
  EXPECT_EQ(Time::scale, 0) << "a shot holds time until F11";
  press(Key::F11);
  EXPECT_EQ(Time::scale, 1);
  // The one ScreenCapture made above counts as a taker of the full-screen key.
  EXPECT_EQ(InputFeed::fullScreenKeyTakers, 1);
}

}  // namespace
}  // namespace vorn
