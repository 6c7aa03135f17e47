#pragma once

#include <QInputEvent>
#include <QPointer>

#include "platform/ui/geometry.h"

namespace velkaro {

// Recognises a press that merely repeats the one before it, after that one has put another screen
// in its way: the rest of a double click, however sloppy, or a key that is held or hit again in
// impatience. Such an echo would answer a question unseen, or type into one.
class EchoFilter {
 public:
  // Is given every mouse or key press, with the screen that it reaches; a dialog's has none.
  bool IsEcho(const QInputEvent& press, QObject* screen, const Scale& scale);

 private:
  struct Press {
    quint64 time = 0;
    int key = 0;  // 0 for the mouse.
    QPointF place{};
  };

  Press last_;
  QPointer<QObject> origin_;  // The screen reached by the last press that was no echo.
};

}  // namespace velkaro
