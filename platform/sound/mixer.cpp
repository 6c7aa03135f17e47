/*
 * Adds sounds up into blocks of stereo frames at one rate. Mix clears the block, lets each voice
 * add its samples, drops the voices that have ended and then limits the sum. A voice reads its
 * file in chunks and keeps two neighbouring frames to interpolate between.
 */
#include "platform/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <sndfile.hh>

namespace velkaro {

// One file on its way through the mixer, brought to the mixer's rate by interpolation.
class Mixer::Voice {
 public:
  Voice(const SndfileHandle& file, std::stop_token stop)
      : file_(file),
        stop_(std::move(stop)),
        channels_(static_cast<std::size_t>(file.channels())),
        step_(static_cast<double>(file.samplerate()) / kRate) {}

  // False once there is no more to come.
  bool AddTo(std::span<Frame> block) {
    const bool stopping = stop_.stop_requested();
    // For a block of 1024 frames the gain falls by 1/1024 per frame and reaches 0 at the last one.
    const float fade = stopping ? 1 / static_cast<float>(block.size()) : 0;
    float gain = 1;
    for (Frame& frame : block) {
      // A file at 22050 Hz has a step of 0.5, so each of its frames serves two output frames; at
      // 88200 Hz the step is 2 and this loop reads two frames per output frame.
      for (; position_ >= 1; --position_) {
        if (!ReadFrame()) return false;
      }
      gain -= fade;
      frame.left += gain * std::lerp(before_.left, after_.left, static_cast<float>(position_));
      frame.right += gain * std::lerp(before_.right, after_.right, static_cast<float>(position_));
      position_ += step_;
    }
    return !stopping;
  }

 private:
  static constexpr std::size_t kFramesPerRead = 2048;

  bool ReadFrame() {
    if (next_ == samples_.size()) {
      samples_.resize(kFramesPerRead * channels_);
      const sf_count_t frames = file_.readf(samples_.data(), kFramesPerRead);
      if (frames <= 0) return false;
      samples_.resize(static_cast<std::size_t>(frames) * channels_);
      next_ = 0;
    }
    before_ = after_;
    // A mono sample goes to both sides; beyond two channels, only the first two are heard.
    after_ = {samples_[next_], samples_[channels_ > 1 ? next_ + 1 : next_]};
    next_ += channels_;
    return true;
  }

  SndfileHandle file_;
  std::stop_token stop_;
  std::size_t channels_;
  double step_;
  std::vector<float> samples_;
  std::size_t next_ = 0;
  Frame before_;
  Frame after_;
  // Starting at 1 forces a read before the first interpolation, and the sound sets out from the
  // silent before_.
  double position_ = 1;  // How far from before_ to after_.
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::Add(const std::string& path, std::stop_token stop) {
  if (stop.stop_requested()) return;
  const SndfileHandle file(path);
  if (file.frames() > 0) voices_.push_back(std::make_unique<Voice>(file, std::move(stop)));
}

void Mixer::Mix(std::span<Frame> block) {
  std::ranges::fill(block, Frame{});
  std::erase_if(voices_, [block](const auto& voice) { return !voice->AddTo(block); });
  for (Frame& frame : block) {
    frame = {std::clamp(frame.left, -1.F, 1.F), std::clamp(frame.right, -1.F, 1.F)};
  }
}

}  // namespace velkaro
