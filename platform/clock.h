#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/activity.h"

namespace velkaro {

using std::chrono::milliseconds;
using std::chrono_literals::operator""ms;  // NOLINT(misc-unused-using-decls)

using Handler = std::function<void()>;

class Clock {
 public:
  virtual ~Clock() = default;

  // Ticks between other events, without drifting. A tick may destroy its own activity.
  virtual std::unique_ptr<Activity> Every(milliseconds interval, Handler tick) = 0;
};

class SystemClock : public Clock {
 public:
  std::unique_ptr<Activity> Every(milliseconds interval, Handler tick) override;
};

}  // namespace velkaro
