#include "board/feedback_screens.h"

#include "common/board_state.h"
#include "common/sound_cue.h"

namespace velkaro {
namespace {

constexpr int kNumberedSounds = 8;

}  // namespace

VerdictScreen::VerdictScreen(Context& context, DrawHistory& sounds, const Design& design)
    : Screen(context.desktop, design.name, Maximised{}),
      context_(context),
      sounds_(sounds),
      design_(design) {
  SetBackground(kBlack, "gradient.svg");
  SetPointer(Pointer::kCrossHair);
}

void VerdictScreen::OnLoad() {
  PlaySound(context_, player_, PickFeedbackSound());
  Board().DisableBoard();
}

// The numbered sounds take turns in a random order. Before they run out, the sound without a
// number has its turn and a new round begins.
QString VerdictScreen::PickFeedbackSound() {
  if (sounds_.Count() < kNumberedSounds - 1) {
    return QString::number(sounds_.Draw(context_.random, kNumberedSounds)) + design_.sound_ending;
  }
  sounds_.Restart();
  return design_.sound_ending;
}

// In this order, because a disabled board would not become active and look for a winner.
void VerdictScreen::Finish() {
  Board().EnableBoard();
  Close();
}

WrongAnswerScreen::WrongAnswerScreen(Context& context, DrawHistory& sounds)
    : VerdictScreen(context, sounds,
                    {.name = "Form28",
                     .banner = "banner_wrong.svg",
                     .banner_place = {2640, 1680, 6750, 4500},
                     .mark = "cross.svg",
                     .mark_place = {5160, 1800, 2265, 1800},
                     .sound_ending = "wrong.wav",
                     .duration = 3500ms}) {}

RightAnswerScreen::RightAnswerScreen(Context& context, DrawHistory& sounds)
    : VerdictScreen(context, sounds,
                    {.name = "Form29",
                     .banner = "banner_right.svg",
                     .banner_place = {2520, 1800, 6750, 4500},
                     .mark = "tick.svg",
                     .mark_place = {4920, 1800, 2400, 2040},
                     .sound_ending = "correct.wav",
                     .duration = 5000ms}) {}

void RightAnswerScreen::OnLoad() {
  VerdictScreen::OnLoad();
  CheckForWinningScore();
}

void RightAnswerScreen::OnClose() { Board().ClearScoreBoxes(); }

void RightAnswerScreen::CheckForWinningScore() {
  if (Board().Winner()) CloseAfter(100ms);
}

// The turn has passed by the first tick, so the scorer is the one who does not have it.
void RightAnswerScreen::LightScoreBox() {
  if (const auto turn = Board().Turn()) Board().LightScoreBox(Opponent(*turn));
}

TimeOutScreen::TimeOutScreen(Context& context)
    : Screen(context.desktop, "Form30", Centred{6000, 1815}), context_(context) {
  SetPointer(Pointer::kNoDrop);
}

void TimeOutScreen::OnLoad() { PlaySound(context_, player_, "timeout.wav"); }

}  // namespace velkaro
