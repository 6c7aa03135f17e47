/*
 * Declares a short-lived screen with a logo, a title, the version and a strip of credits. Loading
 * it sets the version text and opens the start screen, after which it only waits to be closed. A
 * typed character, a click on the panel or the timer does that, whichever comes first.
 */
#pragma once

#include "common/colours.h"
#include "common/context.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/timer.h"

namespace velkaro {

// The first screen of a run. It opens the start screen beneath itself.
class SplashScreen : public Screen {
 public:
  explicit SplashScreen(Context& context);

 private:
  // The start screen has to be opened during loading, because Game::Start() looks it up on the
  // desktop as soon as this screen has been shown.
  void OnLoad() override { ShowVersion(); }
  void OnCharacter() override { Close(); }

  void ShowVersion();

  static constexpr Colour kInk{0xCF8632};
  static constexpr TextStyle kCredit{
      .font = {Face::kArial, 9}, .colour = kInk, .align = Align::kCentre, .middle = true};

  Context& context_;

  // clang-format off
  Shape credit_strip_{this, "CreditStrip", {120, 2640, 6975, 495},
                      {.fill = kPaleBlue, .border = kWhite, .rounded = true}};
  Shape maker_box_{this, "MakerBox", {2880, 2730, 1455, 315},
                   {.fill = kPaleBlue, .border = kInk, .rounded = true}};
  Label left_credit_{this, "LeftCredit", {240, 2730, 2520, 315}, "C++ · Qt", kCredit};
  // Shares its rectangle with maker_box_, so the two must be moved together.
  Label maker_{this, "Maker", {2880, 2730, 1455, 315}, "Velkaro", kCredit};
  Label right_credit_{this, "RightCredit", {4455, 2730, 2520, 315}, "SQLite · SDL", kCredit};
  Line line_{this, "Line1", {120, 2520}, 7080, 2, kWhite};

  Panel panel_{this, "Frame1", {120, 120, 6960, 2295}, kPaleBlue};
  Shape title_frame_{&panel_, "Shape5", {3360, 240, 3255, 1815},
                     {.fill = Colour{0xF8F8F8}, .border = kSteelBlue}};
  Shape title_ground_{&panel_, "Shape4", {3390, 260, 3150, 1335}, {.fill = kWindowBackground}};
  Image title_{&panel_, "Image1", {3480, 360, 3000, 1035}, "title.svg"};
  // Has a position but no text until ShowVersion() sets it.
  Label version_{&panel_, "lblVersion", Point{3960, 1680},
      {}, {.font = {Face::kArial, 12, Weight::kBold}, .colour = kInk, .align = Align::kRight}};
  Shape logo_frame_{&panel_, "Shape1", {360, 240, 2535, 1815},
                    {.fill = kWindowBackground, .border = kSteelBlue}};
  Image logo_{&panel_, "imgLogo", {480, 360, 2295, 1545}, "logo.svg"};

  // Closes the screen after 4.4 seconds if nobody has done so.
  Timer close_timer_{this, "Timer1", 4400ms, [this] { Close(); }};
  // clang-format on
};

}  // namespace velkaro
