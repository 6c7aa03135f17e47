#pragma once

#include <string_view>
#include <vector>

#include "assets/sounds/synth.h"

namespace velkaro {

// What one instrument plays. `steps` is a row of equally long steps, separated by spaces:
//
//   C4  F#5  Bb2   a note; C4 is middle C
//   C4+E4+G4       a chord
//   C4>            a note that sags by a tone as it is held
//   -              holds the step before
//   .              a rest
struct Voice {
  const Instrument& instrument;
  double level;
  std::string_view steps;
};

struct Tune {
  double seconds;  // Includes the time the last notes need to die away.
  double step_seconds;
  std::vector<Voice> voices;
  double loudness_db = -16;
};

// Throws std::runtime_error if the tune is miswritten or does not fit in its time.
Samples Perform(const Tune& tune);

}  // namespace velkaro
