/*
 * Supplies uniform random numbers behind an interface; the engine starts from its fixed default
 * seed, so every run repeats the same sequence unless SeedFromClock is called first.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace velkaro {

class Random {
 public:
  virtual ~Random() = default;

  virtual void SeedFromClock() = 0;

  // Uniform in [0, 1).
  virtual double Next() = 0;
};

class SystemRandom : public Random {
 public:
  void SeedFromClock() override {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(now.count()));
  }

  double Next() override { return std::uniform_real_distribution<>()(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace velkaro
