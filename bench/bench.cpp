// Measures the game from outside, as it appears on a virtual display, beside a bare Qt window.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <thread>

#include "tests/outside/running_game.h"

namespace velkaro {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<double>;

// An odd count gives the median a true middle: ten samples lie on either side of index 10.
constexpr int kLaunches = 21;
constexpr int kBoards = 11;
// Follows from the curtain in BoardScreen: 3405 units wide, less 105 a step, it first reaches 60
// or less after 32 steps, at 45. A change to those figures has to be made here too.
constexpr int kCurtainSteps = 32;
// An environment setting that has SDL use its dummy audio driver, so no sound device is needed.
constexpr const char* kNoSpeakers = "SDL_AUDIODRIVER=dummy";

// Takes its own copy, so sorting leaves the caller's order alone. There must be at least one
// sample; an even number would give the upper of the two middle ones.
double Median(Samples samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

// Wall-clock time, so the steps must wait until their effect can be seen, or the result covers
// just the sending of a click.
double Milliseconds(const std::function<void()>& steps) {
  const auto start = std::chrono::steady_clock::now();
  steps();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Takes the field at `index`, counted from zero, of a file separated by single spaces. A file that
// will not open, such as that of a thread that has just ended, counts as 0, and so does an absent
// field.
double ReadNumber(const QString& path, int index) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(index).toDouble() : 0;
}

// The second field of statm is the resident size in pages. 256 pages to a MiB holds for pages of 4
// KiB: 25600 pages are 100 MiB.
double ResidentMiB(const QProcess& process) {
  const double pages_per_mib = 256;
  return ReadNumber(QString("/proc/%1/statm").arg(process.processId()), 1) / pages_per_mib;
}

// The processor time that all of a process's threads use during the steps.
double BusyMilliseconds(const QProcess& process, const std::function<void()>& steps) {
  // Adds up the first field of each thread's schedstat, its time on a processor in nanoseconds.
  const auto so_far = [&process] {
    const QDir threads(QString("/proc/%1/task").arg(process.processId()));
    double nanoseconds = 0;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      nanoseconds += ReadNumber(threads.filePath(thread + "/schedstat"), 0);
    }
    return nanoseconds / 1e6;
  };
  const double before = so_far();
  steps();
  return so_far() - before;
}

// Divides one median by the other, not sample by sample: 90 ms against 60 ms prints a ratio of
// 1.50, just on target.
void Compare(const char* what, const char* unit, const Samples& game, const Samples& bare) {
  std::printf("%-34s %6.1f %-3s  bare window %5.1f, ratio %.2f (target 1.5)\n", what, Median(game),
              unit, Median(bare), Median(game) / Median(bare));
}

// Launches the two programs in turn, so that a slow spell of the machine falls on both. Each must
// be gone before the next starts, or the pixels it left could be taken for the newcomer's.
void MeasureLaunch(const VirtualDisplay& display, const QString& program) {
  const auto clear = [&] { Await("a clear display", [&] { return display.Pixel({9, 9}) == 0; }); };
  Samples game_time;
  Samples game_memory;
  Samples bare_time;
  Samples bare_memory;
  for (int i = 0; i < kLaunches; ++i) {
    std::unique_ptr<Child> bare;
    bare_time.push_back(Milliseconds([&] {
      bare = display.Launch(VELKARO_BARE_WINDOW);
      Await("the bare window", [&] { return display.Pixel({1200, 700}) == 0x0000FF; });
    }));
    std::this_thread::sleep_for(200ms);
    bare_memory.push_back(ResidentMiB(*bare));
    bare.reset();
    clear();

    // The optional lets the constructor run inside the timed lambda while the game lives on for
    // the memory reading.
    std::optional<RunningGame> game;
    game_time.push_back(
        Milliseconds([&] { game.emplace(display, program, QStringList{kNoSpeakers}); }));
    game->DismissSplash();
    std::this_thread::sleep_for(200ms);
    game_memory.push_back(ResidentMiB(game->Process()));
    game.reset();
    clear();
  }
  Compare("launch to the splash", "ms", game_time, bare_time);
  Compare("memory at the start screen", "MiB", game_memory, bare_memory);
}

// A screen's pictures are drawn when it is first shown, so each sample takes a launch of its own.
void MeasureFirstShowings(const VirtualDisplay& display, const QString& program, bool switched) {
  Samples board;
  Samples question;
  Samples verdict;
  // The pause stays outside the timing and lets work left over from the last step settle first.
  const auto after_a_pause = [](const std::function<void()>& click) {
    std::this_thread::sleep_for(200ms);
    return Milliseconds(click);
  };
  for (int i = 0; i < kLaunches; ++i) {
    RunningGame game(display, program, {kNoSpeakers});
    game.DismissSplash();
    if (switched) game.SwitchDisplayMode();
    board.push_back(after_a_pause([&] { game.OpenBoard(); }));
    game.StartMatch();
    question.push_back(after_a_pause([&] { game.OpenCell(RunningGame::Cell(3, 3)); }));
    verdict.push_back(after_a_pause([&] { game.Choose(1); }));
  }
  std::printf("%-34s %6.1f ms   (target 80)\n", "the first board of a run", Median(board));
  std::printf("%-34s %6.1f ms\n", "the first question", Median(question));
  std::printf("%-34s %6.1f ms\n", "the first verdict", Median(verdict));
}

void MeasurePlay(const VirtualDisplay& display, const QString& program, bool switched) {
  RunningGame game(display, program, {kNoSpeakers});
  game.DismissSplash();
  if (switched) game.SwitchDisplayMode();

  Samples curtain_step;
  Samples click;
  Samples idle;
  int drawn_while_idle = 0;
  for (int i = 0; i < kBoards; ++i) {
    game.OpenBoard();
    std::this_thread::sleep_for(100ms);
    // The timer sets the curtain's pace, so elapsed time would say little about its cost;
    // processor time does. 320 ms over the 32 steps would be 10 ms each, the target.
    const double curtain = BusyMilliseconds(game.Process(), [&] {
      game.StartMatch();
      std::this_thread::sleep_for(150ms);
    });
    curtain_step.push_back(curtain / kCurtainSteps);

    click.push_back(Milliseconds([&] { game.OpenCell(RunningGame::Cell(3, 3)); }));
    game.Choose(1);
    // The board has to be back before the idle reading, or the verdict's work would be counted in
    // it.
    game.See(RunningGame::kBoard);
    std::this_thread::sleep_for(200ms);

    // Two seconds are 2000 ms of one core, so dividing the busy milliseconds by 20 gives a
    // percentage: 20 ms is 1 %.
    drawn_while_idle += display.CountDrawing([&] {
      idle.push_back(BusyMilliseconds(game.Process(), [] { std::this_thread::sleep_for(2s); }) /
                     20);
    });
    // The middle of the board's exit button, at 15 units to a pixel: (4560 + 1455 / 2) / 15 is
    // about 352, and (8400 + 495 / 2) / 15 about 576. It has to follow that button if it moves.
    game.Click({350, 576});
    game.See(RunningGame::kStartScreen);
  }
  std::printf("%-34s %6.1f ms   (target 16)\n", "click on a cell to the question", Median(click));
  std::printf("%-34s %6.1f ms   of processor time (target 10)\n", "one step of the curtain",
              Median(curtain_step));
  std::printf("%-34s %6.2f %%    of a core (target 1), %d repaints\n",
              "the board waiting for a click", Median(idle), drawn_while_idle);
}

void MeasureAll() {
  const QTemporaryDir folder;
  // Waits for the install to end, as the measurements run the installed copy. The folder is
  // deleted when this function returns, so it must outlast them.
  Child(VELKARO_CMAKE, {"--install", VELKARO_BUILD, "--prefix", folder.path()}).waitForFinished();
  const QString program = folder.filePath("velkaro");

  std::puts("Medians at 1280 x 720");
  const VirtualDisplay laptop({1280, 720});
  MeasureLaunch(laptop, program);
  MeasureFirstShowings(laptop, program, false);
  MeasurePlay(laptop, program, false);

  std::puts("\nMedians at 1920 x 1080, after the display switch");
  const VirtualDisplay projector({1920, 1080});
  MeasureFirstShowings(projector, program, true);
  MeasurePlay(projector, program, true);
}

}  // namespace
}  // namespace velkaro

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  try {
    velkaro::MeasureAll();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
