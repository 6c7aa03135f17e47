/*
 * Plays matches through the real screens while the test controls time, chance, sounds and dialogs,
 * and checks what a contestant would see. The tests follow a match from the layout of the board
 * and the drawing of lots through questions, answers and time-outs to the winner's screen. Each
 * test begins on the start screen. Waits that stop 1 ms short of a change and then take the last
 * one pin its exact moment. Values lined up for the random source are used by the next draws, so
 * they must be set right before the step they are meant for.
 */
#include <QTest>
#include <set>

#include "tests/support/game_test.h"

namespace velkaro {
namespace {

using enum Contestant;

// Red is in the lowest byte: 255 is 0x0000FF, and 49152 is 0x00C000, a green.
constexpr Colour kGreen{49152};
constexpr Colour kRed{255};

class Match : public GameTest {
 protected:
  void SetUp() override { LaunchPastSplash(); }

  // The marker is told by whether a shape is filled, not by its colour. Both lit at once fails the
  // test, and neither lit gives no contestant.
  std::optional<Contestant> LitMarker() {
    EXPECT_FALSE(Fill("Form2.Shape5") && Fill("Form2.Shape6"));
    if (Fill("Form2.Shape5")) return kFirst;
    if (Fill("Form2.Shape6")) return kSecond;
    return std::nullopt;
  }
  QString Scores() { return Text("Form2.Label3") + ":" + Text("Form2.Label4"); }
  std::optional<Colour> CellFill(int cell) { return Fill(QString("Form2.") + CellOf(cell).shape); }
};

TEST_F(Match, EveryLayoutShowsEachNumberOnceAndTheyFollowTheirSequence) {
  // A layout is recognised by its top row. An unknown row gives -1, which fails the last check.
  const QStringList top_rows{"21 16 13 8 24", "3 4 14 12 19", "24 7 12 17 22", "16 25 12 8 7"};
  std::vector<qsizetype> layouts;
  for (int match = 0; match < 20; ++match) {
    random_.lined_up = {0.0};  // Layout 0 whenever it is allowed.
    Click("Form1.Command1");
    QStringList shown;
    for (const BoardCell& cell : kCells) shown += Text(cell.label);
    layouts.push_back(top_rows.indexOf(shown.first(5).join(' ')));
    for (int number = 1; number <= kCellCount; ++number) {
      EXPECT_TRUE(shown.contains(QString::number(number)));
    }
    Click("Form2.Command1");
  }
  // Layout 0 is offered each time, so its absence from the first two matches shows that it was not
  // allowed yet.
  EXPECT_NE(layouts[0], 0);
  EXPECT_NE(layouts[1], 0);
  EXPECT_EQ(layouts[2], 0);
  // The layout of the first match must not return in the other 19, and no layout may follow
  // itself.
  EXPECT_EQ(std::ranges::count(layouts, layouts[0]), 1);
  EXPECT_EQ(std::ranges::adjacent_find(layouts), layouts.end());
  EXPECT_THAT(std::set(layouts.begin(), layouts.end()), ElementsAre(0, 1, 2, 3));
}

TEST_F(Match, TheLotsAlternateAndThenRestOnTheFirstContestant) {
  Click("Command1");
  EXPECT_EQ(LitMarker(), std::nullopt);
  for (int tick = 1; tick <= 210; ++tick) {
    clock_.Advance(100ms);
    // Odd ticks light the first contestant and even ones the second, up to tick 200, which is 20
    // seconds. From tick 201 on the first stays lit.
    ASSERT_EQ(LitMarker(), tick % 2 == 1 || tick > 200 ? kFirst : kSecond) << tick;
  }
}

TEST_F(Match, TheCoinDecidesWhoStarts) {
  // The tosses sit close to where the starter changes: 0.09 gives the first contestant and 0.11
  // the second, while 0.5 still belongs to the first and 0.51 does not.
  for (const auto& [toss, starter] : {std::pair{0.09, kFirst},
                                      {0.11, kSecond},
                                      {0.31, kFirst},
                                      {0.5, kFirst},
                                      {0.51, kSecond},
                                      {0.89, kFirst},
                                      {0.99, kSecond}}) {
    Click("Form1.Command1");
    Wait(100ms);
    // Set only once the board is open, because opening it takes a draw for the layout.
    random_.lined_up = {toss};
    Click("Command2");
    Wait(100ms);
    EXPECT_EQ(LitMarker(), starter) << toss;
    Click("Form2.Command1");
  }
}

TEST_F(Match, TheCurtainTakesClicksUntilItHasOpened) {
  Click("Command1");
  // None of these clicks may open a question, as the curtain is still closed. The same holds 100
  // ms after the start, while it is opening.
  for (const BoardCell& cell : kCells) Click(cell.label);
  Click("Command2");
  Wait(100ms);
  Click("Label28");
  EXPECT_EQ(Front(), "Form2");

  Wait(1000ms);
  EXPECT_EQ(Get("Image3").Place(), (Rect{2640, 960, 45, 6495}));
  EXPECT_EQ(Get("Image4").Place(), (Rect{9360, 960, 45, 6495}));
  EXPECT_EQ(Text("Label32"), "Dornetta - Velkaro ");

  Press(Qt::Key_Space);  // The spent start button must not have handed the focus to the exit.
  Click("Command2");
  // A single sound shows that the second click on the start button did nothing.
  EXPECT_THAT(sounds_.started, ElementsAre("bab.wav"));
  ClickAt(Middle("Shape18") - QPoint(0, 25));  // The cell's shape, above its label.
  EXPECT_EQ(Front(), "Form2");
  Click("Label15");
  EXPECT_EQ(Front(), "Form01");
}

TEST_F(Match, ARightAnswerScoresClaimsTheCellAndPassesTheTurn) {
  BeginMatch(kSecond);
  EXPECT_TRUE(Fill("Shape4") && Fill("Shape3"));
  // Aims at the middle of one of 251 equal steps: 251 times this value is 7.5, which gives
  // question 7 whatever the rounding error.
  random_.lined_up = {7.5 / 251};
  OpenCell(12);
  EXPECT_EQ(Front(), "Form12");
  EXPECT_THAT(
      (QStringList{Text("Label4"), Text("Label1"), Text("Label2"), Text("Label3"), Text("Label7")}),
      ElementsAre("سؤال 7", "أ7", "ب7", "ج7", "المتسابق الثاني"));
  EXPECT_THAT(sounds_.playing, ElementsAre("7.wav"));

  Click("Label2");
  EXPECT_THAT(sounds_.playing, ElementsAre(Mentions("correct.wav")));
  // The feedback lasts exactly 5 seconds, and only then do score, claim and turn show on the
  // board.
  Wait(4999ms);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "Form2", "Form29"));
  Wait(1ms);
  EXPECT_THAT(sounds_.playing, IsEmpty());
  EXPECT_EQ(Scores(), "0:1");
  EXPECT_EQ(Text("Label37"), "1");
  EXPECT_EQ(LitMarker(), kFirst);
  EXPECT_EQ(Pixel(Middle("Shape21")), kRed);
  EXPECT_FALSE(Fill("Shape4") || Fill("Shape3"));
  // A claimed cell must not open again.
  Click("Label24");
  EXPECT_EQ(Front(), "Form2");

  OpenCell(1);
  Answer(true);
  Wait(100ms);
  EXPECT_EQ(Fill("Form2.Shape4"), kGreen);
  EXPECT_EQ(Fill("Form2.Shape3"), std::nullopt);
}

TEST_F(Match, AWrongAnswerOnlyPassesTheTurn) {
  BeginMatch();
  OpenCell(3);
  Answer(false);
  EXPECT_THAT(sounds_.playing, ElementsAre(Mentions("wrong.wav")));
  // A wrong answer is shown for 3.5 seconds, against 5 for a right one.
  Wait(3499ms);
  EXPECT_EQ(Front(), "Form28");
  Wait(1ms);
  EXPECT_EQ(Scores(), "0:0");
  EXPECT_EQ(LitMarker(), kSecond);
  // The cell was not claimed, so the other contestant may open it.
  OpenCell(3);
  EXPECT_EQ(Front(), "Form3");
}

TEST_F(Match, TimeRunsOutAndTheBoardStaysInPlay) {
  BeginMatch();
  OpenCell(21);
  // A question runs for 45 ticks of 900 ms. After 39 of them the display reaches 6 and turns red,
  // and the 5400 ms below are the remaining 6 ticks.
  Wait(39 * 900ms - 1ms);
  EXPECT_EQ(Get<Label>("Label6").TextColour(), kWhite);
  Wait(1ms);
  EXPECT_EQ(Text("Label6"), "6");
  EXPECT_EQ(Get<Label>("Label6").TextColour(), kRed);
  Wait(5400ms);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "Form2", "Form30"));
  EXPECT_THAT(sounds_.playing, ElementsAre("timeout.wav"));
  EXPECT_EQ(LitMarker(), kSecond);

  // Opening a cell while the notice is up puts board and question in front of it. The notice then
  // goes by itself, and the new question must survive that.
  OpenCell(21);
  Wait(1199ms);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "Form30", "Form2", "Form21"));
  Wait(1ms);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "Form2", "Form21"));
}

TEST_F(Match, AChoiceReleasedJustAfterTheTimeIsNoAnswer) {
  BeginMatch();
  OpenCell(1);
  // Runs the time out between the release of the button and the click that follows from it, the
  // narrowest moment for an answer to slip through.
  Get("Label1").on_mouse_up = [this] { clock_.Advance(45 * 900ms); };
  Click("Label1");
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "Form2", "Form30"));
  EXPECT_EQ(LitMarker(), kSecond);
}

TEST_F(Match, AChoiceStaysBlackUntilTheMouseIsOverTheBackground) {
  BeginMatch();
  OpenCell(1);
  // Passes over the first and third choice and then over other labels. Both choices stay black,
  // and the second, never touched, stays white.
  for (const char* over : {"Label1", "Label3", "Label4", "Label6"}) MoveTo(Middle(over));
  const auto colours = [this] {
    return std::array{Get<Label>("Label1").TextColour(), Get<Label>("Label2").TextColour(),
                      Get<Label>("Label3").TextColour()};
  };
  EXPECT_THAT(colours(), ElementsAre(kBlack, kWhite, kBlack));
  // Reaching the background resets all three choices, including the one that was not touched.
  MoveTo({20, 580});
  EXPECT_THAT(colours(), testing::Each(kWindowBackground));
}

TEST_F(Match, NeitherADoubleClickNorAKeyReachesTheWrongScreen) {
  desktop_.resize(2400, 1800);
  Click("Label7");
  BeginMatch();
  const QPoint cell = Middle("Label16");  // The first choice appears under this one.
  // The first click opens the cell, and the second lands where a choice has just appeared. It must
  // not count as an answer.
  DoubleClickAt(cell);
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval / 2;  // A late third, a little off.
  ClickAt(cell + 3 * QPoint(9, 4));
  ASSERT_EQ(Front(), "Form10");
  // Twelve rounds move the focus well past the controls of one screen, so a key leaking to a
  // covered screen would press something or change the name checked below.
  for (int i = 0; i < 12; ++i) {
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}) Press(key);
  }
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "Form2", "Form10"));
  EXPECT_EQ(Text("Form1.Text2"), "المتسابق الأول");
}

TEST_F(Match, AHeldButtonTakesNoClickToTheCoveredBoard) {
  BeginMatch();
  const QPoint cell = Middle("Label15");
  for (const Qt::MouseButton held : {Qt::RightButton, Qt::MiddleButton, Qt::BackButton}) {
    // Qt sends mouse events to the widget that was pressed until the last button is up. The held
    // button therefore ties later clicks to the board, even with a question in front of it.
    Hold(held, cell);
    ClickAt(cell);
    ASSERT_EQ(Front(), "Form01");
    const QString question = Text("Label4");
    ClickAt(cell);
    Click("Label1");
    Release(held, cell);
    ASSERT_THAT(OpenScreens(), ElementsAre("Form1", "Form2", "Form01"));
    // An unchanged question shows that the cell was not opened a second time behind it.
    EXPECT_EQ(Text("Label4"), question);
    // A wrong answer leaves the cell unclaimed, so the next button can be tried on the same one.
    Answer(false);
    Wait(3500ms);
  }
}

TEST_F(Match, EitherContestantCanWinMatchAfterMatch) {
  const QByteArray bank = bank_.Bytes();
  Replace("Text2", "ليلى");
  Replace("Text1", "عمر");
  for (const auto& [winner, name, colour, scores] :
       {std::tuple{kSecond, "عمر", kRed, "1:5"}, {kFirst, "ليلى", kGreen, "5:1"}}) {
    // The loser starts and claims cell 25, which makes the final score 5 to 1. The winner then
    // takes cells 1 to 4, and the loser returns the turn each time from cell 24.
    BeginMatch(Opponent(winner));
    EXPECT_EQ(Scores(), "0:0");
    PlayCell(25, true);
    for (int cell = 1; cell <= 4; ++cell) {
      PlayCell(cell, true);
      OpenCell(24);
      // In odd rounds the loser lets the time run out instead. The 45 seconds cover both cases, as
      // a question lasts 40.5.
      if (cell % 2 == 0) Answer(false);
      Wait(45'000ms);
    }
    OpenCell(5);
    sounds_.started.clear();
    Answer(true);
    Wait(100ms);

    ASSERT_THAT(OpenScreens(), ElementsAre("Form1", "Form2", "Form26"));
    EXPECT_THAT(sounds_.started, ElementsAre(Mentions("correct.wav"), "win.wav"));
    EXPECT_EQ(Scores(), scores);
    EXPECT_EQ(Text("Label1"), name);
    // The bars go on, off and on again at steps of 400 ms.
    for (const std::optional<Colour> bars : {std::optional(colour), {}, std::optional(colour)}) {
      EXPECT_EQ(Fill("Shape1"), bars);
      EXPECT_EQ(Fill("Shape2"), bars);
      Wait(400ms);
    }

    std::set<std::optional<Colour>> phases;
    // Samples two moments 800 ms apart, one in each phase. A set is used because the phase that
    // comes first does not matter.
    for (int blink = 0; blink < 2; ++blink, Wait(800ms)) {
      phases.insert(CellFill(1));
      EXPECT_EQ(CellFill(5), CellFill(1));
      // Only the winning row blinks: the loser's cell keeps its colour and the unclaimed one stays
      // white.
      EXPECT_EQ(CellFill(25), kDefaultColours[Opponent(winner)]);
      EXPECT_EQ(CellFill(24), kWhite);
    }
    EXPECT_THAT(phases, ElementsAre(colour, kWindowBackground));

    Click("Form2.Command1");  // In sight, but disabled.
    ASSERT_EQ(Front(), "Form26");
    Click("Command1");
    EXPECT_THAT(OpenScreens(), ElementsAre("Form1"));
    EXPECT_THAT(sounds_.playing, IsEmpty());
  }
  // Playing, even with changed names, must not write to the bank.
  EXPECT_TRUE(bank_.Bytes() == bank);
}

TEST_F(Match, TheWinnerScreenCanBeDraggedButNotLostInTheMargins) {
  desktop_.resize(1600, 600);
  Click("Label7");
  BeginMatch();
  WinInFive();
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    const Rect before = Get("Form26.").Place();
    const QPoint grip = Middle("Label3");
    // The drag is given in pixels and the place in units of 15 to the pixel, so 20 and 10 pixels
    // become 300 and 150. Moving back after the release must not take the screen along.
    Drag(grip, grip + QPoint(20, 10), button);
    MoveTo(grip);
    EXPECT_EQ(Get("Form26.").Place(), before.Moved(300, 150));
  }
  EXPECT_EQ(Get("Form26.").cursor().shape(), Qt::SizeAllCursor);
  MoveTo(Middle("Shape1"));
  EXPECT_EQ(Get("Form26.").cursor().shape(), Qt::ArrowCursor);

  Drag(Middle("Label3"), {5, 300});
  // A drop at x 5 is brought back to x 400 with its height kept, so the grip can still be reached.
  EXPECT_EQ(Middle("Label3"), QPoint(400, 300));
}

TEST_F(Match, TheFeedbackSoundsKeepTwoCadencesAcrossMatches) {
  for (int match = 0; match < 4; ++match) {
    BeginMatch();
    WinInFive();
    Click("Command1");
  }
  for (const char* ending : {"wrong.wav", "correct.wav"}) {
    // Strips the common ending, so "3wrong.wav" becomes "3" and the plain sound becomes an empty
    // string.
    const QStringList digits = sounds_.started.filter(ending).replaceInStrings(ending, "");
    // The first cadence is the seven numbered sounds in some order and then the plain one. The
    // second has six different numbers and the plain one at index 14. The number that opened the
    // first cadence never returns, even in later matches.
    EXPECT_THAT(digits.first(7), testing::UnorderedElementsAre("1", "2", "3", "4", "5", "6", "7"));
    EXPECT_EQ(digits[7], "");
    EXPECT_EQ(digits[14], "");
    EXPECT_EQ(digits.count(""), 2);
    EXPECT_EQ(digits.count(digits[0]), 1);
    EXPECT_EQ(digits.sliced(8, 6).removeDuplicates(), 0);
  }
}

TEST_F(Match, OnlyPlayableQuestionsAreDrawnAndNeverTwiceRunning) {
  // Six questions remain, and the next two statements spoil 2 and 3 by their answer and 4 and 5 by
  // their number. Only 1 and 250 can still be drawn.
  bank_.Sql("DELETE FROM %1 WHERE num NOT IN ('1', '2', '3', '4', '5', '250')");
  bank_.Sql("UPDATE %1 SET b = CASE num WHEN '2' THEN '4' WHEN '3' THEN '' ELSE b END");
  bank_.Sql("UPDATE %1 SET num = CASE num WHEN '4' THEN '04' WHEN '5' THEN '0' ELSE num END");
  std::vector<int> drawn;
  for (int match = 0; match < 3; ++match) {
    BeginMatch();
    for (int turn = 0; turn < 3; ++turn) {
      drawn.push_back(OpenCell(1));
      // Answered wrongly so that cell 1 stays open for the next draw.
      Answer(false);
      Wait(3500ms);
    }
    Click("Command1");
  }
  EXPECT_THAT(std::set(drawn.begin(), drawn.end()), ElementsAre(1, 250));
  // The list runs over all three matches, so a question may not repeat from the end of one to the
  // start of the next either.
  EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
}

TEST_F(Match, WithNothingToAskTheBoardSaysSoAndStaysAsItWas) {
  const QByteArray good = bank_.Bytes();
  BeginMatch();
  // Two different failures in turn: first a bank without a playable question, then no bank at all.
  // Each has its own message.
  bank_.Sql("UPDATE %1 SET b = NULL");
  Click("Label15");
  QFile::remove(bank_.Path());
  Click("Label15");
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(Mentions("صالح للعب"), Mentions("orvalisk.mdb")));
  // Long enough for a question to time out, which shows that none was started unseen and that the
  // turn has not passed.
  Wait(90'000ms);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "Form2"));
  EXPECT_EQ(LitMarker(), kFirst);

  // With the bank back the same match goes on, so a failed draw must not leave anything behind
  // that blocks the next.
  WriteFile(bank_.Path(), good);
  PlayCell(1, true);
  EXPECT_EQ(Scores(), "1:0");
}

}  // namespace
}  // namespace velkaro
