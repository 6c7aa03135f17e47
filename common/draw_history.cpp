/*
 * Draws by rejection: rolls until a free face turns up, then keeps it in the slot that count_
 * points to.
 */
#include "common/draw_history.h"

#include <algorithm>

namespace velkaro {

std::optional<int> DrawHistory::Draw(Random& random, int faces, const Filter& allowed) {
  int& slot = slots_.at(static_cast<std::size_t>(count_));
  const auto is_free = [&](int face) {
    return std::count(slots_.data(), &slot + 1, face) == 0 && allowed(face);
  };

  // Looks for a free face first, because the rolling below would never end without one.
  int face = 0;
  while (face < faces && !is_free(face)) ++face;
  if (face == faces) return std::nullopt;

  do {
    face = static_cast<int>(random.Next() * faces);
  } while (!is_free(face));
  ++count_;
  return slot = face;
}

int DrawHistory::Draw(Random& random, int faces) {
  return Draw(random, faces, [](int) { return true; }).value();
}

}  // namespace velkaro
