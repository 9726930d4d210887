/*
 * Plays sounds through two sources, one for the music and one for cues and dance tunes. A dance
 * tune pauses the music, and isBGMPlaying records that so that RestoreBGM knows there is something
 * to undo.
 */
#include "core/sound_manager.h"

#include <fmt/format.h>

#include "platform/scene/resources.h"
#include "platform/storage/local_settings.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

AudioClipPtr ClipAt(const std::vector<std::string>& paths, int index) {
  return index >= 0 && index < std::ssize(paths) ? Resources<const AudioClip>::Load(paths[index]) : nullptr;
}

}  // namespace

SoundSwitches SoundSwitches::Load() {
  const std::string stored = LocalSettings::GetText(kKey, "On|On");
  const auto halves = Split(stored, '|');
  // An empty or missing half counts as on, and other text than "On" as off. "Off" alone gives
  // music off and effects on.
  const auto isOn = [&](size_t half) { return half >= halves.size() || halves[half].empty() || halves[half] == "On"; };
  return {isOn(0), isOn(1)};
}

void SoundSwitches::Store() const {
  LocalSettings::SetText(kKey, fmt::format("{}|{}", music ? "On" : "Off", effects ? "On" : "Off"));
}

void SoundManager::OnCreate() {
  // A later manager finds the first one here and goes before it adds any command.
  if (Inst() != this) return object.DestroyNow();
  object.KeepAcrossScenes();
  AddCommand("Cue", &SoundManager::playEffectclip);
  AddCommand("Dance", &SoundManager::PlayDanceBGM);
  AddCommand("Restore", &SoundManager::RestoreBGM);
  AddCommand("ShopMusic", &SoundManager::PlayShopBGM);
}

void SoundManager::playEffectclip(int index) { playEffectClip(ClipAt(audioClips, index)); }

void SoundManager::PlayMusic(int index) {
  bgmSource->clip = ClipAt(audioClips, index);
  bgmSource->Play();
  currentBGM = index;
}

void SoundManager::PlayDanceBGM(int index) {
  // With effects off or a bad index there is no tune, and the music plays on.
  const AudioClipPtr tune = SoundSwitches::Load().effects ? ClipAt(audioDanceClips, index) : nullptr;
  if (!tune) return;
  bgmSource->Pause();
  sfxSource->clip = tune;
  sfxSource->Play();
  isBGMPlaying = true;
}

void SoundManager::RestoreBGM() {
  if (!std::exchange(isBGMPlaying, false)) return;
  sfxSource->Stop();
  bgmSource->Play();
}

}  // namespace vorn
