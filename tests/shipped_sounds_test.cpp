/*
 * Loads the shipped WAV files and holds them to limits of format, length, loudness and tone
 * colour. Load turns a file into samples between -1 and 1, on which Peak, Rms, Loudness and
 * Brightness compute single figures. Cues and Chimes list the names that the tests go through, so
 * a sound missing from the folder shows up as an exception from Load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <numeric>
#include <set>
#include <sndfile.hh>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace velkaro {
namespace {

// There is room for one sample per frame, so the samples and Seconds are right for mono sounds,
// which the first test insists on.
struct Sound {
  int format;
  int channels;
  int rate;
  std::vector<double> samples;

  [[nodiscard]] double Seconds() const { return static_cast<double>(samples.size()) / rate; }
  [[nodiscard]] std::size_t Count(double seconds) const {
    return std::min(static_cast<std::size_t>(seconds * rate), samples.size());
  }
};

Sound Load(const std::string& name) {
  SndfileHandle file(VELKARO_SOUNDS "/" + name + ".wav");
  // A file that can't be opened also reports 0 frames. Throwing here means that the measures below
  // never see an empty sound.
  if (file.frames() == 0) throw std::runtime_error(name + ".wav is missing or empty");
  Sound sound{file.format(), file.channels(), file.samplerate(),
              std::vector<double>(static_cast<std::size_t>(file.frames()))};
  file.read(sound.samples.data(), file.frames());
  return sound;
}

double Peak(std::span<const double> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

double Rms(std::span<const double> samples) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return std::sqrt(energy / static_cast<double>(samples.size()));
}

// The level of the loudest half second, in decibels below full scale.
double Loudness(const Sound& sound) {
  // The window slides by an eighth of its length, so a loud passage can't hide across a border. In
  // a sound shorter than half a second, Count cuts the window to the whole sound and the loop runs
  // once.
  const std::size_t window = sound.Count(0.5);
  double loudest = 0;
  for (std::size_t start = 0; start + window <= sound.samples.size(); start += window / 8) {
    loudest = std::max(loudest, Rms(std::span(sound.samples).subspan(start, window)));
  }
  return 20 * std::log10(loudest);
}

// Roughly where the energy lies, in hertz: the higher a wave, the steeper it is for its size.
double Brightness(const Sound& sound) {
  std::vector<double> slopes;
  std::adjacent_difference(sound.samples.begin(), sound.samples.end(), std::back_inserter(slopes));
  // For a sine, the ratio of the two levels is nearly 2 * pi * hertz / rate, and the rest solves
  // that for hertz. At a rate of 22050, a ratio of 0.125 gives about 440.
  return Rms(slopes) / Rms(sound.samples) * sound.rate / (2 * std::numbers::pi);
}

using Names = std::vector<std::string>;

// Yields nine names: "correct", then "0correct" to "7correct".
Names Variations(const std::string& name) {
  Names names{name};
  for (int i = 0; i < 8; ++i) names.push_back(std::to_string(i) + name);
  return names;
}

Names Cues() {
  Names names{"bab", "timeout", "win", "ab"};
  std::ranges::copy(Variations("correct"), std::back_inserter(names));
  std::ranges::copy(Variations("wrong"), std::back_inserter(names));
  return names;
}

Names Chimes() {
  Names names;
  for (int number = 1; number <= 250; ++number) names.push_back(std::to_string(number));
  return names;
}

TEST(ShippedSounds, AreMonoWavsThatNeitherClipNorClick) {
  for (const Names& names : {Cues(), Chimes()}) {
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      const Sound sound = Load(name);
      EXPECT_EQ(sound.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
      EXPECT_EQ(sound.channels, 1);
      EXPECT_LT(Peak(sound.samples), 0.9);
      EXPECT_EQ(sound.samples.front(), 0);
      // A jump from or to silence is heard as a click, so the first four samples and the last 5
      // milliseconds must be close to zero.
      EXPECT_LT(Peak(std::span(sound.samples).first(4)), 0.02);
      EXPECT_LT(Peak(std::span(sound.samples).last(sound.Count(0.005))), 0.001);
    }
  }
}

TEST(ShippedSounds, NoTwoCuesAreTheSame) {
  std::set<std::vector<double>> heard;
  for (const std::string& name : Cues()) {
    // insert reports false when an equal run of samples is already in the set.
    EXPECT_TRUE(heard.insert(Load(name).samples).second) << name;
  }
}

TEST(ShippedSounds, FitTheirMomentInTheGame) {
  struct Case {
    Names names;
    double shortest;
    double longest;
  };
  const std::vector<Case> cases{
      {{"bab"}, 2, 3},     {{"timeout"}, 0.5, 1.1},       {{"win"}, 4, 6},
      {{"ab"}, 5, 7},      {Variations("correct"), 1, 3}, {Variations("wrong"), 1, 2.5},
      {Chimes(), 0.5, 0.9}};
  for (const auto& [names, shortest, longest] : cases) {
    for (const std::string& name : names) {
      const double seconds = Load(name).Seconds();
      EXPECT_GT(seconds, shortest) << name;
      EXPECT_LT(seconds, longest) << name;
    }
  }
}

TEST(ShippedSounds, CuesAreEvenlyLoudAndTheBackgroundIsQuieter) {
  for (const std::string& name : Cues()) {
    // -16.5 is a level of about 0.15 in the loudest half second; "ab" lies 4 decibels lower.
    EXPECT_NEAR(Loudness(Load(name)), name == "ab" ? -20.5 : -16.5, 1) << name;
  }
  EXPECT_NEAR(Loudness(Load("1")), -26, 2);
}

TEST(ShippedSounds, EveryRightAnswerIsBrighterThanEveryWrongOne) {
  // The wrong sounds go first, as their maximum is the bar for the others: at 400 Hz, each right
  // one would have to exceed 600.
  double brightest_wrong = 0;
  for (const std::string& name : Variations("wrong")) {
    brightest_wrong = std::max(brightest_wrong, Brightness(Load(name)));
  }
  for (const std::string& name : Variations("correct")) {
    EXPECT_GT(Brightness(Load(name)), 1.5 * brightest_wrong) << name;
  }
}

TEST(ShippedSounds, TakeLessThanFourteenMegabytes) {
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(VELKARO_SOUNDS)) {
    bytes += file.file_size();
  }
  EXPECT_LT(bytes, 14'000'000U);
}

}  // namespace
}  // namespace velkaro
