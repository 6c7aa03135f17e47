/*
 * Builds the clock, random source, speakers, desktop and dialogs, hands them to the game and runs
 * the event loop.
 */
#include "app/game.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/sound/speakers.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialogs.h"

int main(int argc, char** argv) {
  using namespace velkaro;

  const Application application(argc, argv);
  // Locals are destroyed in reverse order, so these outlive the game.
  SystemClock clock;
  SystemRandom random;
  Speakers speakers;
  Desktop desktop(clock);
  DesktopDialogs dialogs(desktop);

  Game game({desktop, dialogs, random, speakers, Application::Folder()});
  game.Start();
  return Application::Run();
}
