/*
 * The constructor with an interval delegates to the one without, so tick_ is already stored when
 * Start() hands it to the clock.
 */
#include "platform/ui/timer.h"

namespace velkaro {

Timer::Timer(Screen* screen, const QString& name, milliseconds interval, Handler tick)
    : Timer(screen, name, std::move(tick)) {
  Start(interval);
}

Timer::Timer(Screen* screen, const QString& name, Handler tick)
    : Component(screen, name), tick_(std::move(tick)) {}

}  // namespace velkaro
