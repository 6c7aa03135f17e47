/*
 * Changes the facts of a match through Set(), which stores a value and then runs on_change_, even
 * if the value is the same. A method that sets both contestants runs it twice, and the first run
 * sees only the first one changed.
 */
#include "common/board_state.h"

namespace velkaro {

// Set() calls on_change unchecked, and an empty std::function would throw.
BoardState::BoardState(PerContestant<Colour> colours, std::function<void()> on_change)
    : sides_{{colours.first}, {colours.second}}, on_change_(std::move(on_change)) {}

std::optional<Contestant> BoardState::Winner() const {
  for (const Contestant who : kContestants) {
    if (sides_[who].score == kWinningScore) return who;
  }
  return std::nullopt;
}

void BoardState::SetNames(const PerContestant<QString>& names) {
  for (const Contestant who : kContestants) Set(sides_[who].name, names[who]);
}

void BoardState::GiveTurn(Contestant who) { Set(turn_, who); }

// With no turn given yet, the first contestant counts as the holder, so the second gets it.
void BoardState::PassTurn() { GiveTurn(Opponent(turn_.value_or(Contestant::kFirst))); }

void BoardState::AwardPoint(Contestant who) { Set(sides_[who].score, sides_[who].score + 1); }

// A cell outside 1 to 25 makes at() throw.
void BoardState::ClaimCell(int cell, Contestant who) { Set(claimers_.at(Index(cell)), who); }

void BoardState::LightScoreBox(Contestant who) { Set(sides_[who].score_box_lit, true); }

void BoardState::ClearScoreBoxes() {
  for (const Contestant who : kContestants) Set(sides_[who].score_box_lit, false);
}

void BoardState::EnableBoard() { Set(enabled_, true); }

void BoardState::DisableBoard() { Set(enabled_, false); }

}  // namespace velkaro
