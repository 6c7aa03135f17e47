#pragma once

#include <QObject>
#include <memory>

#include "platform/clock.h"

namespace velkaro {

class Screen;

// An invisible part of a screen that works in the background, until the screen closes at the
// latest.
class Component : public QObject {
 public:
  void Stop() { activity_.reset(); }

 protected:
  Component(Screen* screen, const QString& name);

  Clock& DesktopClock() const { return clock_; }
  bool IsStarted() const { return activity_ != nullptr; }
  void Begin(std::unique_ptr<Activity> activity) { activity_ = std::move(activity); }

 private:
  Clock& clock_;
  std::unique_ptr<Activity> activity_;
};

}  // namespace velkaro
