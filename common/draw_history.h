#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/random.h"

namespace velkaro {

// Draws without repeats. A draw fills the next slot, and avoids the values of every slot up to and
// including that one. The slots start at 0, so the first draws never give 0.
class DrawHistory {
 public:
  using Filter = std::function<bool(int)>;

  // One of 0 to faces - 1 that the filter allows, each equally likely; nothing if there is none.
  std::optional<int> Draw(Random& random, int faces, const Filter& allowed);

  // For a caller that starts again often enough to leave some face free.
  int Draw(Random& random, int faces);

  int Count() const { return count_; }

  // Goes on from slot 1. Slot 0 is never filled again, so its value stays barred for good.
  void Restart() { count_ = 1; }

 private:
  std::array<int, 11> slots_{};
  int count_ = 0;
};

}  // namespace velkaro
