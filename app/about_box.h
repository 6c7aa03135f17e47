/*
 * Declares a framed screen whose widgets are members and whose movement comes from two timers. The
 * cover spans the same rectangle as the rim, and carries a greeting and the mask that slides off
 * it. Members are constructed in the order written, so each parent stands before the widgets that
 * take its address, and context_ stands before the player that reads it.
 */
#pragma once

#include <array>

#include "common/colours.h"
#include "common/context.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/timer.h"

namespace velkaro {

// The title, the version and the credits, under a cover that rises like a blind.
class AboutBox : public Screen {
 public:
  explicit AboutBox(Context& context);

 private:
  void RaiseAboutCover();
  void SlideAboutMask();

  // Right-to-left, so that the colon that ends a heading falls at its left.
  static constexpr TextStyle kHeading{.font = {Face::kTahoma, 9, Weight::kBold},
                                      .colour = kDarkGrey,
                                      .align = Align::kRight,
                                      .right_to_left = true};
  static constexpr TextStyle kCredit{
      .font = {Face::kTahoma, 9.75}, .colour = kSilver, .align = Align::kRight};

  Context& context_;

  // clang-format off
  Shape rim_{this, "Shape6", {120, 120, 7215, 5415}, {.fill = kBrightBlue, .border = kBlack}};

  Panel panel_{this, "Frame1", {240, 240, 6960, 5175}, kLightGrey};
  Label credit_box_{&panel_, "Label6", {240, 3360, 6495, 1575}, kWhite};
  Shape title_frame_{&panel_, "Shape1", {240, 240, 6495, 2535},
      {.fill = kOffWhite, .border = kBrightBlue, .border_width = 2, .border_inside = true}};
  Image credit_picture_{&panel_, "imgLogo", {240, 3360, 2055, 1575}, "credit.svg"};
  // Headings and values alternate; each pair shares a row, 480 below the one before.
  std::array<Label, 6> credits_{{
      {&panel_, "Heading1", {5160, 3600, 1455, 255}, "إعداد وتصميم :", kHeading},
      {&panel_, "Credit1", {2400, 3600, 2640, 255}, "Velkaro", kCredit},
      {&panel_, "Heading2", {5160, 4080, 1455, 255}, "البرمجة :", kHeading},
      {&panel_, "Credit2", {2400, 4080, 2640, 255}, "C++, Qt, SQLite, OpenSSL", kCredit},
      {&panel_, "Heading3", {5160, 4560, 1455, 255}, "الصوت :", kHeading},
      {&panel_, "Credit3", {2400, 4560, 2640, 255}, "SDL, libsndfile", kCredit},
  }};
  // Starts 960 above the panel's top, so it reaches only 615 down into the panel. The constructor
  // makes a click on it close the screen.
  Label close_area_{&panel_, "Label5", {360, -960, 6495, 1575}};
  Image title_{&panel_, "Image1", {480, 480, 6000, 2070}, "title.svg"};
  Label version_{&panel_, "Label12", {240, 2880, 6495, 375},
                 " الإصدار الثاني  -   2.0.0  ",
                 {.font = {Face::kTahoma, 12}, .colour = kGrey, .align = Align::kCentre}};

  Panel cover_{this, "Picture1", {120, 120, 7215, 5415}, kOffWhite};
  Label credit_line_{&cover_, "Label10", {2160, 120, 3615, 855},
      "فيلكارو يرحب بكم",
      {.font = {Face::kTraditionalArabic, 24, Weight::kBold}, .colour = kBrightBlue,
       .align = Align::kCentre, .middle = true}};
  // Filled like the cover, so that its own outline does not show there.
  Shape mask_{&cover_, "Shape7", {2280, 120, 3255, 1455}, {.fill = kOffWhite}};
  // Straddles the cover's lower edge, which starts at 5535, and must move by the same step to stay
  // on it.
  Panel bar_{this, "Picture2", {0, 5520, 7455, 120}, kBrightBlue, Panel::Edge::kSunken};

  SoundPlayer player_{this, "MMControl1", context_.sounds};
  // The timers are declared after the widgets they move, and so are destroyed before them.
  Timer cover_timer_{this, "Timer2", 60ms, [this] { RaiseAboutCover(); }};
  Timer mask_timer_{this, "Timer3", 100ms, [this] { SlideAboutMask(); }};
  // clang-format on
};

}  // namespace velkaro
