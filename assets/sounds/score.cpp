/*
 * Turns written tunes into samples. Each voice's steps are split into words, and the words into
 * notes with a pitch, a start and a length, which are played into one shared mix. Mastering comes
 * last, because it sets the loudness of the whole mix.
 */
#include "assets/sounds/score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace velkaro {
namespace {

// Drops empty words, so extra spaces between steps take no time.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// Reads a letter, an optional sharp or flat, an octave and an optional slide, in that order. A
// letter's index in kScale is its semitone, the gaps standing for the black keys. C4 gives 0 + 12
// * 5 = 60, and Bb2 gives 11 - 1 + 12 * 3 = 46.
Note ParseNote(const std::string& name) {
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr std::string_view kOctaves = "012345678";
  std::string_view rest = name;
  const auto take = [&rest](char mark) {
    const bool found = rest.starts_with(mark);
    if (found) rest.remove_prefix(1);
    return found;
  };
  const auto take_index = [&](std::string_view choices) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (take(choices[i])) return static_cast<int>(i);
    }
    throw std::runtime_error("not a note: " + name);
  };

  Note note{.pitch = take_index(kScale)};
  if (take('#')) ++note.pitch;
  if (take('b')) --note.pitch;
  note.pitch += 12 * (take_index(kOctaves) + 1);
  if (take('>')) note.slide = -2;
  if (!rest.empty()) throw std::runtime_error("not a note: " + name);
  return note;
}

std::vector<Note> ReadNotes(const Voice& voice, double step_seconds) {
  constexpr double kBreath = 0.03;  // Without it, repeated notes would run into one.
  const std::vector<std::string> steps = Split(voice.steps, ' ');
  std::vector<Note> notes;
  for (auto step = steps.begin(); step != steps.end();) {
    // Skips the holds, so that they lengthen this step: with steps of 0.25 s, "C4 - -" lasts 0.75
    // - 0.03 = 0.72 s. A hold in first place has nothing to extend and is refused as a note.
    const auto next = std::find_if(step + 1, steps.end(), [](const auto& s) { return s != "-"; });
    if (*step != ".") {
      const std::vector<std::string> chord = Split(*step, '+');
      for (const std::string& name : chord) {
        Note note = ParseNote(name);
        note.start = step_seconds * static_cast<double>(step - steps.begin());
        note.length = step_seconds * static_cast<double>(next - step) - kBreath;
        note.level = voice.level / std::sqrt(chord.size());  // As loud as a single note.
        notes.push_back(note);
      }
    }
    step = next;
  }
  return notes;
}

}  // namespace

Samples Perform(const Tune& tune) {
  Samples mix(SampleCount(tune.seconds));
  for (const Voice& voice : tune.voices) {
    for (const Note& note : ReadNotes(voice, tune.step_seconds)) {
      // Only the held part must fit; Play() cuts a release that runs past the end of the mix.
      if (note.start + note.length > tune.seconds) throw std::runtime_error("the tune overruns");
      Play(voice.instrument, note, mix);
    }
  }
  return Master(std::move(mix), tune.loudness_db);
}

}  // namespace velkaro
