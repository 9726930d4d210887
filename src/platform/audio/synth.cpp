#include "platform/audio/synth.h"

#include <fmt/format.h>

#include <array>

#include "platform/storage/utf8.h"

namespace vorn {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr size_t kTableSize = 2048;
/// Pitch and loudness are worked out once for this many samples.
constexpr size_t kBlock = 32;

using WaveTable = std::array<float, kTableSize>;

/// Built from a few harmonics only, which keeps the waves soft and free of aliasing.
const WaveTable& TableOf(Wave wave) {
  static const auto tables = [] {
    constexpr std::array<float, 7> kHarmonics[] = {{1},
                                                   {0.85f, 0, -0.094f, 0, 0.034f, 0, -0.017f},
                                                   {0.9f, 0, 0.27f, 0, 0.12f, 0, 0.05f},
                                                   {0.65f, 0.3f, 0.18f, 0.11f, 0.07f, 0.04f, 0.02f},
                                                   {0.75f, 0.12f, 0, 0.22f, 0, 0, 0.05f}};
    std::array<WaveTable, std::size(kHarmonics)> made{};
    for (size_t kind = 0; kind < made.size(); ++kind) {
      for (size_t i = 0; i < kTableSize; ++i) {
        float turns = 0;
        for (const float level : kHarmonics[kind]) {
          made[kind][i] += level * std::sin(2 * kPi * (turns += static_cast<float>(i) / kTableSize));
        }
      }
    }
    return made;
  }();
  return tables[static_cast<size_t>(wave) % tables.size()];
}

float Loudness(const Instrument& instrument, float time, float length) {
  const float held = std::min(time, length);
  const float fall = instrument.sustain + (1 - instrument.sustain) * std::exp(-held / instrument.decay);
  return Clamp01(time / instrument.attack) * fall * (1 - SmoothStep((time - length) / instrument.release));
}

float Frequency(const Instrument& instrument, float time, float pitch) {
  constexpr float kVibratoHertz = 5.5f;
  pitch += instrument.glide * std::exp(-time / instrument.glideTime);
  pitch += instrument.vibrato * std::sin(2 * kPi * kVibratoHertz * time);
  return 440 * std::exp2((pitch - 69) / 12);
}

size_t ToSamples(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

}  // namespace

Synth::Synth(float seconds, Ending how) : samples(std::max<size_t>(ToSamples(seconds), 1)), ending(how) {}

float Synth::Pitch(std::string_view name) {
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t degree = name.empty() ? std::string_view::npos : kScale.find(name.front());
  const int shift = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
  if (degree == std::string_view::npos || name.size() != (shift ? 3 : 2) || !std::isdigit(name.back())) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
  }
  return static_cast<float>((name.back() - '0' + 1) * 12 + static_cast<int>(degree) + shift);
}

void Synth::Note(const Instrument& instrument, float start, float length, float pitch, float gain) {
  const WaveTable& table = TableOf(instrument.wave);
  size_t at = ToSamples(start);
  float phase = 0;
  float filtered = 0;
  float level = 0;
  for (size_t done = 0; done < ToSamples(length + instrument.release); done += kBlock) {
    const float time = static_cast<float>(done + kBlock) / kRate;
    const float advance = std::min(Frequency(instrument, time, pitch) / kRate, 0.5f);
    const float slope = (Loudness(instrument, time, length) * instrument.gain * gain - level) / kBlock;
    for (size_t i = 0; i < kBlock; ++i, ++at, level += slope) {
      if (at >= samples.size()) {
        if (ending == Ending::Fade) return;
        at %= samples.size();
      }
      if (instrument.wave == Wave::Noise) {
        filtered += (noise.Range(-1.0f, 1.0f) - filtered) * Clamp01(2 * kPi * advance);
        samples[at] += filtered * level;
      } else {
        samples[at] += table[static_cast<size_t>(phase * kTableSize)] * level;
        phase += advance;
        if (phase >= 1) phase -= 1;
      }
    }
  }
}

float Synth::Phrase(const Instrument& instrument, float start, float stepSeconds, std::string_view steps,
                    float transpose) {
  auto words = Split(steps, ' ');
  std::erase_if(words, [](std::string_view word) { return word.empty() || word == "|"; });
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "-" || words[i] == ".") continue;
    size_t held = 1;
    while (i + held < words.size() && words[i + held] == "-") ++held;
    for (const std::string_view name : Split(words[i], '+')) {
      Note(instrument, start + stepSeconds * i, stepSeconds * held, Pitch(name) + transpose);
    }
  }
  return start + stepSeconds * words.size();
}

void Synth::Echo(float delaySeconds, float level) {
  const std::vector<float> dry = samples;
  const size_t delay = ToSamples(delaySeconds);
  for (size_t i = 0; i < dry.size() && (ending == Ending::Loop || i + delay < dry.size()); ++i) {
    samples[(i + delay) % dry.size()] += dry[i] * level;
  }
}

AudioClipPtr Synth::Finish(std::string name, float peak) const {
  constexpr float kFadeSamples = 0.01f * kRate;
  float loudest = peak;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));

  auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<int16_t>(samples.size()));
  for (size_t i = 0; i < samples.size(); ++i) {
    const float fade = ending == Ending::Fade ? Clamp01(static_cast<float>(samples.size() - 1 - i) / kFadeSamples) : 1;
    clip->samples[i] = static_cast<int16_t>(samples[i] * fade * peak / loudest * INT16_MAX);
  }
  return clip;
}

}  // namespace vorn
