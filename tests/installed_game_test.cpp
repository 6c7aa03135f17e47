// The release build, installed and worked from outside as a host would.

#include <span>

#include "tests/outside/running_game.h"
#include "tests/support/test_bank.h"

namespace velkaro {
namespace {

using Sign = RunningGame::Sign;

constexpr Sign kFirstsTurn{"the first contestant's turn", {708, 112}, 0xE0E0E0};
constexpr Sign kPrompt{"the password prompt", {320, 280}, 0xF4F4F4};
// The editor and the password panel are probed at the same point and differ only in colour, so a
// change to either colour must keep them apart.
constexpr Sign kEditor{"the editor", {760, 300}, 0x005AC8};
constexpr Sign kPasswordPanel{"the password panel", {760, 300}, 0xF4F4F4};
constexpr Sign kWinnerBar{"the winner's bar", {400, 113}, 0x00C000};
constexpr const char* kMessageTitle = "Velkaro - الإصدار الثاني";
constexpr const char* kColourTitle = "اختر لونًا";

class InstalledGame : public testing::Test {
 protected:
  // Makes the first choice the right one in each question, which PlayMatch relies on. The bank is
  // altered before installing, so the installation has to leave it alone.
  void SetUp() override {
    bank_.Sql("UPDATE %1 SET b = '1'");
    Install();
  }

  // Installs into the bank's own folder, so that program, sounds and bank lie together. It can be
  // called again to install over what is there.
  void Install() const {
    Child cmake(VELKARO_CMAKE,
                {"--install", VELKARO_RELEASE_BUILD, "--prefix", bank_.Folder().path()});
    cmake.waitForFinished();
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().constData();
  }

  QString File(const QString& name) const { return bank_.Folder().filePath(name); }

  TestBank bank_{4};
};

// The steps of an evening with the game.
class Host {
 public:
  Host(const VirtualDisplay& display, const QString& program, const QStringList& variables)
      : display_(display), game_(display, program, variables) {
    game_.DismissSplash();
    game_.SwitchDisplayMode();
    // Read once the splash is gone and the game has the focus. The id is kept because
    // AwaitTaskBarEntry must ask about this window even while another one is active.
    window_ = display_.Xdotool({"getwindowfocus"});
  }

  // Wins for the first contestant with Cell(1, 1) to Cell(1, 5). Whenever the second contestant is
  // on turn, a wrong answer in the fifth row hands the turn back without claiming anything. In the
  // first round the lots decide whether that is needed, and after each right answer it is.
  void PlayMatch() const {
    game_.OpenBoard();
    game_.StartMatch();
    for (int column = 1; column <= 5; ++column) {
      // The answer's feedback comes first, so the board must be back before the turn marker means
      // anything.
      game_.See(RunningGame::kBoard);
      if (!game_.Shows(kFirstsTurn)) {
        game_.OpenCell(RunningGame::Cell(5, column));
        game_.Choose(2);
        game_.See(kFirstsTurn);
      }
      game_.OpenCell(RunningGame::Cell(1, column));
      game_.Choose(1);
    }
    game_.See(kWinnerBar);
    game_.Click({400, 465});
    game_.See(RunningGame::kStartScreen);
  }

  void EnterPassword(const QString& password) const {
    // The prompt stays open after a refused password, so the button is clicked only when the
    // prompt is not there yet.
    if (!game_.Shows(kPrompt)) game_.Click({445, 402});
    game_.See(kPrompt);
    display_.Xdotool({"type", password + "\r"});
  }

  // Tab moves on from whatever has the focus, so the field that gets the text depends on the steps
  // before. End puts the cursor behind the existing text.
  void TabAndAppend(const QString& text) const {
    game_.See(kEditor);
    display_.Xdotool({"key", "Tab", "End", "type", text});
  }

  // On a new display nothing has been copied or selected yet.
  void PasteNothingIntoTheQuestion() const {
    game_.See(kEditor);
    game_.Click({400, 190});
    // The middle button pastes the X selection, while the two key combinations paste the
    // clipboard.
    display_.Xdotool({"click", "2", "key", "ctrl+v", "shift+Insert"});
  }

  void ChangePassword(const QString& password) const {
    game_.Click({335, 560});
    game_.See(kPasswordPanel);
    display_.Xdotool({"type", password + "\r"});
    // The box has to be answered before the editor can be used again.
    AnswerBox(kMessageTitle, "Return");
    game_.See(kEditor);
  }

  // A key sent too early would go to whatever window has the focus, hence the wait before it. The
  // wait afterwards makes sure that the next step reaches the game.
  void AnswerBox(const QString& title, const QString& key) const {
    AwaitActiveWindow(title);
    display_.Xdotool({"key", key});
    AwaitActiveWindow("Velkaro");
  }

  void SwitchTo(const QString& title) const {
    // Alt is held for half a second after Tab, which gives the window manager time to take up the
    // switch before the release confirms it.
    display_.Xdotool({"keydown", "alt", "key", "Tab", "sleep", "0.5", "keyup", "alt"});
    AwaitActiveWindow(title);
  }

  void AwaitTaskBarEntry(bool wanted) const {
    Await(wanted ? "a task-bar entry" : "no task-bar entry", [&] {
      const auto xprop = display_.Launch("xprop", {"-id", window_, "_NET_WM_STATE"});
      xprop->waitForFinished();
      // The entry exists when the window does not carry SKIP_TASKBAR, so the condition holds when
      // "contains" and "wanted" differ. The property is fetched anew on each try because the
      // window manager changes it in its own time.
      return xprop->readAllStandardOutput().contains("SKIP_TASKBAR") != wanted;
    });
  }

  void AddCustomColour() const {
    game_.Click(RunningGame::kStartScreen.at);
    AwaitActiveWindow(kColourTitle);
    display_.Click({775, 485});
    // The green pixel shows that the colour was really added before Escape closes the dialog
    // without choosing one.
    Await("the custom colour", [this] { return display_.Pixel({875, 425}) == 0x00C000; });
    AnswerBox(kColourTitle, "Escape");
  }

  void AskToClose() const { display_.Xdotool({"key", "alt+F4"}); }

  void Exit() const {
    AskToClose();
    AwaitActiveWindow("EXIT");
    display_.Xdotool({"key", "Return"});
    ASSERT_TRUE(game_.Process().waitForFinished());
    EXPECT_EQ(game_.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game_.Process().exitCode(), 0);
  }

  void AwaitActiveWindow(const QString& title) const {
    Await(qPrintable(title), [&] {
      return display_.Xdotool({"getwindowfocus", "getwindowname"}) == title;
    });
  }

 private:
  const VirtualDisplay& display_;
  RunningGame game_;
  QString window_;
};

// SDL's disk driver writes what the speakers would get.
double SecondsOfSound(const QByteArray& output) {
  // The bytes are read as 32-bit floats, and an incomplete one at the end is dropped by the
  // division.
  const std::span samples(reinterpret_cast<const float*>(output.constData()),
                          static_cast<std::size_t>(output.size()) / sizeof(float));
  const auto audible = std::ranges::count_if(samples, [](float s) { return std::abs(s) > 0.01F; });
  // Two channels of 44100 samples make a second, so 4 seconds need 352'800 audible samples. Quiet
  // samples within a sound are not counted, so the result tends to be low.
  return static_cast<double>(audible) / 2 / 44100;
}

TEST_F(InstalledGame, PlaysAMatchAndKeepsTheHostsChangesOverARestart) {
  const VirtualDisplay display({1280, 720});
  {
    // The inner block ends the first game before the second one starts on the same display and
    // bank.
    const Host host(display, File("velkaro"),
                    {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + File("heard")});
    host.PlayMatch();
    host.EnterPassword("");
    host.PasteNothingIntoTheQuestion();
    host.TabAndAppend(" once");
    host.ChangePassword("open123");
    host.TabAndAppend(" edited");  // The keyboard still works, and wraps round to the question.
    host.AskToClose();
    // Escape declines to exit, so the game must still be running for Exit to ask again.
    host.AnswerBox("EXIT", "Escape");
    host.Exit();
  }
  EXPECT_GT(SecondsOfSound(ReadFile(File("heard"))), 4);

  const Host host(display, File("velkaro"), {"SDL_AUDIODRIVER=none"});
  // The empty password worked in the first run and must now be refused, as the new one was stored.
  host.EnterPassword("");
  host.AnswerBox(kMessageTitle, "Return");
  host.EnterPassword("open123");
  host.TabAndAppend(" again");
  host.Exit();
  // The first run added " once" and the second " again", so both edits to the choice must have
  // reached the bank.
  EXPECT_EQ(bank_.Stored(1, Field::kChoice1), "أ1 once again");
  EXPECT_EQ(bank_.Stored(1, Field::kQuestion), "سؤال 1 edited");
}

TEST_F(InstalledGame, CanBeSwitchedBackToAndLeavesNoSettingsBehind) {
  const VirtualDisplay display({1280, 720});
  const QTemporaryDir settings;
  // Qt's colour dialog saves custom colours in the user's settings. Pointing XDG_CONFIG_HOME at an
  // empty folder makes any file written there show up at the end.
  const Host host(display, File("velkaro"),
                  {"SDL_AUDIODRIVER=none", "XDG_CONFIG_HOME=" + settings.path()});
  host.AddCustomColour();

  const auto slides = display.Launch("xmessage", {"-title", "slides", "Lesson 1"});
  host.AwaitActiveWindow("slides");
  host.AwaitTaskBarEntry(true);
  host.SwitchTo("Velkaro");
  host.AwaitTaskBarEntry(false);

  host.AskToClose();
  host.AwaitActiveWindow("EXIT");
  // The exit box belongs to the game, so having the focus there still counts as being in the game.
  host.AwaitTaskBarEntry(false);
  host.SwitchTo("slides");
  host.AwaitTaskBarEntry(true);
  host.SwitchTo("EXIT");
  host.AnswerBox("EXIT", "Escape");
  host.AwaitTaskBarEntry(false);

  host.Exit();
  EXPECT_THAT(QDir(settings.path()).entryList(QDir::Files), testing::IsEmpty());
}

// Not even for a moment: some window managers would leave it there.
TEST_F(InstalledGame, AClosingDialogDoesNotPassTheKeyboardToAnotherProgram) {
  const VirtualDisplay display({1280, 720});
  const auto behind = display.Launch("xev", {"-event", "focus"});
  QByteArray events;
  // Reads until nothing has come for 200 ms and then counts over all output so far, so the figure
  // is a running total.
  const auto times_focused = [&] {
    while (behind->waitForReadyRead(200)) events += behind->readAll();
    return events.count("FocusIn");
  };
  // The other window must have had the focus once, or a count that never rises would prove
  // nothing.
  Await("the other program", [&] { return times_focused() > 0; });

  const Host host(display, File("velkaro"), {"SDL_AUDIODRIVER=none"});
  // Taken once the game has the focus, so that only the dialogs below can add to it.
  const qsizetype before = times_focused();
  host.AddCustomColour();
  host.EnterPassword("wrong");
  host.AnswerBox(kMessageTitle, "Return");
  EXPECT_EQ(times_focused(), before) << events.constData();
}

TEST_F(InstalledGame, InstallingAgainFillsGapsAndOverwritesNothingOfTheHosts) {
  const QByteArray bank = bank_.Bytes();
  // Stands for a sound the host has replaced, while the missing win.wav stands for a gap.
  WriteFile(File("7.wav"), "a recording");
  QFile::remove(File("win.wav"));
  Install();
  EXPECT_TRUE(bank_.Bytes() == bank);
  EXPECT_EQ(ReadFile(File("7.wav")), "a recording");

  // Only a bank that is gone may be replaced by the fresh one.
  QFile::remove(bank_.Path());
  Install();
  EXPECT_EQ(bank_.Stored(kQuestionCount, Field::kNumber), "250");
  const QFileInfoList files = bank_.Folder().entryInfoList(QDir::Files);
  // The exact count notices a win.wav that was not restored as well as a stray file.
  EXPECT_EQ(files.size(), 2 + 22 + kQuestionCount);
  qint64 bytes = 0;
  for (const QFileInfo& file : files) bytes += file.size();
  EXPECT_LT(bytes, 25'000'000);
}

TEST_F(InstalledGame, SaysInOneLineThatThereIsNoDisplay) {
  for (const QStringList& variables : {QStringList{}, QStringList{"DISPLAY=:4242"}}) {
    Child game(File("velkaro"), {}, variables);
    ASSERT_TRUE(game.waitForFinished());
    // Left to itself Qt aborts without a display, which would be a crash exit. The whole error
    // output is compared, so no Qt message may appear beside the line.
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.readAllStandardError(), "velkaro: there is no display to show the game on.\n");
  }
}

}  // namespace
}  // namespace velkaro
