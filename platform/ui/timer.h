#pragma once

#include "platform/ui/component.h"

namespace velkaro {

// Keeps ticking while its screen is covered or disabled.
class Timer : public Component {
 public:
  // Runs from the screen's loading.
  Timer(Screen* screen, const QString& name, milliseconds interval, Handler tick);

  // Waits to be started.
  Timer(Screen* screen, const QString& name, Handler tick);

  // Counts from now, also if the timer was running.
  void Start(milliseconds interval) { Begin(DesktopClock().Every(interval, tick_)); }

 private:
  Handler tick_;
};

}  // namespace velkaro
