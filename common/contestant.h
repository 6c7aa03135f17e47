#pragma once

#include <array>

namespace velkaro {

// The first contestant stands on the right of every screen, the second on the left.
enum class Contestant { kFirst, kSecond };

inline constexpr std::array kContestants{Contestant::kFirst, Contestant::kSecond};

constexpr Contestant Opponent(Contestant contestant) {
  return contestant == Contestant::kFirst ? Contestant::kSecond : Contestant::kFirst;
}

template <typename T>
struct PerContestant {
  T first;
  T second;

  constexpr T& operator[](Contestant who) { return who == Contestant::kFirst ? first : second; }
  constexpr const T& operator[](Contestant who) const {
    return who == Contestant::kFirst ? first : second;
  }
};

}  // namespace velkaro
