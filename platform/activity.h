#pragma once

namespace velkaro {

// Something that goes on by itself, such as a ticking timer or a sound. Destroying it stops it.
class Activity {
 public:
  Activity() = default;
  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;
  virtual ~Activity() = default;
};

}  // namespace velkaro
