/*
 * Hands play requests over to one feeding thread, which alone uses the device and the mixer. Play
 * queues a path with a stop token and wakes the feeder; destroying the returned activity requests
 * the stop, which the mixer turns into a fade. While nothing sounds, Feed sleeps until a request
 * comes; otherwise it wakes at short intervals to top up the device's queue.
 */
#include "platform/sound/speakers.h"

#include <SDL.h>

#include <QFile>
#include <array>
#include <chrono>

#include "platform/sound/mixer.h"

namespace velkaro {
namespace {

using Block = std::array<Mixer::Frame, 1024>;

// Three blocks last 70 ms: enough to ride out a busy moment, too little to hear as a delay.
constexpr std::size_t kBytesAhead = 3 * sizeof(Block);
// Less than half the 23 ms that one block lasts (1024 / 44100 s), so the queue is refilled before
// it runs dry.
constexpr std::chrono::milliseconds kFeedInterval{10};

// Owns SDL as a whole: a second Device would shut down the first one's sound when destroyed.
class Device {
 public:
  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() { SDL_Quit(); }

  // Tried anew for each sound, since speakers come and go.
  bool Open() {
    if (id_ != 0 && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_PLAYING) return true;
    SDL_Quit();
    id_ = 0;
    // Has to come before SDL_Init, or SDL would turn SIGINT and SIGTERM into quit events that are
    // not read here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;

    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = std::tuple_size_v<Block>;
    // With no callback the device plays what is queued, and with no changes allowed SDL converts
    // from this format itself, so a Block can be queued as it is.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    SDL_PauseAudioDevice(id_, 0);
    return id_ != 0;
  }

  bool WantsMore() const { return SDL_GetQueuedAudioSize(id_) < kBytesAhead; }
  void Queue(const Block& block) const { SDL_QueueAudio(id_, block.data(), sizeof block); }

 private:
  SDL_AudioDeviceID id_ = 0;
};

struct Sound : Activity {
  ~Sound() override { stop.request_stop(); }

  std::stop_source stop;
};

}  // namespace

std::unique_ptr<Activity> Speakers::Play(const QString& path) {
  auto sound = std::make_unique<Sound>();
  const std::scoped_lock lock(mutex_);
  requests_.push_back({QFile::encodeName(path).toStdString(), sound->stop.get_token()});
  requested_.notify_one();
  return sound;
}

void Speakers::Feed(const std::stop_token& stop) {
  Device device;
  Mixer mixer;
  Block block;
  while (!stop.stop_requested()) {
    for (const Request& request : AwaitRequests(stop, !mixer.IsSilent())) {
      if (device.Open()) mixer.Add(request.path, request.stop);
    }
    while (!mixer.IsSilent() && device.WantsMore()) {
      mixer.Mix(block);
      device.Queue(block);
    }
  }
}

std::vector<Speakers::Request> Speakers::AwaitRequests(const std::stop_token& stop, bool playing) {
  std::unique_lock lock(mutex_);
  const auto any = [this] { return !requests_.empty(); };
  if (playing) {
    // The stop token ends both waits, so the thread can finish even if no request ever comes.
    requested_.wait_for(lock, stop, kFeedInterval, any);
  } else {
    requested_.wait(lock, stop, any);
  }
  // Empties the list under the lock, so that files are opened after it is released and Play need
  // not wait for them.
  return std::exchange(requests_, {});
}

}  // namespace velkaro
