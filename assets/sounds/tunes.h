#pragma once

#include <string>
#include <vector>

#include "assets/sounds/score.h"

namespace velkaro {

struct Cue {
  std::string name;  // Of its file, without the extension.
  Tune tune;
};

// Every sound of the game but the question chime.
std::vector<Cue> Cues();

Tune QuestionChime();

}  // namespace velkaro
