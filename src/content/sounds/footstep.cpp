/*
 * Builds one clip from two notes that start together, a pitched heel and a quieter burst of noise,
 * on the first call, and returns that same shared clip afterwards.
 */
#include "content/sounds/footstep.h"

#include "platform/audio/synth.h"

namespace vorn {

AudioClipPtr FootstepSound() {
  static const AudioClipPtr sound = [] {
    constexpr Instrument kHeel{.gain = 0.07f, .decay = 0.02f, .sustain = 0, .release = 0.02f, .glide = 7};
    constexpr Instrument kScuff{.wave = Wave::Noise, .gain = 0.02f, .decay = 0.015f, .sustain = 0, .release = 0.02f};
    Synth step(0.1f);
    step.Note(kHeel, 0, 0.05f, Synth::Pitch("D3"));
    step.Note(kScuff, 0, 0.04f, Synth::Pitch("C6"));
    return step.Finish("Footstep");
  }();
  return sound;
}

}  // namespace vorn
