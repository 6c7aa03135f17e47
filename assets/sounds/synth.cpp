#include "assets/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <utility>

namespace velkaro {
namespace {

constexpr double kSamplePeriod = 1.0 / kSampleRate;

double FromDecibels(double db) { return std::pow(10.0, db / 20); }

// The gain that, applied once a sample, loses 60 dB in `seconds`.
double DecayPerSample(double seconds) { return FromDecibels(-60 * kSamplePeriod / seconds); }

// The sine of a non-negative number of whole turns. A table, since the build waits for tens of
// millions of these.
double Sine(double turns) {
  constexpr std::size_t kSize = 1 << 15;
  static const Samples kTable = [] {
    Samples table(kSize);
    for (std::size_t i = 0; i < kSize; ++i) {
      table[i] = std::sin(2 * std::numbers::pi * static_cast<double>(i) / kSize);
    }
    return table;
  }();
  return kTable[static_cast<std::size_t>(turns * kSize) % kSize];
}

double Frequency(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// How many turns the note's fundamental has made by each sample.
Samples Phases(const Instrument& instrument, const Note& note, std::size_t count) {
  constexpr double kVibratoHz = 5.5;
  constexpr double kVibratoOnset = 0.4;  // Players leave short notes straight.
  Samples phases(count);
  double time = 0;
  double turns = 0;
  for (double& phase : phases) {
    const double progress = std::min(time / note.length, 1.0);
    const double depth = instrument.vibrato * std::min(time / kVibratoOnset, 1.0);
    const double bend = note.slide * progress * progress + depth * Sine(kVibratoHz * time);
    phase = turns;
    turns += Frequency(note.pitch + bend) * kSamplePeriod;
    time += kSamplePeriod;
  }
  return phases;
}

// Adds `wave(i)` to each sample of `tone`, under an envelope that swells and then dies away.
void AddShaped(Samples& tone, double level, double attack, double decay, auto wave) {
  constexpr double kInaudible = 1e-5;
  const double rise = kSamplePeriod / attack;
  const double fall = DecayPerSample(decay);
  double swell = 0;
  for (std::size_t i = 0; i < tone.size() && level > kInaudible; ++i) {
    tone[i] += wave(i) * swell * level;
    swell = swell + rise < 1 ? swell + rise : 1;
    level *= fall;
  }
}

void AddPartials(const Instrument& instrument, const Note& note, Samples& tone) {
  constexpr double kHighestHz = 0.46 * kSampleRate;  // Any higher and vibrato could alias.
  const Samples phases = Phases(instrument, note, tone.size());
  for (const Partial& partial : instrument.partials) {
    if (partial.ratio * Frequency(note.pitch) > kHighestHz) continue;
    // Partials that all start in phase pile up into spikes, which waste headroom.
    const double offset = partial.ratio * partial.ratio / 17;
    AddShaped(tone, partial.level, partial.attack, partial.decay,
              [&](std::size_t i) { return Sine(partial.ratio * phases[i] + offset); });
  }
}

void AddNoise(const Instrument& instrument, const Note& note, Samples& tone) {
  constexpr double kAttack = 0.002;
  // The engine is used raw because distributions differ from one standard library to the next.
  std::mt19937 random(static_cast<unsigned>(SampleCount(note.start)));
  double previous = 0;
  AddShaped(tone, instrument.noise, kAttack, instrument.noise_decay, [&](std::size_t) {
    const double white = static_cast<double>(random()) / std::mt19937::max();
    return white - std::exchange(previous, white);  // Keeps the hiss and loses the rumble.
  });
}

// The endless, ever duller echo between two walls `delay` samples apart.
void AddEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
  constexpr double kDecay = 1.1;
  constexpr double kBrightness = 0.65;
  const double feedback = std::pow(DecayPerSample(kDecay), delay);
  Samples line(delay);
  double dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    double& echo = line[i % delay];
    wet[i] += echo;
    dulled += kBrightness * (echo - dulled);
    echo = dry[i] + feedback * dulled;
  }
}

// An all-pass filter, which smears separate echoes into a wash without colouring them.
void Diffuse(std::size_t delay, Samples& wet) {
  constexpr double kFeedback = 0.6;
  Samples line(delay);
  for (std::size_t i = 0; i < wet.size(); ++i) {
    const double delayed = line[i % delay];
    line[i % delay] = wet[i] + kFeedback * delayed;
    wet[i] = delayed - kFeedback * line[i % delay];
  }
}

void AddHall(Samples& mix) {
  constexpr double kWetLevel = 0.07;
  Samples wet(mix.size());
  // Prime delays, so that the echoes seldom coincide and ring.
  for (const std::size_t delay : {601U, 691U, 773U, 859U, 947U, 1049U}) AddEchoes(mix, delay, wet);
  for (const std::size_t delay : {241U, 113U, 41U}) Diffuse(delay, wet);
  for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += kWetLevel * wet[i];
}

void FadeOut(Samples& mix) {
  const std::size_t count = std::min(SampleCount(0.35), mix.size());
  for (std::size_t i = 0; i < count; ++i) {
    const double gain = Sine(0.25 * static_cast<double>(i) / static_cast<double>(count));
    mix[mix.size() - 1 - i] *= gain * gain;
  }
}

// The ear judges a short sound by its loudest moment, however long the tail that follows.
double LoudestRms(const Samples& mix) {
  constexpr std::size_t kWindow = SampleCount(0.4);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    energy += mix[i] * mix[i];
    if (i >= kWindow) energy -= mix[i - kWindow] * mix[i - kWindow];
    most = std::max(most, energy);
  }
  return std::sqrt(most / kWindow);
}

}  // namespace

void Play(const Instrument& instrument, const Note& note, Samples& mix) {
  const std::size_t start = std::min(SampleCount(note.start), mix.size());
  Samples tone(std::min(SampleCount(note.length + instrument.release), mix.size() - start));
  AddPartials(instrument, note, tone);
  AddNoise(instrument, note, tone);

  const std::size_t held = SampleCount(note.length);
  const double damping = DecayPerSample(instrument.release);
  double level = note.level;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    if (i >= held) level *= damping;
    mix[start + i] += level * tone[i];
  }
}

Samples Master(Samples mix, double loudness_db) {
  constexpr double kCeiling = 0.89;  // A decibel to spare, for the overshoot of resampling.
  AddHall(mix);
  FadeOut(mix);
  const double rms = LoudestRms(mix);
  if (rms == 0) throw std::runtime_error("the mix is silent");
  const double gain = FromDecibels(loudness_db) / rms;
  for (double& sample : mix) {
    sample *= gain;
    if (std::abs(sample) > kCeiling) throw std::runtime_error("the mix would clip");
  }
  return mix;
}

}  // namespace velkaro
