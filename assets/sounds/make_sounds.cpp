// Synthesises the game's sounds into a folder: make_sounds DIR

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <sndfile.hh>
#include <stdexcept>
#include <string>

#include "assets/sounds/score.h"
#include "assets/sounds/synth.h"
#include "assets/sounds/tunes.h"

namespace velkaro {
namespace {

// Each question number has a file of its own, so that a recording can replace any one of them.
constexpr int kQuestionCount = 250;

// Writes one channel of 16-bit samples; libsndfile scales doubles between -1 and 1 to that range.
// The handle closes the file when it goes out of scope.
void WriteWav(const std::filesystem::path& folder, const std::string& name,
              const Samples& samples) {
  const std::string path = (folder / (name + ".wav")).string();
  SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kSampleRate);
  const sf_count_t count = std::ssize(samples);
  // A failed opening is caught before any writing, and a short count means that the write was cut
  // off.
  if (file.error() != SF_ERR_NO_ERROR || file.write(samples.data(), count) != count) {
    throw std::runtime_error("cannot write " + path + ": " + file.strError());
  }
}

// Puts the cue's name before the complaint, as a note or timing error does not say which tune it
// came from.
Samples PerformCue(const Cue& cue) {
  try {
    return Perform(cue.tune);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(cue.name + ": " + error.what());
  }
}

void MakeSounds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const Cue& cue : Cues()) WriteWav(folder, cue.name, PerformCue(cue));
  // Performed once, outside the loop, because the files 1.wav to 250.wav all get the same samples.
  const Samples chime = Perform(QuestionChime());
  for (int number = 1; number <= kQuestionCount; ++number) {
    WriteWav(folder, std::to_string(number), chime);
  }
}

}  // namespace
}  // namespace velkaro

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds DIR\n";
    return EXIT_FAILURE;
  }
  // The first failure ends the run, and files already written stay in the folder.
  try {
    velkaro::MakeSounds(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "make_sounds: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
