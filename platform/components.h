#pragma once

#include <QObject>
#include <memory>

#include "platform/clock.h"
#include "platform/sound_output.h"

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

// Plays one file at a time, alongside the other players.
class SoundPlayer : public Component {
 public:
  SoundPlayer(Screen* screen, const QString& name, SoundOutput& output)
      : Component(screen, name), output_(output) {}

  // Replaces the sound that was playing. Asking again for the same file, without a Stop between,
  // neither restarts nor repeats it.
  void Play(const QString& path);

 private:
  SoundOutput& output_;
  QString path_;
};

}  // namespace velkaro
