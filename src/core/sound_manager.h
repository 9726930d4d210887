#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/audio/audio.h"

namespace vorn {

/// The places in SoundManager::audioClips. It converts to the number that the operations take.
enum Cue {
  kCueMailBox,
  kCueCityMusic,
  kCueClick,
  kCueError,
  kCuePurchase,
  kCueReward,
  kCueSpend,
  kCueShopMusic,
  kCueShot,
  kCueShutter,
  kCueJump,
  kCueChoice,
  kCueClose,
  kCueQuestion,
  kCueFailure,
  kCueCount,
};

/// The player's two sound switches, kept in a local setting as "On|Off" and the like.
struct SoundSwitches {
  static constexpr const char* kKey = "SOUND_KEY";

  bool music = true;
  bool effects = true;

  /// A missing half is on.
  static SoundSwitches Load();
  void Store() const;
};

/// Plays the cues, the music and the dance tunes. The first one of a run survives scene changes; later ones go.
class SoundManager : public Manager<SoundManager> {
 public:
  Ref<AudioSource> bgmSource;
  /// Plays the dance tunes too.
  Ref<AudioSource> sfxSource;
  /// Resource paths, so that a clip is made when it is first heard.
  std::vector<std::string> audioClips;
  std::vector<std::string> audioDanceClips;
  int currentBGM = kCueCityMusic;
  /// True while a dance tune plays in place of the music.
  bool isBGMPlaying = false;

  /// An index outside the table plays nothing.
  void playEffectclip(int index);
  void playEffectClip(AudioClipPtr clip) { sfxSource->PlayOneShot(std::move(clip)); }

  void OpenMailBox() { playEffectclip(kCueMailBox); }
  void ClickSomething() { playEffectclip(kCueClick); }
  void SomethingWrong() { playEffectclip(kCueError); }
  void PurchaseSomething() { playEffectclip(kCuePurchase); }
  void ClickLike() { playEffectclip(kCueReward); }
  void ClickDislike() { playEffectclip(kCueSpend); }
  void Shoot() { playEffectclip(kCueShot); }

  void PlayBGM() { PlayMusic(kCueCityMusic); }
  void PlayShopBGM() { PlayMusic(kCueShopMusic); }
  /// Pauses the music for that dance's tune, unless effects are switched off.
  void PlayDanceBGM(int index);
  /// Ends a dance tune, and any cue with it.
  void RestoreBGM();

  void SetSoundBGM(bool on) { bgmSource->SetMuted(!on); }
  void SetSoundEffect(bool on) { sfxSource->SetMuted(!on); }

 private:
  void OnCreate() override;
  void PlayMusic(int index);
};

}  // namespace vorn
