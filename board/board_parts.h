#pragma once

#include <deque>

#include "board/cell_table.h"
#include "common/board_state.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shapes.h"

namespace velkaro {

// One contestant's side of the board: name, turn marker, score and score box.
class SideView {
 public:
  SideView(Control* board, Contestant who, Colour colour);

  void Show(const BoardState& state);
  void UpdateShadowScore() { shadow_score_.SetText(score_.Text()); }

 private:
  struct Design;
  static const Design& DesignFor(Contestant who);
  SideView(Control* board, Contestant who, Colour colour, const Design& design);

  Contestant who_;
  Shape outline_;
  Shape score_panel_;
  Shape score_box_;
  Shape name_panel_;
  Shape turn_marker_;
  Label name_;
  Shape name_frame_;
  Label shadow_score_;
  Label score_;
  Image score_frame_;
};

// The 25 cells.
class GridView {
 public:
  GridView(Control* board, const std::function<void(int cell)>& on_pick);

  void Number(int layout);
  void Show(const BoardState& state);

  // Turns the cells of a contestant who has won off, or on again.
  void BlinkWinnerCells(const BoardState& state, Contestant who);

 private:
  struct Cell {
    Cell(Control* board, const BoardCell& row);

    const BoardCell& design;
    Shape shape;
    Label label;
  };

  std::deque<Cell> cells_;
  PerContestant<bool> blinked_off_{};
};

}  // namespace velkaro
