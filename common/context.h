#pragma once

#include <QDir>

#include "common/match_settings.h"
#include "common/screens.h"
#include "platform/random.h"
#include "platform/sound/sound_output.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialogs.h"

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
