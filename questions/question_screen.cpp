/*
 * Runs a question from loading to closing. The bank view calls ShowRecord() when it moves, a click
 * on a choice leads to JudgeAnswer() and a timer tick to TimeOutQuestion(). The last two can close
 * the screen, and CloseQuestion() then stops the sound.
 */
#include "questions/question_screen.h"

namespace velkaro {
namespace {

constexpr int kWarningTime = 6;
constexpr Colour kWarningRed{0x0000FF};

// Form1 and Form2 are the start screen and the board.
QString ScreenName(int cell) { return (cell <= 2 ? "Form0" : "Form") + QString::number(cell); }

}  // namespace

QuestionScreen::QuestionScreen(Context& context, int cell)
    : Screen(context.desktop, ScreenName(cell), Maximised{}), context_(context), cell_(cell) {
  SetBackground(kBlack, "question_panel.svg");
  SetPointer("pointer.svg");
  questions_.on_move = [this] { ShowRecord(); };
  on_mouse_move = [this](Point) { ClearChoiceHighlight(); };
  // The click handlers copy the number, 1 to 3, since the loop variable goes on changing.
  for (int number = 1; Label & choice : choices_) {
    choice.on_click = [this, number] { JudgeAnswer(number); };
    choice.on_mouse_move = [&choice](Point) { HighlightChoice(choice); };
    ++number;
  }
}

void QuestionScreen::StartQuestion() {
  // With nobody's turn set, the second contestant's name is shown.
  name_.SetText(board_.SideOf(board_.Turn().value_or(Contestant::kSecond)).name);
  countdown_.SetText(QString::number(time_left_));
}

void QuestionScreen::ShowRecord() {
  const QuestionRecord& record = questions_.Current();
  question_.SetText(record[Field::kQuestion]);
  choices_[0].SetText(record[Field::kChoice1]);
  choices_[1].SetText(record[Field::kChoice2]);
  choices_[2].SetText(record[Field::kChoice3]);
}

void QuestionScreen::JudgeAnswer(int choice) {
  if (choice != questions_.Current().RightChoice()) {
    ShowFeedback(ScreenId::kWrongAnswer);
    board_.PassTurn();
  } else if (const auto scorer = board_.Turn()) {
    board_.AwardPoint(*scorer);  // First: the feedback is cut short for a winning score.
    ShowFeedback(ScreenId::kRightAnswer);
    board_.PassTurn();
    // The turn has passed on by now, so the cell goes to the scorer kept from before.
    board_.ClaimCell(cell_, *scorer);
  }
  Close();
}

void QuestionScreen::TimeOutQuestion() {
  countdown_.SetText(QString::number(--time_left_));
  if (time_left_ == kWarningTime) countdown_.SetTextColour(kWarningRed);
  if (time_left_ == 0) {
    Close();
    board_.PassTurn();
  }
}

void QuestionScreen::CloseQuestion() {
  // An answer given in time leaves time_left_ above zero, so it brings no time-out screen.
  if (time_left_ == 0) ShowFeedback(ScreenId::kTimeOut);
  context_.screens.StopQuestionSound();
}

void QuestionScreen::ClearChoiceHighlight() {
  for (Label& choice : choices_) choice.SetTextColour(kWindowBackground);
}

}  // namespace velkaro
