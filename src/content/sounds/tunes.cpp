/*
 * Turns short text scores into looping music clips. Every public function looks up a tune in the
 * tables; the three that make music hand it to Play, which sizes a synth to the number of chords,
 * lays the lead melody over the whole length, then walks the chords bar by bar adding harmony,
 * bass and drums. Comping and bass are written once, over C, and shifted to each root, while the
 * drums repeat unshifted. Text and tempo must agree: a melody needs eight eighths for each chord,
 * and a drum bar sixteen letters.
 */
#include "content/sounds/tunes.h"

#include "content/sounds/band.h"
#include "content/sounds/sounds.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

using namespace band;

constexpr float kBeatsPerBar = 4;

/// A loop in four-four time, with as many bars as it has chords. The melody is in eighths.
struct Tune {
  const char* name;
  float beatsPerMinute;
  Instrument lead;
  const char* melody;
  /// A root for each bar, with "m" for minor.
  const char* chords;
  /// One bar in eighths, written over C and moved to each chord.
  const char* bass;
  /// One bar in eighths: "x" strikes the chord and "-" holds it.
  const char* comping;
  /// One bar in sixteenths: kick, snare, tom, shaker ("h") or rest.
  const char* drums;
  // Used unless a tune names another as its last value, as the ones with kPad do.
  Instrument harmony = kKeys;
};

// Sixteen chords and sixteen melody bars: at 104 beats a minute a beat lasts about 0.58 s, so the
// loop runs 16 * 4 * 0.58, or about 37 seconds.
const Tune kCity = {"City",
                    104,
                    kMarimba,
                    "E5 . G5 A5 G5 . E5 D5 | B4 . D5 . G5 - - . | C5 . E5 G5 A5 . G5 E5 | F5 . E5 D5 C5 - - . | "
                    "E5 . G5 A5 C6 . A5 G5 | D5 . G5 . B5 - A5 G5 | A5 . F5 . C5 D5 F5 A5 | G5 - - . D5 . . . | "
                    "A5 . A5 C6 A5 . F5 . | G5 . G5 B5 G5 . D5 . | E5 G5 B5 . G5 . E5 . | C5 E5 A5 - - . G5 E5 | "
                    "F5 . A5 . D6 . C6 A5 | B5 . G5 . D5 E5 F5 D5 | C5 . E5 . G5 . C6 - | - . . . G4 . C5 D5",
                    "C G Am F C G F G F G Em Am Dm G C C",
                    "C3 - . G2 C3 . G2 .",
                    "..x-..x.",
                    "k.h.t.h.k.k.t.hh"};

const Tune kShop = {"Shop",
                    118,
                    kChime,
                    "A5 - . C6 . A5 G5 F5 | D5 - . F5 . A5 - . | Bb5 - . D6 . Bb5 A5 G5 | E5 - . G5 . C6 - . | "
                    "C6 . A5 . E5 . A5 C6 | D6 - . A5 . F5 - . | G5 A5 Bb5 D6 . Bb5 . G5 | E5 . G5 . C5 - - .",
                    "F Dm Gm C Am Dm Gm C",
                    "C3 - . G2 G2 - . C3",
                    "x..x.x-.",
                    "k.htk.t.k.h.t.hh"};

// The position here is the dance number that MakeDanceTune and DanceBeat take, so reordering
// changes which tune a dance gets. A bass line with E3, the major third, clashes on a minor chord,
// because bass text is shifted but not otherwise altered; the tunes that use it have major chords
// alone.
const Tune kDances[kDanceCount] = {
    {"Soul", 96, kFlute, "E5 - G5 A5 - . C6 A5 | . A5 F5 D5 - . E5 F5 | G5 - E5 . B4 D5 E5 G5 | A5 - - . E5 D5 C5 .",
     "Am Dm Em Am", "C3 . . C3 . G2 Bb2 C3", "x-.x-..x", "k.h.s.hk.kh.s.hh"},
    {"House", 124, kChip,
     "F5 . Ab5 . C6 Ab5 . F5 | . F5 Ab5 . Db6 . C6 Ab5 | Eb5 . Ab5 . C6 Eb6 . C6 | . Bb5 G5 . Eb5 . G5 Bb5",
     "Fm Db Ab Eb", ". C3 . C3 . C3 . G3", "x..x..x.", "k.h.k.h.k.h.k.hs"},
    {"Break", 108, kHorn, "E4 . . G4 . A4 Bb4 B4 | . . D5 B4 . A4 G4 . | A4 . . C5 . E5 D5 C5 | B4 . D5 . B4 A4 G4 .",
     "Em Em Am Bm", "C3 . C3 . . Bb2 . G2", "x....x..", "k.k.s.hs.skhs.hs"},
    {"Twist", 152, kHorn,
     "B4 D5 E5 G5 . G5 E5 D5 | E5 G5 A5 Bb5 . A5 G5 E5 | F#5 A5 . A5 C6 A5 F#5 D5 | G5 . D5 B4 G4 - . .", "G C D G",
     "C3 E3 G3 A3 Bb3 A3 G3 E3", ".x.x.x.x", "k.h.s.s.k.h.s.h."},
    {"Rumba", 100, kFlute, "A5 - - F5 - - D5 E5 | G5 - - Bb5 - - A5 G5 | E5 - - C#5 - E5 G5 F5 | D5 - - - . . F5 G5",
     "Dm Gm A Dm", "C3 - - G2 - - C3 -", ".x.xx.x.", "k.ht..t.k.t.t.hh"},
    {"Silly", 132, kSlide, "G4 . C5 . E5 Eb5 E5 . | A5 . F5 . C5 B4 C5 . | D5 G5 . B4 . D6 . F5 | E5 . C6 . C4 - . .",
     "C F G C", "C3 . G2 . C3 . G2 .", ".x.x.x.x", "k...t...k.t.t..s"},
    {"Wave", 84, kChime,
     "D5 F#5 A5 E6 - - D6 A5 | B4 D5 F#5 C#6 - - B5 F#5 | G4 B4 D5 A5 - - B5 D6 | C#6 - A5 - E5 - - .", "D Bm G A",
     "C3 - - - - G2 - -", "x-------", "k..h..h.s..k..h.", kPad},
    {"Chick", 140, kMarimba,
     "C6 C6 D6 D6 A5 A5 F5 . | G5 G5 A5 A5 E5 E5 C5 . | D5 F5 Bb5 . Bb5 D6 Bb5 . | A5 F5 . C6 F6 . F5 .", "F C Bb F",
     "C3 . G3 . C3 . G3 C3", "..x...xx", "k.t.h.t.k.t.s.s."},
    {"Salsa", 168, kHorn,
     "G4 C5 . Eb5 . G5 . Eb5 | . F5 . Ab5 . F5 C5 D5 | . G5 . B4 . D5 F5 G5 | Eb5 . C5 . C6 . G5 .", "Cm Fm G Cm",
     ". . . G2 - . C3 -", "x.xx.x.x", "t.h.h.t.h.k.t.t."},
    {"Robot", 112, kChip,
     "B4 B5 . B4 F#5 . D5 . | G4 G5 . G4 D5 . B4 . | E5 E6 . E5 B5 . G5 . | F#5 F#4 C#5 F#5 A#5 . C#6 .", "Bm G Em F#",
     "C2 C3 C2 C3 C2 C3 C2 C3", "x...x...", "k.hhs.hhk.khs.hh", kPad},
    {"Step", 120, kMarimba,
     "G5 . Eb5 G5 . Bb5 . G5 | Ab5 . C6 Ab5 . Eb5 . C5 | D5 F5 Bb5 . D6 . Bb5 F5 | G5 . Bb5 . Eb6 - . .", "Eb Ab Bb Eb",
     "C3 . E3 . G3 . E3 D3", "x.x..x..", "k.tts.t.k.tts.tt"},
    {"Hands up", 136, kChip,
     "E5 E5 . A5 . C#6 B5 A5 | B5 B5 . G#5 . E5 F#5 G#5 | A5 A5 . C#6 . F#6 E6 C#6 | D6 - C#6 - A5 - F#5 .",
     "A E F#m D", ". C3 C3 . . C3 . C3", "x--x--x-", "k.h.s.h.k.h.s.ss", kPad},
};

// Adds one bar of drums. Letter i sounds i sixteenths after the start, so at a beat of 0.5 s the
// fifth letter falls at 0.5 s. A letter that is not in the kit, such as ".", matches nothing and
// is a rest.
void PlayDrums(Synth& synth, float start, float beat, std::string_view bar) {
  constexpr struct {
    char letter;
    const Instrument& instrument;
    float pitch;
  } kKit[] = {{'k', kKick, 33}, {'s', kSnare, 98}, {'t', kTom, 62}, {'h', kShaker, 120}};
  for (size_t i = 0; i < bar.size(); ++i) {
    for (const auto& drum : kKit) {
      if (drum.letter == bar[i])
        synth.Note(drum.instrument, start + beat / 4 * i, drum.instrument.decay * 2, drum.pitch);
    }
  }
}

// Renders a whole tune. The length comes from the chord count, so a melody with more or fewer bars
// than chords would not fit the loop.
AudioClipPtr Play(const Tune& tune) {
  const float beat = 60 / tune.beatsPerMinute;
  const auto chords = Split(tune.chords, ' ');
  Synth synth(beat * kBeatsPerBar * chords.size(), Synth::Ending::Loop);
  synth.Phrase(tune.lead, 0, beat / 2, tune.melody);
  // The first argument is three quarters of a beat, so it follows the tempo: 0.375 s at 120 beats
  // a minute.
  synth.Echo(beat * 0.75f, 0.18f);

  float start = 0;
  for (std::string_view chord : chords) {
    const bool minor = chord.ends_with('m');
    // Takes off the "m", since a bool counts as 1 or 0, and leaves the bare root for the pitch
    // lookup: "F#m" becomes "F#". The shift below lies from -6 up to, but not including, 6: G
    // gives -5, F gives 5 and F# gives -6.
    chord.remove_suffix(minor);
    // Up or down from C, whichever is nearer, so that the accompaniment stays in its register.
    const float shift = Repeat(Synth::Pitch(std::string(chord) + "4") + 6, 12) - 6;
    // Spells the comping out as a phrase: each "x" becomes a triad over C, with Eb for E on a
    // minor chord, and other characters pass through. "x-." turns into "C4+E4+G4 - . ".
    std::string comping;
    for (const char step : std::string_view(tune.comping)) {
      comping += (step != 'x' ? std::string(1, step) : minor ? "C4+Eb4+G4" : "C4+E4+G4") + " ";
    }
    synth.Phrase(tune.harmony, start, beat / 2, comping, shift);
    synth.Phrase(kBass, start, beat / 2, tune.bass, shift);
    PlayDrums(synth, start, beat, tune.drums);
    start += beat * kBeatsPerBar;
  }
  return synth.Finish(tune.name);
}

}  // namespace

AudioClipPtr MakeCityMusic() { return Play(kCity); }

AudioClipPtr MakeShopMusic() { return Play(kShop); }

// The dance must be from 0 to kDanceCount - 1, as the table is indexed without a check.
AudioClipPtr MakeDanceTune(int dance) { return Play(kDances[dance]); }

// Must stay the same sum as the beat in Play, or motions drift from the music. Dance 0, at 96
// beats a minute, gives 0.625 s. The same range of dances applies.
float DanceBeat(int dance) { return 60 / kDances[dance].beatsPerMinute; }

}  // namespace vorn
