#pragma once

#include <cstddef>
#include <vector>

namespace velkaro {

// Keeps the sparkle of a bell, at about half the size of CD audio.
inline constexpr int kSampleRate = 24000;

// Mono audio, with full scale at plus and minus one.
using Samples = std::vector<double>;

constexpr std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate);
}

// One sine wave of an instrument's tone. Here and below, times are in seconds, and a decay or
// release is the time taken to fall by 60 dB.
struct Partial {
  double ratio;  // To the frequency of the note.
  double level;
  double attack;
  double decay;
};

struct Instrument {
  std::vector<Partial> partials;
  double release = 0.2;
  double vibrato = 0;  // Semitones either way.
  double noise = 0;    // The click of a mallet, or the wash of a cymbal.
  double noise_decay = 0.03;
};

struct Note {
  int pitch = 60;  // Semitones, with middle C at 60.
  double start = 0;
  double length = 0;
  double level = 1;
  double slide = 0;  // Semitones travelled by the time the note is released.
};

// Adds `note` to `mix`, dropping whatever would ring on past the end.
void Play(const Instrument& instrument, const Note& note, Samples& mix);

// Puts `mix` in a small hall, fades its tail to silence and scales it so that its loudest moment
// has an RMS level of `loudness_db`. Throws std::runtime_error if it is silent or would clip.
Samples Master(Samples mix, double loudness_db);

}  // namespace velkaro
