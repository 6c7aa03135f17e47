/*
 * Wraps a Qt timer as an Activity: Every() hands the caller a timer that is already running and
 * that calls the tick until its owner destroys it.
 */
#include "platform/clock.h"

#include <QTimer>

namespace velkaro {
namespace {

class Ticking : public Activity {
 public:
  Ticking(milliseconds interval, Handler tick) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    timer_.setTimerType(Qt::PreciseTimer);  // The default kind may be 5% off.
    timer_.start(interval);
  }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<Activity> SystemClock::Every(milliseconds interval, Handler tick) {
  return std::make_unique<Ticking>(interval, std::move(tick));
}

}  // namespace velkaro
