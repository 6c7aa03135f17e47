#pragma once

#include <QString>
#include <memory>

#include "platform/activity.h"

namespace velkaro {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Returns at once. A file that cannot be played is silence.
  virtual std::unique_ptr<Activity> Play(const QString& path) = 0;
};

}  // namespace velkaro
