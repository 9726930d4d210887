#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/math/random.h"

namespace vorn {

enum class Wave { Sine, Triangle, SoftSquare, SoftSaw, Bell, Noise };

/// The sound of a note. Times are in seconds.
struct Instrument {
  Wave wave = Wave::Sine;
  float gain = 0.3f;
  float attack = 0.005f;
  float decay = 0.2f;    ///< Time constant of the fall from the peak to `sustain`.
  float sustain = 0.4f;  ///< Share of the peak.
  float release = 0.08f;
  float glide = 0;  ///< Semitones that the pitch starts away from the note: a kick drum, a chirp.
  float glideTime = 0.05f;
  float vibrato = 0;  ///< Semitones.
};

/// Writes notes into a clip.
///
///     Synth tune(8, Synth::Ending::Loop);
///     tune.Phrase(piano, 0, 0.25f, "C4 E4 G4 - . C4+E4+G4");
///     return tune.Finish("Jingle");
class Synth {
 public:
  enum class Ending {
    Fade,
    Loop,  ///< What rings past the end is heard at the start, so the seam cannot click.
  };

  explicit Synth(float seconds, Ending how = Ending::Fade);

  /// The MIDI number of "C4" (60), "F#3" or "Bb5". Throws for anything else.
  static float Pitch(std::string_view name);

  /// For Wave::Noise the pitch sets how bright it is.
  void Note(const Instrument& instrument, float start, float length, float pitch, float gain = 1);
  /// Blank-separated steps: a note, a chord joined by "+", "-" to hold, "." to rest; "|" only helps the reader.
  /// Returns the time at which the phrase ends.
  float Phrase(const Instrument& instrument, float start, float stepSeconds, std::string_view steps,
               float transpose = 0);
  void Echo(float delaySeconds, float level);

  /// Turned down as a whole if it would pass `peak`, so nothing clips.
  AudioClipPtr Finish(std::string name, float peak = 0.8f) const;

 private:
  std::vector<float> samples;
  Ending ending;
  RandomSource noise{1};
};

}  // namespace vorn
