/*
 * Settings for the synthesizer's voices, shared as constants by the code that plays phrases on
 * them. Initializers must name fields in the order Instrument declares them, and a field left out
 * keeps that type's default.
 */
#pragma once

#include "platform/audio/synth.h"

/// The instruments that every cue and tune is played on.
namespace vorn::band {

// With a sustain of 0 the note dies away by itself, however long it is held. MakeCue adds the
// release to a clip's length, so a longer one here also lengthens the cues played on it.
inline constexpr Instrument kMarimba{.wave = Wave::Bell, .gain = 0.26f, .decay = 0.13f, .sustain = 0, .release = 0.12f};
inline constexpr Instrument kChime{.wave = Wave::Bell, .gain = 0.2f, .decay = 0.35f, .sustain = 0, .release = 0.35f};
inline constexpr Instrument kFlute{
    .wave = Wave::Triangle, .gain = 0.2f, .attack = 0.03f, .sustain = 0.7f, .vibrato = 0.12f};
inline constexpr Instrument kKeys{.wave = Wave::Triangle, .gain = 0.075f, .decay = 0.25f, .sustain = 0.3f};
// Among the quietest, at 0.04 against the bass's 0.27, so that held chords stay behind the tune.
inline constexpr Instrument kPad{
    .wave = Wave::SoftSaw, .gain = 0.04f, .attack = 0.08f, .sustain = 0.8f, .release = 0.2f};
inline constexpr Instrument kChip{
    .wave = Wave::SoftSquare, .gain = 0.13f, .decay = 0.1f, .sustain = 0.45f, .release = 0.03f};
inline constexpr Instrument kHorn{
    .wave = Wave::SoftSaw, .gain = 0.18f, .attack = 0.02f, .sustain = 0.6f, .release = 0.05f, .glide = -0.7f};
inline constexpr Instrument kSlide{.wave = Wave::Sine, .gain = 0.24f, .attack = 0.01f, .glide = -4, .vibrato = 0.3f};
inline constexpr Instrument kBass{
    .wave = Wave::Triangle, .gain = 0.27f, .attack = 0.008f, .sustain = 0.5f, .release = 0.04f};

// The drums also sustain at 0, so `decay` sets how long a hit is heard.
inline constexpr Instrument kKick{
    .gain = 0.4f, .attack = 0.002f, .decay = 0.07f, .sustain = 0, .glide = 22, .glideTime = 0.02f};
inline constexpr Instrument kTom{
    .gain = 0.2f, .attack = 0.002f, .decay = 0.05f, .sustain = 0, .glide = 4, .glideTime = 0.02f};
inline constexpr Instrument kSnare{.wave = Wave::Noise, .gain = 0.2f, .attack = 0.002f, .decay = 0.045f, .sustain = 0};
inline constexpr Instrument kShaker{
    .wave = Wave::Noise, .gain = 0.045f, .decay = 0.018f, .sustain = 0, .release = 0.02f};

}  // namespace vorn::band
