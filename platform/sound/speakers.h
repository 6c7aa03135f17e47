#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/sound_output.h"

namespace velkaro {

// The real sound output. Opening the device and reading the files happen on a thread of its own,
// so that neither a slow sound server nor a long recording can hold up a screen.
class Speakers : public SoundOutput {
 public:
  std::unique_ptr<Activity> Play(const QString& path) override;

 private:
  struct Request {
    std::string path;
    std::stop_token stop;
  };

  void Feed(const std::stop_token& stop);
  std::vector<Request> AwaitRequests(const std::stop_token& stop, bool playing);

  std::mutex mutex_;
  std::condition_variable_any requested_;
  std::vector<Request> requests_;
  std::jthread feeder_{[this](const std::stop_token& stop) { Feed(stop); }};
};

}  // namespace velkaro
