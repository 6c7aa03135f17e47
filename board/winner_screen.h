/*
 * Sets out the screen that ends a match, with its controls as members tied to private methods.
 * Loading fills in the winner, a 400 ms timer then switches the fill of two bars, and the button
 * leads to EndMatch(). The bar colour and the drag point carry state from one event to the next.
 */
#pragma once

#include "common/colours.h"
#include "common/context.h"
#include "platform/ui/buttons.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/timer.h"

namespace velkaro {

// Congratulates the winner. It can be dragged aside to show the blinking cells beneath it.
class WinnerScreen : public Screen {
 public:
  explicit WinnerScreen(Context& context);

 private:
  void OnLoad() override { ShowWinner(); }

  void ShowWinner();
  void BlinkWinnerBars();
  void DragWindowByLabel(Point at);
  void EndMatch();

  Context& context_;
  // Stays black if the board has no winner when the screen loads.
  Colour bar_colour_ = kBlack;
  // Empty unless the label is being pressed, which keeps plain mouse moves from dragging the
  // screen.
  std::optional<Point> drag_start_;

  // clang-format off
  Image congratulation_{this, "Image1", {360, 600, 6750, 4500}, "congratulation.svg"};
  Shape top_bar_{this, "Shape1", {360, 240, 6735, 255}, {.fill = kBlack, .rounded = true}};
  Label name_{this, "Label1", {1200, 1320, 5055, 735},
      {},
      {.font = {Face::kTimesNewRoman, 20.25, Weight::kBold}, .colour = kWhite,
       .align = Align::kCentre, .right_to_left = true, .middle = true}};
  // Has no text: it serves as the handle for dragging.
  Label drag_zone_{this, "Label3", {720, 2160, 5895, 2295}};
  // Shares its rectangle with bottom_bar_ but keeps its fill while that one blinks, so the two
  // must be moved together.
  Shape bottom_frame_{this, "Shape3", {360, 6120, 6735, 135},
                      {.fill = kBlack, .border = kBrightBlue, .rounded = true}};
  Shape bottom_bar_{this, "Shape2", {360, 6120, 6735, 135}, {.fill = kBlack, .rounded = true}};
  Button ok_{this, "Command1", {2880, 5400, 1695, 495},
             "مـوافـق",
             {.face = "button_blue.svg", .font = {Face::kMsSansSerif, 13.5, Weight::kBold}},
             [this] { EndMatch(); }};

  SoundPlayer player_{this, "MMControl1", context_.sounds};
  Timer blink_timer_{this, "Timer1", 400ms, [this] { BlinkWinnerBars(); }};
  // clang-format on
};

}  // namespace velkaro
