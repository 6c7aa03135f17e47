#pragma once

#include <QDir>

#include "common/match_settings.h"
#include "common/screens.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/sound_output.h"

namespace velkaro {

// The world outside the game. A test hands in its own.
struct Platform {
  Desktop& desktop;
  Dialogs& dialogs;
  Random& random;
  SoundOutput& sounds;
  QDir folder;  // Holds the question bank and the sounds.
};

// All that a screen may use.
struct Context : Platform {
  Screens& screens;
  MatchSettings settings{};
};

}  // namespace velkaro
