#include "app/game.h"

#include "app/about_box.h"
#include "app/splash_screen.h"
#include "app/start_screen.h"
#include "board/feedback_screens.h"
#include "board/winner_screen.h"
#include "editor/editor_screen.h"
#include "editor/password_prompt.h"
#include "questions/question_screen.h"

namespace velkaro {

Game::Game(const Platform& platform) : context_{platform, *this} {
  desktop_.on_close_request = [this] { HandleCloseRequest(); };
}

void Game::Start() {
  desktop_.FillDisplay();  // First, so that the window manager works while the screens load.
  desktop_.Show<SplashScreen>(context_);  // It opens the start screen.
  RefreshStoredPassword();  // Last, so that a message about the bank has the game behind it.
}

void Game::Show(ScreenId screen) {
  switch (screen) {
    case ScreenId::kStart:
      desktop_.Show<StartScreen>(context_);
      break;
    case ScreenId::kAbout:
      desktop_.Show<AboutBox>(context_);
      break;
    case ScreenId::kBoard:
      desktop_.Show<BoardScreen>(context_, board_history_);
      break;
    case ScreenId::kWrongAnswer:
      desktop_.Show<WrongAnswerScreen>(context_, wrong_answer_sounds_);
      break;
    case ScreenId::kRightAnswer:
      desktop_.Show<RightAnswerScreen>(context_, right_answer_sounds_);
      break;
    case ScreenId::kTimeOut:
      desktop_.Show<TimeOutScreen>(context_);
      break;
    case ScreenId::kWinner:
      desktop_.Show<WinnerScreen>(context_);
      break;
    case ScreenId::kPasswordPrompt:
      desktop_.Show<PasswordPrompt>(context_);
      break;
    case ScreenId::kEditor:
      desktop_.Show<EditorScreen>(context_);
      break;
  }
}

QuestionBankView& Game::ShowQuestion(int cell) {
  return desktop_.Show<QuestionScreen>(context_, cell).Questions();
}

void Game::DismissQuestion() { desktop_.Get<QuestionScreen>().Close(); }

BoardState& Game::Board() { return desktop_.Get<BoardScreen>().State(); }

void Game::StopQuestionSound() { desktop_.Get<BoardScreen>().StopSound(); }

void Game::CloseBoard() { desktop_.Get<BoardScreen>().Close(); }

QString Game::StoredPassword() { return desktop_.Get<StartScreen>().StoredPassword(); }

void Game::RefreshStoredPassword() { desktop_.Get<StartScreen>().RefreshStoredPassword(); }

// The question comes even if the write fails, so that the host is never trapped.
void Game::HandleCloseRequest() {
  if (auto* editor = desktop_.Find<EditorScreen>()) editor->WritePendingChange();
  desktop_.Get<StartScreen>().ConfirmExit();
}

}  // namespace velkaro
