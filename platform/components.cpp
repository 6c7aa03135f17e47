/*
 * Connects a screen's timers and sounds to the desktop's clock and the sound output, through the
 * activity that each one owns.
 */
#include "platform/components.h"

#include "platform/desktop.h"
#include "platform/screen.h"

namespace velkaro {

Component::Component(Screen* screen, const QString& name)
    : QObject(screen), clock_(screen->OwnDesktop().OwnClock()) {
  setObjectName(name);
}

Timer::Timer(Screen* screen, const QString& name, milliseconds interval, Handler tick)
    : Timer(screen, name, std::move(tick)) {
  // Safe only after the delegated constructor, which has set tick_.
  Start(interval);
}

Timer::Timer(Screen* screen, const QString& name, Handler tick)
    : Component(screen, name), tick_(std::move(tick)) {}

void SoundPlayer::Play(const QString& path) {
  if (IsStarted() && path == path_) return;
  path_ = path;
  Begin(output_.Play(path));
}

}  // namespace velkaro
