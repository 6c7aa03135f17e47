/*
 * Fills in the version and opens the start screen on loading; a click on the panel closes the
 * splash.
 */
#include "app/splash_screen.h"

namespace velkaro {

SplashScreen::SplashScreen(Context& context)
    : Screen(context.desktop, "frmSplash", Framed{{7200, 3225}}), context_(context) {
  SetBackground(kSteelBlue);
  panel_.on_click = [this] { Close(); };
}

void SplashScreen::ShowVersion() {
  version_.SetText("الإصدار " VELKARO_VERSION);
  context_.screens.Show(ScreenId::kStart);
}

}  // namespace velkaro
