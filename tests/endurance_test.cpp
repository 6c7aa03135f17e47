/*
 * Drives the game with a seeded stream of random mouse, keyboard, clipboard and clock input, and
 * checks after each event that screens, focus and scores still agree. One pointer position and the
 * set of held buttons carry over between events, so presses, drags and releases can straddle
 * screens. Every 2500 events the test must get back to the start screen by ordinary means, which
 * shows that play has not stuck. A second test compares heap use after 20 and after 200 further
 * matches.
 */
#include <malloc.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <set>

#include "questions/question_screen.h"
#include "tests/support/game_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT
#endif

namespace velkaro {
namespace {

constexpr std::array kButtons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                              Qt::ForwardButton};

// Under AddressSanitizer malloc is replaced, so its own counter is asked. Otherwise glibc counts
// large blocks obtained by mmap apart from the ordinary heap, and both figures are needed.
std::size_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

// The fallback covers only an unset variable. One set to something that is no number reads as 0,
// which for the events means an empty run.
int Setting(const char* variable, int fallback) {
  return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

class Endurance : public GameTest {
 protected:
  // Both bounds are inclusive, so Roll(8) gives 0 to 7. There must be at least one face.
  int Roll(int faces) { return std::uniform_int_distribution(0, faces - 1)(dice_); }

  template <typename List>
  auto AnyOf(const List& list) {
    // The list must not be empty, as there would be no face to roll.
    return *std::next(list.begin(), Roll(static_cast<int>(list.size())));
  }

  // Starts at 1 on both axes because Qt Test takes a null point to mean the middle of the widget.
  // A width of 900 gives 1 to 899.
  QPoint Anywhere() { return {1 + Roll(desktop_.width() - 1), 1 + Roll(desktop_.height() - 1)}; }

  // Mostly a control of the frontmost screen, or little would ever happen.
  QPoint Target() {
    if (Roll(8) == 0) return Anywhere();
    const QWidget* target = AnyOf(desktop_.OpenScreens().back()->findChildren<QWidget*>());
    const QPoint at = target->mapTo(&desktop_, target->rect().center());
    // A control's centre can lie outside the window, for instance after its screen was dragged.
    return desktop_.rect().contains(at) && !at.isNull() ? at : Anywhere();
  }

  // The board's exit is mostly spared, or it would end nearly every match before its winner.
  bool IsSpared(const QWidget* control) {
    return Front() == "Form2" && control == &Get("Command1") && Roll(50) != 0;
  }

  // Presses a button, or releases it if it is down.
  void Toggle(Qt::MouseButton button) {
    // Qt's own record of the buttons is used, so a button pressed here stays down over later
    // events until it is toggled again or let go.
    if (QApplication::mouseButtons().testFlag(button)) {
      Release(button, pointer_);
    } else {
      Hold(button, pointer_);
    }
  }

  void LetGo() {
    for (const Qt::MouseButton button : kButtons) {
      if (QApplication::mouseButtons().testFlag(button)) Release(button, pointer_);
    }
  }

  void DoSomething() {
    dialogs_.colour = AnyOf(std::array<std::optional<Colour>, 5>{
        {{}, kWhite, kBlack, Colour{0x802070}, Colour{0x20C0F0}}});
    if (Roll(5) == 0) LetGo();
    // Qt Test spaces its clicks out in time. Moving its clock back lets the next press count as
    // part of a double click.
    if (Roll(8) == 0) QTest::lastMouseTimestamp -= Roll(QTest::mouseDoubleClickInterval);  // Haste.
    // One event in four keeps the old position, so that the same spot is hit repeatedly.
    if (Roll(4) != 0) pointer_ = Target();
    if (IsSpared(desktop_.childAt(pointer_))) return;

    const int roll = Roll(100);
    // The limits are cumulative: 0 to 41 is a click, 42 to 45 a double click, and 77 to 96 a wait,
    // which makes 20 in 100.
    if (roll < 42) {
      ClickAt(pointer_);
    } else if (roll < 46) {
      DoubleClickAt(pointer_);
    } else if (roll < 56) {
      Toggle(AnyOf(kButtons));
    } else if (roll < 59) {
      Drag(pointer_, Anywhere(), AnyOf(kButtons));
    } else if (roll < 61) {
      MoveTo(pointer_);
    } else if (roll < 62) {
      TurnWheel(pointer_, Roll(7) - 3);
    } else if (roll < 70) {
      // Keys go to the focus and not to the pointer, so the exit needs this second check: Return
      // or Space could press it.
      if (IsSpared(desktop_.focusWidget())) return;
      Press(AnyOf(std::array{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space,
                             Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Down}));
    } else if (roll < 73) {
      Press(AnyOf(std::array{Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Y}),
            Qt::ControlModifier);
    } else if (roll < 74) {
      Paste(AnyOf(std::array{"2\n", "\r\nأ\r\nب", "\n"}));
    } else if (roll < 76) {
      Type(AnyOf(std::array{"1", "3", "ب", "'"}));
    } else if (roll < 77) {
      desktop_.close();
    } else if (roll < 97) {
      Wait(AnyOf(std::array{10ms, 100ms, 900ms, 3500ms, 5000ms}));
    } else {
      // Long enough for a time-out, but stopping in time to interfere with its notice.
      for (int step = 0; step < 100 && desktop_.Find<QuestionScreen>() != nullptr; ++step)
        clock_.Advance(900ms);
      // The loop above runs for at most 100 steps of 900 ms, and not at all without an open
      // question.
      Wait(0ms);
    }
  }

  // The assertions leave only this function, so callers must wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop as well.
  void CheckTheRules() {
    const auto& screens = desktop_.OpenScreens();
    ASSERT_TRUE(OpenScreens().contains("Form1"));
    ASSERT_TRUE(screens.back()->isEnabled());
    ASSERT_TRUE(screens.back()->isAncestorOf(desktop_.focusWidget()));
    if (const auto* line = qobject_cast<QLineEdit*>(desktop_.focusWidget())) {
      // The cast throws if a focused line edit sits in anything but a TextBox.
      ASSERT_EQ(dynamic_cast<TextBox&>(*line->parent()).Text(), line->text());
      ASSERT_FALSE(line->text().contains('\n'));
    }
    ASSERT_LE(
        std::ranges::count_if(screens, [](Screen* s) { return dynamic_cast<QuestionScreen*>(s); }),
        1);

    auto* board = desktop_.Find<BoardScreen>();
    if (const auto* question = desktop_.Find<QuestionScreen>()) {
      ASSERT_NE(board, nullptr);
      ASSERT_EQ(screens.back(), question) << "a question lies behind " << qPrintable(Front());
    }
    if (board == nullptr) return;
    for (const Contestant who : kContestants) {
      const auto claimed = std::ranges::count_if(kCells, [&](const BoardCell& cell) {
        return board->State().Claimer(cell.ScreenNumber()) == who;
      });
      // The score is held against a fresh count of the claimed cells, so neither can drift from
      // the other.
      ASSERT_EQ(board->State().SideOf(who).score, claimed);
      ASSERT_LE(claimed, kWinningScore);
    }
  }

  // Using only what a person would: patience, and the screens' own buttons.
  void FindTheWayBack() {
    // Held buttons and an open menu go first, as they would catch the clicks below. The wait
    // outlasts a question's 45 ticks of 900 ms. Each later line looks at the front screen anew and
    // does nothing if it does not apply.
    LetGo();
    if (QApplication::activePopupWidget() != nullptr) Press(Qt::Key_Escape);
    Wait(90'000ms);
    if (Front() == "Form26") Press(Qt::Key_Return);  // It may have been dragged half out of sight.
    if (Front() == "Form32" && Get("Frame1").isVisible()) Click("Command4");
    if (Front() == "Form32" || Front() == "Form2") Click("Command1");
    if (Front() == "Form33") Click("Command2");
    if (Front() == "Form27") Get<Button>("Form27Frame.CloseButton").Click();
    ASSERT_EQ(Front(), "Form1");
  }

  std::mt19937 dice_;
  QPoint pointer_{1, 1};
};

// ENDURANCE_SEED chooses other input, and ENDURANCE_EVENTS more of it.
TEST_F(Endurance, RandomInputNeverBreaksTheRulesOrSticks) {
  const int seed = Setting("ENDURANCE_SEED", 1);
  const int events = Setting("ENDURANCE_EVENTS", 50'000);
  std::cout << "Seed " << seed << std::endl;  // Now, in case of a crash.
  dice_.seed(static_cast<unsigned>(seed));
  dialogs_.while_open = [this] {
    clock_.Advance(Roll(3) * 2000ms);
    if (Front() == "Form32") bank_.Sql("UPDATE %1 SET c = ''");  // Or we could never get in again.
  };
  QTimer escape;  // A scroll bar's menu holds up its caller, and so this test, until it is closed.
  escape.callOnTimeout([] {
    if (QThread::currentThread()->loopLevel() > 0) QApplication::activePopupWidget()->close();
  });
  // A real timer, not one on the game's clock, which stands still while the menu waits.
  escape.start(10ms);
  Launch({900, 640});

  std::set<QString> seen;
  for (int event = 1; event <= events; ++event) {
    DoSomething();
    ASSERT_NO_FATAL_FAILURE(CheckTheRules()) << "seed " << seed << ", event " << event;
    seen.insert(Front());
    if (event % 2500 == 0) {
      ASSERT_NO_FATAL_FAILURE(FindTheWayBack()) << "seed " << seed << ", event " << event;
    }
  }
  const qsizetype matches = sounds_.started.count("win.wav");
  std::cout << matches << " matches won in " << events << " events\n";
  // The default 50'000 events must yield at least 5 won matches. Fewer than 10'000 events ask for
  // none.
  EXPECT_GE(matches, events / 10'000);
  EXPECT_THAT(seen,
              testing::IsSupersetOf({"Form27", "Form28", "Form29", "Form30", "Form32", "Form33"}));
}

TEST_F(Endurance, MemoryIsFlatOverTwoHundredMatches) {
  LaunchPastSplash();
  const auto play = [this](int matches) {
    for (int match = 0; match < matches; ++match) {
      BeginMatch();
      WinInFive();
      Click("Form26.Command1");
    }
    // The record of sounds grows with each match and would otherwise count as the game's memory.
    sounds_.started = {};
    return AllocatedBytes();
  };
  // The first 20 matches let one-time allocations happen before anything is compared.
  const std::size_t warm = play(20);
  const std::size_t after = play(200);
  std::cout << "Heap: " << warm << " bytes, then " << after << '\n';
  // Over 200 matches this allows 500 bytes a match, so a larger steady leak fails.
  EXPECT_LT(after, warm + 100'000);
}

}  // namespace
}  // namespace velkaro
