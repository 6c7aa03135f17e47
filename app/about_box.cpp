/*
 * Animates the about screen from two timer callbacks: one shortens the cover and lifts the bar
 * with it, the other slides the mask off to the left.
 */
#include "app/about_box.h"

#include "common/sound_cue.h"

namespace velkaro {
namespace {

constexpr int kCoverStep = 50;
constexpr int kRaisedCoverHeight = 15;
constexpr int kMaskStep = 200;

}  // namespace

AboutBox::AboutBox(Context& context)
    : Screen(context.desktop, "Form27", Framed{{7455, 5685}, "حول البرنامج"}), context_(context) {
  SetBackground(kOffWhite);
  on_click = close_area_.on_click = [this] { Close(); };
}

void AboutBox::RaiseAboutCover() {
  PlaySound(context_, player_, "ab.wav");  // Heard once: a player does not repeat its file.
  // The test is for equality, so the steps must land on it: from 5415, 108 steps of 50 reach 15.
  if (cover_.Place().height == kRaisedCoverHeight) {
    cover_.SetVisible(false);
    bar_.SetVisible(false);
  } else {
    cover_.SetPlace(cover_.Place().Resized(0, -kCoverStep));
    bar_.SetPlace(bar_.Place().Moved(0, -kCoverStep));
  }
}

void AboutBox::SlideAboutMask() {
  const Rect place = mask_.Place().Moved(-kMaskStep, 0);
  mask_.SetPlace(place);
  // The right edge starts at 5535, so the 28th step takes it below zero.
  if (place.left + place.width < 0) mask_timer_.Stop();
}

}  // namespace velkaro
