/*
 * Plays clips for audio sources on a fixed set of mixer channels. Each start makes a voice with a
 * new serial, written to its channel too, and a source touches a channel only while the two
 * serials match. Voices are timed by the real clock rather than by the mixer, so they run their
 * course even without a device or a free channel.
 */
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <limits>

#include "platform/log/log.h"

namespace vorn {
namespace {

constexpr int kChannels = 24;
constexpr int kBufferSamples = 1024;

/// What one of the mixer's channels plays. The mixer reads the clip's samples in place, so the clip is kept here.
struct Channel {
  AudioClipPtr clip;
  Mix_Chunk chunk{};
  uint64_t serial = 0;
};

bool opened = false;
std::array<Channel, kChannels> channels;
uint64_t lastSerial = 0;

// A voice keeps its channel number after its sound ends, when another may have taken the channel.
// If voice 7 played on channel 3 and voice 9 now does, stopping 7 leaves 9 alone.
bool Owns(int channel, uint64_t serial) { return opened && channel >= 0 && channels[channel].serial == serial; }

}  // namespace

void Audio::Open() {
  // With no change of format allowed, SDL converts for the device, and clips can be played as they are.
  opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (!opened) return Log::Warning("No sound: {}", SDL_GetError());
  Mix_AllocateChannels(kChannels);
}

void Audio::Close() {
  if (!std::exchange(opened, false)) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Only after the mixer has closed, as it reads the clips' samples in place. Serials start at 1,
  // so the cleared channels belong to no voice.
  channels = {};
}

bool Audio::IsAudible() { return opened; }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  const auto current = std::ranges::find(voices, false, &Voice::isOneShot);
  if (current != voices.end()) {
    const bool ownsChannel = Owns(current->channel, current->serial);
    if (current->paused && current->clip == clip) {
      current->paused = false;
      // While paused, endTime holds the seconds left: a 10 s clip begun at 100 and paused at 104
      // keeps 6, and resumed at 120 ends at 126.
      current->endTime += Time::RealNow();
      if (ownsChannel) Mix_Resume(current->channel);
      return;
    }
    if (ownsChannel) Mix_HaltChannel(current->channel);
    voices.erase(current);
  }
  Begin(clip, false, 1);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) { Begin(std::move(shot), true, volumeScale); }

void AudioSource::Begin(AudioClipPtr source, bool isOneShot, float volumeScale) {
  if (!source || source->samples.empty() || !Enabled() || !object.IsActive()) return;
  // One-shots are never paused, so their endTime can always be compared with the clock.
  std::erase_if(voices, [](const Voice& it) { return it.isOneShot && it.endTime < Time::RealNow(); });
  const bool loops = loop && !isOneShot;
  Voice& voice = voices.emplace_back(Voice{
      .clip = source,
      .isOneShot = isOneShot,
      .volumeScale = volumeScale,
      .endTime = loops ? std::numeric_limits<double>::infinity() : Time::RealNow() + source->Length(),
      .channel = opened ? Mix_GroupAvailable(-1) : -1,
      .serial = ++lastSerial,
  });
  // With no device or no free channel the voice stays in the list, silent but timed.
  if (voice.channel < 0) return;

  Channel& channel = channels[voice.channel];
  auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(source->samples.data()));
  channel = {
      source, {0, bytes, static_cast<Uint32>(source->samples.size() * sizeof(int16_t)), MIX_MAX_VOLUME}, voice.serial};
  // Needs the serial set just above, and comes before the start so that the sound doesn't begin at
  // the level left by the channel's last user.
  ApplyVolume();
  Mix_PlayChannel(voice.channel, &channel.chunk, loops ? -1 : 0);
}

void AudioSource::Pause() {
  for (Voice& voice : voices) {
    // A second Pause must not take the clock off endTime again.
    if (voice.isOneShot || std::exchange(voice.paused, true)) continue;
    voice.endTime -= Time::RealNow();
    if (Owns(voice.channel, voice.serial)) Mix_Pause(voice.channel);
  }
}

void AudioSource::Stop() {
  for (const Voice& voice : std::exchange(voices, {})) {
    if (Owns(voice.channel, voice.serial)) Mix_HaltChannel(voice.channel);
  }
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(voices, [](const Voice& it) { return !it.paused && it.endTime > Time::RealNow(); });
}

void AudioSource::SetMuted(bool value) {
  muted = value;
  ApplyVolume();
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  for (const Voice& voice : voices) {
    // With volume 0.5 and a scale of 0.5 the level is 0.25, which the mixer gets as 32 of 128.
    const float level = muted ? 0 : Clamp01(volume * voice.volumeScale);
    if (Owns(voice.channel, voice.serial)) Mix_Volume(voice.channel, static_cast<int>(level * MIX_MAX_VOLUME));
  }
}

}  // namespace vorn
