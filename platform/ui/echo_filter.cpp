#include "platform/ui/echo_filter.h"

namespace velkaro {
namespace {

constexpr quint64 kEchoMs = 500;
constexpr int kEchoDistance = 24 * kTwipsPerPixel;

}  // namespace

bool EchoFilter::IsEcho(const QInputEvent& press, QObject* screen, const Scale& scale) {
  Press now{.time = press.timestamp()};
  bool held = false;
  if (const auto* key = dynamic_cast<const QKeyEvent*>(&press)) {
    now.key = key->key();
    held = key->isAutoRepeat();
  } else {
    now.place = dynamic_cast<const QMouseEvent&>(press).globalPosition();
  }

  const bool repeats = now.key == last_.key && (held || now.time - last_.time < kEchoMs) &&
                       (now.place - last_.place).manhattanLength() < scale.ToPixels(kEchoDistance);
  const bool echo = repeats && screen != nullptr && screen != origin_;
  // An echo does not start the wait again, or someone who keeps clicking would never get through.
  if (!echo) {
    last_ = now;
    origin_ = screen;
  }
  return echo;
}

}  // namespace velkaro
