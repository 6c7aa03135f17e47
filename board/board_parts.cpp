/*
 * Draws the two parts of the board that change during a match, the contestants' sides and the grid
 * of cells. Both work one way: Show takes the whole BoardState and sets the controls from it, so
 * calling it again does no harm. Clicks travel the other way, as a cell's screen number handed to
 * on_pick. What the views keep for themselves is the shadow score, refreshed apart from Show, and
 * the flags of the blinking cells.
 */
#include "board/board_parts.h"

#include "common/colours.h"

namespace velkaro {
namespace {

constexpr ShapeStyle kBlackPanel{.fill = kBlack, .rounded = true};

constexpr TextStyle ScoreText(double points, Colour colour) {
  return {.font = {Face::kTimesNewRoman, points, Weight::kBold},
          .colour = colour,
          .align = Align::kCentre,
          .right_to_left = true};
}

// Unlit means no fill at all, not a dark one, so only the border of the shape is left.
std::optional<Colour> FillIf(bool lit, Colour colour) {
  return lit ? std::optional(colour) : std::nullopt;
}

}  // namespace

// The sides need a full table each because they are not mirror images: the name, for one, is 495
// high on one side and 375 on the other.
struct SideView::Design {
  struct Item {
    const char* name;
    Rect place;
  };
  Item outline, score_panel, score_box, name_panel, turn_marker, name, name_frame, shadow_score,
      score, score_frame;
};

// The rows go by position, so the first belongs to kFirst, on the right of the board, and the
// second to kSecond, on the left.
const SideView::Design& SideView::DesignFor(Contestant who) {
  static constexpr PerContestant<Design> kDesigns{
      {.outline = {"Shape39", {9960, 5760, 1365, 1365}},
       .score_panel = {"Shape50", {9960, 3720, 1335, 2775}},
       .score_box = {"Shape4", {10080, 6600, 1140, 420}},
       .name_panel = {"Shape7", {9600, 240, 2055, 1815}},
       .turn_marker = {"Shape5", {9960, 1560, 1335, 255}},
       .name = {"Label2", {9840, 600, 1575, 495}},
       .name_frame = {"Shape2", {9720, 480, 1815, 1455}},
       .shadow_score = {"Label36", {10050, 4455, 1215, 1575}},
       .score = {"Label3", {9960, 4560, 1335, 1815}},
       .score_frame = {"Image7", {9840, 3720, 1620, 3600}}},
      {.outline = {"Shape38", {600, 5280, 1245, 1845}},
       .score_panel = {"Shape49", {600, 3720, 1335, 2895}},
       .score_box = {"Shape3", {720, 6600, 1140, 420}},
       .name_panel = {"Shape26", {240, 240, 2055, 1815}},
       .turn_marker = {"Shape6", {600, 1560, 1335, 255}},
       .name = {"Label1", {480, 600, 1575, 375}},
       .name_frame = {"Shape1", {360, 480, 1815, 1455}},
       .shadow_score = {"Label37", {825, 4305, 855, 1575}},
       .score = {"Label4", {720, 4440, 1095, 1695}},
       .score_frame = {"Image5", {480, 3720, 1620, 3600}}}};
  return kDesigns[who];
}

// Looks the design up once and hands it on, so that the initialisers below can share it.
SideView::SideView(Control* board, Contestant who, Colour colour)
    : SideView(board, who, colour, DesignFor(who)) {}

SideView::SideView(Control* board, Contestant who, Colour colour, const Design& design)
    : who_(who),
      outline_(board, design.outline.name, design.outline.place,
               {.border = kDarkGrey, .rounded = true}),
      score_panel_(board, design.score_panel.name, design.score_panel.place, kBlackPanel),
      score_box_(board, design.score_box.name, design.score_box.place,
                 {.border = colour, .border_width = 28, .rounded = true}),
      name_panel_(board, design.name_panel.name, design.name_panel.place, kBlackPanel),
      turn_marker_(board, design.turn_marker.name, design.turn_marker.place,
                   {.border = kLightGrey, .rounded = true}),
      name_(board, design.name.name, design.name.place, {},
            {.colour = kWhite, .align = Align::kCentre}),
      name_frame_(board, design.name_frame.name, design.name_frame.place,
                  {.border = colour, .border_width = 2, .rounded = true}),
      shadow_score_(board, design.shadow_score.name, design.shadow_score.place, "0",
                    ScoreText(80.25, kDarkGrey)),
      score_(board, design.score.name, design.score.place, "0", ScoreText(72, kWhite)),
      score_frame_(board, design.score_frame.name, design.score_frame.place, "score_frame.svg") {}

// Leaves the shadow score alone: UpdateShadowScore copies the text over later, so the shadow
// trails the score for a moment.
void SideView::Show(const BoardState& state) {
  const BoardState::Side& side = state.SideOf(who_);
  name_.SetText(side.name);
  score_.SetText(QString::number(side.score));
  score_box_.SetFill(FillIf(side.score_box_lit, side.colour));
  turn_marker_.SetFill(FillIf(state.Turn() == who_, kLightGrey));
}

GridView::Cell::Cell(Control* board, const BoardCell& row)
    : design(row),
      shape(board, row.shape, row.ShapePlace(), {.border = kDarkGrey, .rounded = true}),
      label(board, row.label, row.LabelPlace(), {},
            {.font = {Face::kMsSansSerif, 24}, .align = Align::kCentre, .right_to_left = true}) {}

// A deque never moves its elements as it grows, so the cells stay where they were built. Each
// handler has its own copy of on_pick but only refers to its row, which must therefore outlive the
// grid.
GridView::GridView(Control* board, const std::function<void(int cell)>& on_pick) {
  for (const BoardCell& row : kCells) {
    cells_.emplace_back(board, row).label.on_click = [on_pick, &row] {
      on_pick(row.ScreenNumber());
    };
  }
}

void GridView::Number(int layout) {
  for (Cell& cell : cells_) {
    // A layout out of range makes at() throw; a negative one does too, as the cast turns it into a
    // huge index.
    cell.label.SetText(QString::number(cell.design.numbers.at(static_cast<std::size_t>(layout))));
  }
}

void GridView::Show(const BoardState& state) {
  for (Cell& cell : cells_) {
    const std::optional<Contestant> claimer = state.Claimer(cell.design.ScreenNumber());
    if (claimer) {
      cell.shape.SetFill(blinked_off_[*claimer] ? kWindowBackground
                                                : state.SideOf(*claimer).colour);
      // The click handler sits on the label, so hiding it takes away the number and the place to
      // click together. Nothing here shows it again.
      cell.label.SetVisible(false);
    } else {
      cell.shape.SetFill(kWhite);
    }
  }
}

void GridView::BlinkWinnerCells(const BoardState& state, Contestant who) {
  // Leaves before the flag is flipped, so the cells of a contestant who has not won stay lit.
  if (state.Winner() != who) return;
  blinked_off_[who] = !blinked_off_[who];
  Show(state);
}

}  // namespace velkaro
