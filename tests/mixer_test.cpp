/*
 * Generates sine tones as WAV files, has a mixer play them and measures what comes out. Tone
 * writes into the fixture's temporary folder, Mix takes the next stretch of sound from the shared
 * mixer_, and Strength picks one pitch out of it. One test goes through Speakers instead and reads
 * back the stream that SDL would have played.
 */
#include "platform/sound/mixer.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <sndfile.hh>
#include <span>

#include "platform/sound/speakers.h"
#include "tests/outside/virtual_display.h"
#include "tests/support/test_bank.h"

namespace velkaro {
namespace {

using Frames = std::vector<Mixer::Frame>;

double Phase(int hertz, std::size_t frame, int rate) {
  return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / rate;
}

// The amplitude of one pitch on one side.
double Strength(const Frames& frames, int hertz, float Mixer::Frame::*side = &Mixer::Frame::left) {
  // Correlates the frames with a turning unit vector, like one bin of a Fourier transform. A sine
  // of 0.4 leaves 0.2 per frame, as its other half belongs to the negative frequency, hence the
  // doubling. Other pitches cancel only over whole cycles: a tenth of a second holds 44 of 440 Hz
  // and 66 of 660 Hz.
  std::complex<double> sum;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    sum += std::polar(1.0, Phase(hertz, i, Mixer::kRate)) * static_cast<double>(frames[i].*side);
  }
  return 2 * std::abs(sum) / static_cast<double>(frames.size());
}

class MixerTest : public testing::Test {
 protected:
  // One second, with a pitch for each channel.
  std::string Tone(const std::vector<int>& pitches, int encoding = SF_FORMAT_PCM_16,
                   int rate = 22050) {
    std::string path = folder_.filePath(QString::number(++files_) + ".wav").toStdString();
    SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | encoding, static_cast<int>(pitches.size()),
                       rate);
    std::vector<double> samples;
    for (std::size_t i = 0; std::cmp_less(i, rate); ++i) {
      // Channels are interleaved, and a pitch of 0 gives sin(0), so {440, 0} sounds on the left
      // only.
      for (const int hertz : pitches) samples.push_back(0.4 * std::sin(Phase(hertz, i, rate)));
    }
    file.writef(samples.data(), rate);
    return path;
  }

  Frames Mix(std::size_t tenths_of_a_second) {
    Frames frames(tenths_of_a_second * Mixer::kRate / 10);
    mixer_.Mix(frames);
    return frames;
  }

  QTemporaryDir folder_;
  int files_ = 0;
  Mixer mixer_;
};

TEST_F(MixerTest, PlaysAHostsRecordingsAtTheirPitchAndLength) {
  const std::vector<std::tuple<int, int, std::vector<int>>> cases{
      {SF_FORMAT_PCM_U8, 11025, {440}},      {SF_FORMAT_PCM_16, 44100, {440, 660}},
      {SF_FORMAT_PCM_24, 96000, {440, 660}}, {SF_FORMAT_IMA_ADPCM, 22050, {440, 660}},
      {SF_FORMAT_MS_ADPCM, 32000, {440}},    {SF_FORMAT_ULAW, 8000, {440}},
      {SF_FORMAT_GSM610, 8000, {440}},
  };
  for (const auto& [encoding, rate, pitches] : cases) {
    SCOPED_TRACE(encoding);
    mixer_.Add(Tone(pitches, encoding, rate), {});
    // Measures 0.9 of the one second; the 0.2 mixed afterwards run past its end, so the next case
    // starts with a silent mixer.
    const Frames heard = Mix(9);
    EXPECT_NEAR(Strength(heard, pitches.front()), 0.4, 0.05);
    EXPECT_NEAR(Strength(heard, pitches.back(), &Mixer::Frame::right), 0.4, 0.05);
    Mix(2);
    EXPECT_TRUE(mixer_.IsSilent());
  }
}

TEST_F(MixerTest, StoppingOneSoundLeavesTheOther) {
  const std::stop_source stop;
  mixer_.Add(Tone({440}), stop.get_token());
  mixer_.Add(Tone({660}), {});
  EXPECT_NEAR(Strength(Mix(1), 440), 0.4, 0.01);

  stop.request_stop();
  // Not measured, so the stopped sound may still die away in this tenth of a second.
  Mix(1);
  const Frames heard = Mix(1);
  EXPECT_NEAR(Strength(heard, 440), 0, 0.01);
  EXPECT_NEAR(Strength(heard, 660), 0.4, 0.01);
}

TEST_F(MixerTest, TheSpeakersStopASoundThatIsLetGo) {
  // SDL's disk driver writes what the speakers would get.
  const QString output = folder_.filePath("heard");
  WriteFile(output, {});
  // SDL picks its driver when audio starts, so both variables must be set before Speakers is made.
  qputenv("SDL_AUDIODRIVER", "disk");
  qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
  const auto seconds_heard = [&](float Mixer::Frame::*side) {
    const QByteArray bytes = ReadFile(output);
    // The division drops a frame that is only partly written. A 0.4 sine is below 0.01 for under
    // 2% of the time, so a full second counts as about 0.98.
    const std::span frames(reinterpret_cast<const Mixer::Frame*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()) / sizeof(Mixer::Frame));
    const auto audible = [](float sample) { return std::abs(sample) > 0.01F; };
    return static_cast<double>(std::ranges::count_if(frames, audible, side)) / Mixer::kRate;
  };

  const QString on_the_left = QString::fromStdString(Tone({440, 0}));
  const QString on_the_right = QString::fromStdString(Tone({0, 440}));
  Speakers speakers;
  speakers.Play(on_the_left).reset();
  const auto kept = speakers.Play(on_the_right);
  Await("the sound that is kept", [&] { return seconds_heard(&Mixer::Frame::right) > 0.8; });
  EXPECT_LT(seconds_heard(&Mixer::Frame::left), 0.4);
}

TEST_F(MixerTest, ABadFileIsSilence) {
  const QByteArray good = ReadFile(QString::fromStdString(Tone({440})));
  const QString path = folder_.filePath("bad.wav");
  mixer_.Add(path.toStdString(), {});
  for (const QByteArray& bytes : {QByteArray(), good.left(30), good.left(44), good.mid(3),
                                  QByteArray(good).replace(24, 4, QByteArray(4, 0))}) {
    WriteFile(path, bytes);
    mixer_.Add(path.toStdString(), {});
  }
  // No frame has been mixed, so the sounds can't merely have run out.
  EXPECT_TRUE(mixer_.IsSilent());
}

}  // namespace
}  // namespace velkaro
