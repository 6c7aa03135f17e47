#pragma once

#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace velkaro {

// Decodes sound files as they are needed and adds them up.
class Mixer {
 public:
  static constexpr int kRate = 44100;

  struct Frame {
    float left = 0;
    float right = 0;
  };

  Mixer();
  ~Mixer();

  // A file that cannot be read adds nothing.
  void Add(const std::string& path, std::stop_token stop);

  bool IsSilent() const { return voices_.empty(); }

  // A sound that has been told to stop fades out over this block, so that it ends without a click.
  void Mix(std::span<Frame> block);

 private:
  class Voice;

  std::vector<std::unique_ptr<Voice>> voices_;
};

}  // namespace velkaro
