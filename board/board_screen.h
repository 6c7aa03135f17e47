/*
 * Declares the board screen and lays out its controls, which are members built in the order they
 * are written. User clicks and timers enter through small lambdas that call the private methods,
 * and these change state_, whose own callback redraws the screen. The history is held by
 * reference, so it lasts from one board to the next.
 */
#pragma once

#include "board/board_parts.h"
#include "common/board_state.h"
#include "common/colours.h"
#include "common/context.h"
#include "common/draw_history.h"
#include "platform/ui/buttons.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/timer.h"

namespace velkaro {

// What the board remembers from one match to the next.
struct BoardHistory {
  DrawHistory used_question_numbers;
  DrawHistory drawn_layouts;
};

// The screen of one match, from the drawing of lots to the winner.
class BoardScreen : public Screen {
 public:
  BoardScreen(Context& context, BoardHistory& history);

  // Other screens may change the match through this reference without redrawing the board, as the
  // state's callback sees to that.
  BoardState& State() { return state_; }
  void StopSound() { player_.Stop(); }

 private:
  void OnLoad() override { SetUpBoard(); }
  void OnActivate() override { CheckBoardOnActivate(); }

  void SetUpBoard();
  void CheckBoardOnActivate();
  void AnimateLotsAndScores();
  void StartMatch();
  void OpenCurtain();
  void OpenCellQuestion(int cell);
  void ExitBoard() { Close(); }
  void ShowState();

  static constexpr ButtonStyle kButton{.background = kLightGrey,
                                       .face = "button_gold.svg",
                                       .font = {Face::kMsSansSerif, 10.5, Weight::kBold}};

  // Has to stay above state_ and the controls, whose initialisers read the settings and sounds
  // through it.
  Context& context_;
  BoardHistory& history_;
  // The callback uses sides_ and grid_, which are built further down, so the state must not report
  // a change until construction is over.
  BoardState state_{context_.settings.colours, [this] { ShowState(); }};
  int lots_counter_ = 0;

  // clang-format off
  Image backdrop_{this, "Image1", {-720, -240, 21000, 11175}, "gradient.svg"};
  Shape stage_floor_{this, "Shape9", {2760, 960, 6555, 6345},
                     {.fill = kBlack, .border = kBlack, .border_width = 2}};
  Shape stage_top_{this, "Shape41", {2520, 240, 6855, 495}, {.fill = kWhite, .rounded = true}};
  Image stage_{this, "Image2", {2520, 240, 6975, 7380}, "board_stage.svg", kBlack};
  Image grid_backdrop_{this, "Image6", {2730, 960, 6540, 6360}, "board_grid.svg"};
  Label lots_line_{this, "Label31", {4440, 7680, 2655, 15}, Colour{0x400000}};
  GridView grid_{this, [this](int cell) { OpenCellQuestion(cell); }};
  Label heading_{this, "Label32", {3000, 480, 6015, 375},
      " ... (تتم الآن عملية إجــراء الـقــرعــة( اضغط زر إبدأ",
      {.font = {Face::kTahoma, 11.25, Weight::kBold}, .colour = kWhite, .align = Align::kCentre}};
  Line heading_line_{this, "Line1", {2520, 840}, 9240, 3, Colour{0x000040}, Line::Ink::kBitwiseAnd};
  // The two curtains overlap when closed, so no gap shows: the left one ends at 2640 + 3405 = 6045
  // and the right one starts at 6000.
  Image left_curtain_{this, "Image3", {2640, 960, 3405, 6495}, "curtain_left.svg"};
  Image right_curtain_{this, "Image4", {6000, 960, 3405, 6495}, "curtain_right.svg"};
  PerContestant<SideView> sides_{
      {this, Contestant::kFirst, context_.settings.colours.first},
      {this, Contestant::kSecond, context_.settings.colours.second},
  };
  Button exit_{this, "Command1", {4560, 8400, 1455, 495},
               "خـــــــــــــروج", kButton, [this] { ExitBoard(); }};
  Button start_{this, "Command2", {6240, 8400, 1455, 495},
                "ابــــدأ", kButton, [this] { StartMatch(); }};

  SoundPlayer player_{this, "MMControl1", context_.sounds};
  Timer lots_timer_{this, "Timer1", 100ms, [this] { AnimateLotsAndScores(); }};
  // Both timers serve the whole match, as BlinkWinnerCells does nothing for a contestant who has
  // not won. At 800 ms a flip, the winner's cells take 1.6 s to go off and come back.
  PerContestant<Timer> blink_timers_{
      {this, "Timer2", 800ms, [this] { grid_.BlinkWinnerCells(state_, Contestant::kFirst); }},
      {this, "Timer3", 800ms, [this] { grid_.BlinkWinnerCells(state_, Contestant::kSecond); }},
  };
  // Has no interval here, unlike the others: StartMatch starts it at 10 ms and OpenCurtain stops
  // it after 32 steps.
  Timer curtain_timer_{this, "Timer6", [this] { OpenCurtain(); }};
  // clang-format on
};

}  // namespace velkaro
