/*
 * Shows the outcome of a question on screens that close themselves by timer. A verdict screen
 * disables the board as it loads, and its timer ends in Finish(), which enables the board again
 * before closing. The right and wrong verdicts share that path and differ in their Design, while a
 * right answer also handles the score boxes and a won match.
 */
#pragma once

#include "common/context.h"
#include "common/draw_history.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/timer.h"

namespace velkaro {

// Says whether an answer was right, and holds the board still meanwhile.
class VerdictScreen : public Screen {
 protected:
  struct Design {
    const char* name;
    const char* banner;
    Rect banner_place;
    const char* mark;
    Rect mark_place;
    const char* sound_ending;
    milliseconds duration;
  };

  // The history of its sounds lasts for the whole run.
  VerdictScreen(Context& context, DrawHistory& sounds, const Design& design);

  void OnLoad() override;
  BoardState& Board() const { return context_.screens.Board(); }
  void CloseAfter(milliseconds duration) { close_timer_.Start(duration); }

 private:
  // Draws while the count is below 7. The last such draw checks seven slots, so one of the eight
  // numbers is still free. The first round has seven numbered sounds and later ones six, because
  // Restart() goes on from 1.
  QString PickFeedbackSound();
  void Finish();

  Context& context_;
  DrawHistory& sounds_;
  // Must stay above the images and the timer: members are initialised in order of declaration, and
  // those read it.
  Design design_;

  Image banner_{this, "Image1", design_.banner_place, design_.banner};
  Image mark_{this, "Image2", design_.mark_place, design_.mark};
  SoundPlayer player_{this, "MMControl1", context_.sounds};
  Timer close_timer_{this, "Timer1", design_.duration, [this] { Finish(); }};
};

class WrongAnswerScreen : public VerdictScreen {
 public:
  WrongAnswerScreen(Context& context, DrawHistory& sounds);
};

class RightAnswerScreen : public VerdictScreen {
 public:
  RightAnswerScreen(Context& context, DrawHistory& sounds);

 private:
  void OnLoad() override;
  void OnClose() override;
  // Needs the point to be awarded before this screen loads. A won match then closes it after 100
  // ms instead of 5000.
  void CheckForWinningScore();
  void LightScoreBox();

  Timer score_box_timer_{this, "Timer2", 100ms, [this] { LightScoreBox(); }};
};

// Tells the contestant that time is up, and leaves the board in play.
class TimeOutScreen : public Screen {
 public:
  explicit TimeOutScreen(Context& context);

 private:
  void OnLoad() override;

  Context& context_;

  Image notice_{this, "Image1", {0, 0, 6000, 1800}, "time_up.svg"};
  SoundPlayer player_{this, "MMControl1", context_.sounds};
  Timer close_timer_{this, "Timer1", 1200ms, [this] { Close(); }};
};

}  // namespace velkaro
