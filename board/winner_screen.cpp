/*
 * Fills in the winner when the screen loads, blinks the bars and closes the match. A drag runs
 * through three mouse events on the label: the press stores a point, moves shift the screen by the
 * distance from it, and the release clears it.
 */
#include "board/winner_screen.h"

#include "common/board_state.h"
#include "common/sound_cue.h"

namespace velkaro {

WinnerScreen::WinnerScreen(Context& context)
    : Screen(context.desktop, "Form26", Centred{7440, 6330}), context_(context) {
  SetBackground(kBlack, "gradient.svg");
  SetTabOrder({&ok_});
  // Puts the arrow back after DragWindowByLabel() has set the move pointer over the label.
  on_mouse_move = [this](Point) { SetPointer(Pointer::kArrow); };
  drag_zone_.on_mouse_down = [this](Point at) { drag_start_ = at; };
  drag_zone_.on_mouse_move = [this](Point at) { DragWindowByLabel(at); };
  drag_zone_.on_mouse_up = [this] { drag_start_.reset(); };
}

void WinnerScreen::ShowWinner() {
  PlaySound(context_, player_, "win.wav");

  const BoardState& board = context_.screens.Board();
  if (const auto winner = board.Winner()) {
    name_.SetText(board.SideOf(*winner).name);
    bar_colour_ = board.SideOf(*winner).colour;
    top_bar_.SetFill(bar_colour_);
    bottom_bar_.SetFill(bar_colour_);
  }
}

void WinnerScreen::BlinkWinnerBars() {
  for (Shape* bar : {&top_bar_, &bottom_bar_}) {
    // Clearing the fill removes the colour from the bar, so the next tick takes it from
    // bar_colour_.
    bar->SetFill(bar->Style().fill ? std::nullopt : std::optional(bar_colour_));
  }
}

// The label moves with the screen, so the point that was pressed stays under the pointer.
void WinnerScreen::DragWindowByLabel(Point at) {
  // Pressed at (100, 50) with the pointer now at (130, 45), the screen moves by 30 and -5.
  if (drag_start_) SetPlace(Place().Moved(at.x - drag_start_->x, at.y - drag_start_->y));
  SetPointer(Pointer::kMove);
}

void WinnerScreen::EndMatch() {
  Close();
  context_.screens.CloseBoard();
  context_.screens.Show(ScreenId::kStart);
}

}  // namespace velkaro
