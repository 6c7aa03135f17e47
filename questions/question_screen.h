/*
 * Holds what one question needs: its cell, the ticks left, a view of the question bank and the
 * labels that show them. Loading the screen starts the question and sets the timer going; from
 * there a click on a choice or the last tick ends it. The board is only referred to here, through
 * the context.
 */
#pragma once

#include <array>

#include "common/board_state.h"
#include "common/colours.h"
#include "common/context.h"
#include "common/question_bank.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/timer.h"

namespace velkaro {

// Asks one question for one cell, and writes the outcome into the board.
class QuestionScreen : public Screen {
 public:
  QuestionScreen(Context& context, int cell);

  // The screen shows, and judges by, whichever record this stands on.
  QuestionBankView& Questions() { return questions_; }

 private:
  void OnLoad() override { StartQuestion(); }
  void OnClose() override { CloseQuestion(); }

  void StartQuestion();
  void ShowRecord();
  void JudgeAnswer(int choice);
  void TimeOutQuestion();
  void CloseQuestion();
  void ShowFeedback(ScreenId feedback) { context_.screens.Show(feedback); }
  static void HighlightChoice(Label& choice) { choice.SetTextColour(kBlack); }
  void ClearChoiceHighlight();

  static constexpr TextStyle Lettering(double points, Colour colour, Align align = Align::kCentre) {
    return {.font = {Face::kTimesNewRoman, points, Weight::kBold},
            .colour = colour,
            .align = align,
            .right_to_left = true,
            .middle = true};
  }

  // Has to be declared above the members that are initialised from it: board_, time_left_ and
  // questions_.
  Context& context_;
  BoardState& board_ = context_.screens.Board();
  int cell_;
  int time_left_ = static_cast<int>(context_.settings.answer_time);
  QuestionBankView questions_{QuestionBankPath(context_.folder)};

  // clang-format off
  Label name_{this, "Label7", {6480, 360, 5055, 330},
              {}, Lettering(14.25, kLightGrey, Align::kRight)};
  Label countdown_{this, "Label6", Point{1065, 960}, {}, Lettering(26.25, kWhite)};
  Label question_{this, "Label4", {2880, 1080, 8055, 1815}, {}, Lettering(20.25, kBlack)};
  std::array<Label, 3> choices_{{
      {this, "Label1", {2880, 4080, 6675, 795}, {}, Lettering(20.25, kWhite)},
      {this, "Label2", {2880, 5520, 6675, 795}, {}, Lettering(20.25, kWhite)},
      {this, "Label3", {2880, 6840, 6675, 795}, {}, Lettering(20.25, kWhite)},
  }};

  // An answer time of 10 lasts ten ticks, about 9 seconds. The handler uses time_left_ and
  // countdown_, so the timer is declared after them and destroyed before them.
  Timer countdown_timer_{this, "Timer1", 900ms, [this] { TimeOutQuestion(); }};
  // clang-format on
};

}  // namespace velkaro
