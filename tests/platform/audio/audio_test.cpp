/*
 * Checks synthesised tones sample by sample, then playback: without a device, where a source's
 * progress follows simulated time, and through SDL_mixer's channels with its dummy driver.
 */
#include <SDL_mixer.h>

#include "platform/audio/synth.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

class AudioTest : public SceneTest {
 protected:
  static AudioClipPtr Tone(Synth::Ending ending) {
    Synth synth(1, ending);
    synth.Phrase({.gain = 5, .sustain = 1}, 0.3f, 0.5f, "A4 - | .");
    return synth.Finish("Tone");
  }
};

TEST_F(AudioTest, ALoopIsInTuneAndNeitherClipsNorClicksAtItsSeam) {
  const auto samples = Tone(Synth::Ending::Loop)->samples;
  int rises = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // The index wraps, so the jump from the last sample to the first is held to the same limit as
    // the others.
    const int next = samples[(i + 1) % samples.size()];
    rises += samples[i] < 0 && next >= 0;
    ASSERT_LT(std::abs(next - samples[i]), 2600) << i;
  }
  // A sine-like tone crosses zero upwards once per cycle, and A4 is 440 Hz over one second.
  EXPECT_NEAR(rises, 440, 2);
  EXPECT_EQ(Tone(Synth::Ending::Fade)->samples.back(), 0);
}

TEST_F(AudioTest, ASourceKeepsTimeWithNoDevice) {
  auto& source = Make<AudioSource>();
  source.clip = Tone(Synth::Ending::Fade);
  source.Play();
  Pass(0.6f);
  source.Pause();
  Pass(5);
  source.Play();
  Pass(0.3f);
  // 0.6 + 0.3 seconds played is still short of the one-second clip; the five paused seconds do not
  // count.
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopCutsThem) {
  // The driver must be chosen before the device is opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::Open();
  ASSERT_TRUE(Audio::IsAudible());
  auto& source = Make<AudioSource>();
  const AudioClipPtr longShot = Synth(60).Finish("Long");
  source.PlayOneShot(longShot);
  source.PlayOneShot(longShot);
  source.SetMuted(true);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_EQ(Mix_Volume(1, -1), 0);
  source.Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
  Audio::Close();
}

}  // namespace
}  // namespace vorn
