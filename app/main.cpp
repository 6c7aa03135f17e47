#include "app/game.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/speakers.h"
#include "platform/window_system.h"

int main(int argc, char** argv) {
  using namespace velkaro;

  const Application application(argc, argv);
  SystemClock clock;
  SystemRandom random;
  Speakers speakers;
  Desktop desktop(clock);
  DesktopDialogs dialogs(desktop);

  Game game({desktop, dialogs, random, speakers, Application::Folder()});
  game.Start();
  return Application::Run();
}
