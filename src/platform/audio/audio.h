#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace vorn {

/// Mono sound in memory.
struct AudioClip {
  static constexpr int kSampleRate = 32000;

  std::string name;
  std::vector<int16_t> samples;

  float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct Audio {
  /// Without a sound device, or before this, the game runs silently and sources keep time all the same.
  static void Open();
  static void Close();
  /// Whether a device plays what the sources do. Clips that are slow to make need not be made if not.
  static bool IsAudible();
};

/// Plays one clip and any number of one-shots over it, on real time. Disabling it stops them all.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  bool playOnEnable = false;

  /// From the start, or from where it was paused.
  void Play();
  void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
  void Pause();
  /// Cuts the one-shots too.
  void Stop();
  /// The clip or a one-shot; a muted source plays on unheard.
  bool IsPlaying() const;

  bool Muted() const { return muted; }
  void SetMuted(bool value);
  float Volume() const { return volume; }
  void SetVolume(float value);

 private:
  struct Voice {
    AudioClipPtr clip;
    bool isOneShot = false;
    float volumeScale = 1;
    double endTime = 0;  ///< On the real clock; while paused, the seconds that are left.
    bool paused = false;
    int channel = -1;
    uint64_t serial = 0;  ///< Tells whether the channel is still this voice's.
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Begin(AudioClipPtr source, bool isOneShot, float volumeScale);
  void ApplyVolume() const;

  std::vector<Voice> voices;
  float volume = 1;
  bool muted = false;
};

}  // namespace vorn
