#pragma once

#include "board/board_screen.h"
#include "common/context.h"
#include "common/draw_history.h"
#include "common/screens.h"

namespace velkaro {

// One run of the program: wires the screens together and keeps what outlasts them.
class Game : private Screens {
 public:
  explicit Game(const Platform& platform);

  void Start();

 private:
  void Show(ScreenId screen) override;
  QuestionBankView& ShowQuestion(int cell) override;
  void DismissQuestion() override;
  BoardState& Board() override;
  void StopQuestionSound() override;
  void CloseBoard() override;
  QString StoredPassword() override;
  void RefreshStoredPassword() override;

  void HandleCloseRequest();

  Context context_;
  Desktop& desktop_ = context_.desktop;
  BoardHistory board_history_;
  DrawHistory wrong_answer_sounds_;
  DrawHistory right_answer_sounds_;
};

}  // namespace velkaro
