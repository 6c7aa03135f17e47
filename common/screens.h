#pragma once

#include <QString>

namespace velkaro {

class BoardState;
class QuestionBankView;

enum class ScreenId {
  kStart,
  kAbout,
  kBoard,
  kWrongAnswer,
  kRightAnswer,
  kTimeOut,
  kWinner,
  kPasswordPrompt,
  kEditor,
};

// How the screens reach one another without knowing one another.
class Screens {
 public:
  virtual ~Screens() = default;

  // Brings the screen to the front, loading it first if it is closed. A screen that cannot read
  // the questions it needs stays closed, with a BankError.
  virtual void Show(ScreenId screen) = 0;

  // Shows a cell's question screen, and gives its view for the caller to move to a question.
  virtual QuestionBankView& ShowQuestion(int cell) = 0;
  virtual void DismissQuestion() = 0;

  // For the screens that lie over the board.
  virtual BoardState& Board() = 0;
  virtual void StopQuestionSound() = 0;
  virtual void CloseBoard() = 0;

  // The start screen's copy of the editor password, as it is stored. A bank that cannot be read
  // has no password, not even the empty one: that is a BankError.
  virtual QString StoredPassword() = 0;
  virtual void RefreshStoredPassword() = 0;
};

}  // namespace velkaro
