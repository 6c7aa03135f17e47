/*
 * Runs a match on the board. Loading numbers the grid, and a timer then passes the turn back and
 * forth as a show of lots until StartMatch tosses the coin and opens the curtain. Picking a cell
 * shows the question screen and draws a question for it. Changes to the state come back through
 * ShowState, which redraws both sides and the grid, while a win is acted on when the board is next
 * activated.
 */
#include "board/board_screen.h"

#include <cmath>

#include "common/messages.h"
#include "common/question_bank.h"
#include "common/sound_cue.h"

namespace velkaro {
namespace {

using enum Contestant;

constexpr int kLotsEnd = 100;
constexpr int kCurtainStep = 105;
constexpr int kOpenCurtainWidth = 60;

// Rounding gives the two end faces half the chance of the others, and each contestant has one.
constexpr std::array kStartCoinFaces{kFirst, kSecond, kFirst, kSecond, kFirst, kSecond};

Contestant TossStartCoin(Random& random) {
  return kStartCoinFaces.at(static_cast<std::size_t>(std::nearbyint(random.Next() * 5)));
}

// Refuses both a number without a record and a record without a right choice, so that the draw
// passes over them.
bool CanBePlayed(const QuestionBankView& questions, int number) {
  const QuestionRecord* record = questions.Peek(QString::number(number));
  return record != nullptr && record->RightChoice();
}

}  // namespace

BoardScreen::BoardScreen(Context& context, BoardHistory& history)
    : Screen(context.desktop, "Form2", Maximised{}), context_(context), history_(history) {
  SetPointer("pointer.svg");
  SetTabOrder({&start_, &exit_});
}

void BoardScreen::SetUpBoard() {
  history_.used_question_numbers.Restart();
  context_.random.SeedFromClock();
  grid_.Number(history_.drawn_layouts.Draw(context_.random, kLayoutCount));
  ShowState();
}

// The only place where a match ends: the winning answer's own screen has had its moment by now.
void BoardScreen::CheckBoardOnActivate() {
  if (state_.Winner()) {
    context_.screens.Show(ScreenId::kWinner);
    state_.DisableBoard();
  }
  history_.used_question_numbers.Restart();
  history_.drawn_layouts.Restart();
}

// The lots are only a show; the coin decides.
void BoardScreen::AnimateLotsAndScores() {
  for (const Contestant who : kContestants) sides_[who].UpdateShadowScore();
  // The count goes up on every other tick, when the turn leaves kSecond, so 100 counts at 100 ms a
  // tick last about 20 s. The shadow scores are copied before this return and so keep up through
  // the match.
  if (lots_counter_ == kLotsEnd) return;
  if (state_.Turn() == kSecond) ++lots_counter_;
  state_.GiveTurn(state_.Turn() == kFirst ? kSecond : kFirst);
}

void BoardScreen::StartMatch() {
  // Ends the lots at once; otherwise their timer would go on passing the turn after the coin had
  // given it.
  lots_counter_ = kLotsEnd;
  PlaySound(context_, player_, "bab.wav");
  curtain_timer_.Start(10ms);
  const Contestant starter = TossStartCoin(context_.random);
  start_.SetEnabled(false);
  heading_.SetText("Dornetta - Velkaro ");
  state_.GiveTurn(starter);
}

void BoardScreen::OpenCurtain() {
  left_curtain_.SetPlace(left_curtain_.Place().Resized(-kCurtainStep, 0));
  // Moves right by as much as it shrinks, so its outer edge stays put: 6000 + 3405 and 6105 + 3300
  // are both 9405.
  right_curtain_.SetPlace(right_curtain_.Place().Resized(-kCurtainStep, 0).Moved(kCurtainStep, 0));
  if (left_curtain_.Place().width <= kOpenCurtainWidth) curtain_timer_.Stop();
}

void BoardScreen::OpenCellQuestion(int cell) {
  TryBank(context_, [&] {
    QuestionBankView& questions = context_.screens.ShowQuestion(cell);
    context_.random.SeedFromClock();
    const std::optional<int> number = history_.used_question_numbers.Draw(
        context_.random, kQuestionCount + 1, [&](int n) { return CanBePlayed(questions, n); });
    // The question screen is already up, since the bank came from it, so it has to go before the
    // message.
    if (!number) {
      context_.screens.DismissQuestion();
      ShowMessage(context_, "لا يوجد في ملف الأسئلة سؤال جديد صالح للعب.");
      return;
    }
    const QString digits = QString::number(*number);
    questions.FindFirst(digits);
    PlaySound(context_, player_, digits + ".wav");
  });
}

void BoardScreen::ShowState() {
  for (const Contestant who : kContestants) sides_[who].Show(state_);
  grid_.Show(state_);
  SetEnabled(state_.IsEnabled());
}

}  // namespace velkaro
