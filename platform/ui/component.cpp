/*
 * Makes the screen the component's owner, which deletes it, and borrows the desktop's clock.
 */
#include "platform/ui/component.h"

#include "platform/ui/desktop.h"
#include "platform/ui/screen.h"

namespace velkaro {

Component::Component(Screen* screen, const QString& name)
    : QObject(screen), clock_(screen->OwnDesktop().OwnClock()) {
  setObjectName(name);
}

}  // namespace velkaro
