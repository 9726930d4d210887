/*
 * Checks the generated clips sample by sample, and then how the sound manager switches between its
 * music source and its effects source. The fixture registers a scene that builds the manager and
 * loads it, so a test can load that scene again to provoke a second manager.
 */
#include "scenes/sound/sound.h"

#include "content/sounds/sounds.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

class SoundTest : public SceneTest {
 protected:
  SoundTest() {
    Scenes::Register("Loud", BuildSoundManager);
    Scenes::LoadNow("Loud");
    sound = SoundManager::Inst();
  }

  Ref<SoundManager> sound;
};

TEST(Sounds, EachIsItsOwnAndAudibleAndNeitherClipsNorClicks) {
  std::set<std::vector<int16_t>> heard;
  // One index runs over both kinds: the cues come first, and from kCueCount on, i - kCueCount is
  // the dance tune.
  for (int i = 0; i < kCueCount + kDanceCount; ++i) {
    const AudioClipPtr clip = i < kCueCount ? MakeCue(static_cast<Cue>(i)) : MakeDanceTune(i - kCueCount);
    SCOPED_TRACE(clip->name);
    const auto [lowest, highest] = std::ranges::minmax(clip->samples);
    EXPECT_GT(highest, 2000);
    // The signs promote both 16-bit samples to int, which std::max needs in order to see one type.
    EXPECT_LT(std::max(-lowest, +highest), 30000);
    // A clip that ends far from where it began would jump, and so click, when it repeats.
    EXPECT_LT(std::abs(clip->samples.front() - clip->samples.back()), 2000);
    EXPECT_TRUE(heard.insert(clip->samples).second);
  }
}

TEST_F(SoundTest, ADanceStandsInForTheMusicUnlessEffectsAreOff) {
  sound->PlayBGM();
  // The part after the bar governs the effects; where it is missing, as in the plain "Off", they
  // count as on.
  for (const auto& [stored, dances] : {std::pair{"On|Off", false}, {"Off", true}, {"Off|On", true}}) {
    LocalSettings::SetText("SOUND_KEY", stored);
    sound->PlayDanceBGM(3);
    EXPECT_EQ(sound->sfxSource->IsPlaying(), dances) << stored;
    EXPECT_EQ(sound->bgmSource->IsPlaying(), !dances) << stored;
    sound->RestoreBGM();
    EXPECT_TRUE(sound->bgmSource->IsPlaying() && !sound->sfxSource->IsPlaying());
  }
}

TEST_F(SoundTest, TheFirstManagerKeepsItsMusicAndBadIndicesPlayNothing) {
  sound->PlayShopBGM();
  Scenes::LoadNow("Loud");
  EXPECT_EQ(Object::FindAllOfType<SoundManager>().size(), 1u);
  // Both lie outside the effects and the dances, and neither may disturb the music that is
  // playing.
  for (const int index : {-1, 15}) {
    sound->playEffectclip(index);
    sound->PlayDanceBGM(index);
  }
  EXPECT_TRUE(sound->bgmSource->IsPlaying() && !sound->sfxSource->IsPlaying());
}

}  // namespace
}  // namespace vorn
