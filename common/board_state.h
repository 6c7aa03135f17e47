#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "common/contestant.h"
#include "platform/ui/colour.h"

namespace velkaro {

inline constexpr int kCellCount = 25;
inline constexpr int kWinningScore = 5;

// The facts of one match. The board owns them and shows them; other screens change them.
// A cell is known by the number of its question screen, 1 to 25, whatever number it shows.
class BoardState {
 public:
  struct Side {
    Colour colour;
    QString name{};
    int score = 0;
    bool score_box_lit = true;
  };

  BoardState(PerContestant<Colour> colours, std::function<void()> on_change);

  const Side& SideOf(Contestant who) const { return sides_[who]; }
  std::optional<Contestant> Winner() const;

  // Whose marker is lit; nobody's before the lots begin.
  std::optional<Contestant> Turn() const { return turn_; }
  std::optional<Contestant> Claimer(int cell) const { return claimers_.at(Index(cell)); }
  bool IsEnabled() const { return enabled_; }

  void SetNames(const PerContestant<QString>& names);
  void GiveTurn(Contestant who);
  void PassTurn();
  void AwardPoint(Contestant who);
  void ClaimCell(int cell, Contestant who);
  void LightScoreBox(Contestant who);
  void ClearScoreBoxes();
  void EnableBoard();
  void DisableBoard();

 private:
  static std::size_t Index(int cell) { return static_cast<std::size_t>(cell - 1); }

  template <typename T, typename Value>
  void Set(T& fact, const Value& value) {
    fact = value;
    on_change_();
  }

  PerContestant<Side> sides_;
  std::optional<Contestant> turn_;
  std::array<std::optional<Contestant>, kCellCount> claimers_;
  bool enabled_ = true;
  std::function<void()> on_change_;
};

}  // namespace velkaro
