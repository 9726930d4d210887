/*
 * Turns a cue into a finished clip. The two music cues go to their own tune builders; the others
 * are looked up in a table of short phrases and played on a synthesizer just long enough to hold
 * them.
 */
#include "content/sounds/band.h"
#include "content/sounds/sounds.h"
#include "content/sounds/tunes.h"

namespace vorn {
namespace {

using namespace band;

struct Jingle {
  Cue cue;
  const char* name;
  Instrument instrument;
  float stepSeconds;
  // One token per step, parted by exactly one space, with none at either end, since MakeCue counts
  // the spaces to find the length. Notes joined by `+` share a step.
  const char* steps;
};

constexpr Instrument kPop{
    .gain = 0.3f, .attack = 0.002f, .decay = 0.03f, .sustain = 0, .glide = -7, .glideTime = 0.012f};
constexpr Instrument kSpring{
    .wave = Wave::Triangle, .gain = 0.2f, .decay = 0.09f, .sustain = 0, .glide = -14, .glideTime = 0.06f};
constexpr Instrument kZap{.wave = Wave::SoftSquare, .gain = 0.16f, .decay = 0.07f, .sustain = 0, .glide = 24};

constexpr Jingle kJingles[] = {
    {kCueMailBox, "Mailbox", kChime, 0.09f, "G5 D6 B5 -"},
    {kCueClick, "Click", kPop, 0.06f, "A5"},
    {kCueError, "Error", kChip, 0.07f, "Eb4 . C4 - -"},
    {kCuePurchase, "Purchase", kChime, 0.06f, "B5 E6+G#6 - B6 -"},
    {kCueReward, "Reward", kMarimba, 0.07f, "C5 E5 G5 C6+E6 - -"},
    {kCueSpend, "Spend", kMarimba, 0.08f, "G5 E5 C5 -"},
    {kCueShot, "Shot", kZap, 0.18f, "A3"},
    {kCueShutter, "Shutter", kSnare, 0.035f, "C8 . . G7"},
    {kCueJump, "Jump", kSpring, 0.2f, "G5"},
    {kCueChoice, "Choice", kMarimba, 0.06f, "E5 A5 -"},
    {kCueClose, "Close", kPop, 0.05f, "E5 A4"},
    {kCueQuestion, "Question", kFlute, 0.09f, "D5 F#5 E5 A5 -"},
    {kCueFailure, "Failure", kFlute, 0.11f, "A4 Ab4 F4 - -"},
};

}  // namespace

AudioClipPtr MakeCue(Cue cue) {
  if (cue == kCueCityMusic) return MakeCityMusic();
  if (cue == kCueShopMusic) return MakeShopMusic();
  // The result is used without a check, so every cue except the two music ones needs a row in
  // kJingles.
  const Jingle& jingle = *std::ranges::find(kJingles, cue, &Jingle::cue);
  const auto steps = static_cast<float>(std::ranges::count(std::string_view(jingle.steps), ' ') + 1);
  // The release is added so that the last note can fade out: Mailbox has 4 steps of 0.09 and a
  // release of 0.35, making 0.71 seconds.
  Synth synth(steps * jingle.stepSeconds + jingle.instrument.release);
  synth.Phrase(jingle.instrument, 0, jingle.stepSeconds, jingle.steps);
  return synth.Finish(jingle.name);
}

}  // namespace vorn
