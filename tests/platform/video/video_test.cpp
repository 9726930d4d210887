/*
 * Plays a small generated clip through VideoPlayer and checks its last picture, its looping and
 * what a truncated file does. Play writes the given bytes to disk and makes a player for them,
 * then each test steps the scene until the player reaches the awaited state.
 */
#include "platform/render/texture.h"
#include "platform/video/video_codec.h"
#include "platform/video/video_player.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

class VideoTest : public SceneTest {
 protected:
  VideoPlayer& Play(ByteSpan content, bool loop) {
    EXPECT_TRUE(WriteFile(dataFolder / "clip.mp4", content));
    return Make<VideoPlayer>([&](VideoPlayer& player) {
      player.file = dataFolder / "clip.mp4";
      player.loop = loop;
    });
  }

  /// Blue, with a red top half in the last frame.
  const Bytes clip = EncodeVideo(5, 10, [](int frame) {
    Image image(64, 32, {0, 0, 255});
    // The bottom row comes first, so skipping 64 * 16 pixels passes over the lower 16 of the 32
    // rows.
    if (frame == 4) std::ranges::fill(image.Pixels().subspan(64 * 16), Color32(255, 0, 0));
    return image;
  });
};

TEST_F(VideoTest, PlaysOnceToItsLastFrameTheRightWayUp) {
  VideoPlayer& player = Play(clip, false);
  bool finished = false;
  player.onFinished.Connect(*this, [&] { finished = true; });
  ASSERT_TRUE(StepUntil([&] { return finished; }));
  const Image shown = player.texture->ReadPixels();
  // Rows 28 and 3 lie well inside the two halves, and the loose limit allows for lossy
  // compression.
  EXPECT_GT(shown.At(30, 28).r, 200);
  EXPECT_GT(shown.At(30, 3).b, 200);
}

TEST_F(VideoTest, LoopsUntilItsObjectGoes) {
  VideoPlayer& player = Play(clip, true);
  // The clip has five frames, so a 13th is reached only in the third pass.
  EXPECT_TRUE(StepUntil([&] { return player.FramesShown() > 12; }));
}

TEST_F(VideoTest, ABrokenFileIsLoggedAndTheGameGoesOn) {
  VideoPlayer& player = Play(ByteSpan(clip).first(clip.size() / 2), true);
  ASSERT_TRUE(StepUntil([&] { return !player.IsPlaying(); }));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace vorn
