#pragma once

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <list>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/sound/sound_output.h"
#include "platform/ui/dialogs.h"

namespace velkaro {

class Cancellable : public Activity {
 public:
  explicit Cancellable(Handler cancel) : cancel_(std::move(cancel)) {}
  ~Cancellable() override { cancel_(); }

 private:
  Handler cancel_;
};

class FakeClock : public Clock {
 public:
  std::unique_ptr<Activity> Every(milliseconds interval, Handler tick) override {
    const auto entry = timers_.insert(timers_.end(), {now_ + interval, interval, std::move(tick)});
    return std::make_unique<Cancellable>([this, entry] { timers_.erase(entry); });
  }

  void Advance(milliseconds duration) {
    const milliseconds end = now_ + duration;
    for (;;) {
      const auto next = std::ranges::min_element(timers_, {}, &Entry::due);
      if (next == timers_.end() || next->due > end) break;
      now_ = next->due;
      next->due += next->interval;
      const Handler tick = next->tick;  // A copy, since it may cancel itself.
      tick();
    }
    now_ = std::max(now_, end);
  }

 private:
  struct Entry {
    milliseconds due;
    milliseconds interval;
    Handler tick;
  };

  milliseconds now_{};
  std::list<Entry> timers_;
};

// The same numbers on every run, after those that a test has lined up. None before it is seeded:
// in the real game those would be the same every evening.
class FakeRandom : public Random {
 public:
  void SeedFromClock() override { seeded_ = true; }
  double Next() override {
    if (!seeded_) throw std::logic_error("a draw before any seeding from the clock");
    if (lined_up.empty()) return std::uniform_real_distribution<>()(engine_);
    const double next = lined_up.front();
    lined_up.pop_front();
    return next;
  }

  std::deque<double> lined_up;

 private:
  std::mt19937 engine_;
  bool seeded_ = false;
};

class FakeSounds : public SoundOutput {
 public:
  std::unique_ptr<Activity> Play(const QString& path) override {
    const QString file = QFileInfo(path).fileName();
    started += file;
    playing += file;
    return std::make_unique<Cancellable>([this, file] { playing.removeOne(file); });
  }

  QStringList started;
  QStringList playing;  // Those that nothing has stopped.
};

class FakeDialogs : public Dialogs {
 public:
  void Tell(const QString& title, const QString& text) override {
    shown_ += title + ": " + text;
    if (while_open) while_open();
  }
  bool Confirm(const QString& title, const QString& text) override {
    Tell(title, text);
    return confirm;
  }
  std::optional<Colour> PickColour(Colour /*current*/) override { return colour; }

  // The boxes shown since the last call, each as "title: text".
  QStringList TakeShown() { return std::exchange(shown_, {}); }

  Handler while_open;
  bool confirm = false;
  std::optional<Colour> colour;

 private:
  QStringList shown_;
};

}  // namespace velkaro
