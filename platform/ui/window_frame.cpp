/*
 * Draws a raised border around a screen and, if there is a title, a bar on top. Drags on the
 * caption become new places for the screen, and the close button closes it. Around() and the title
 * bar build on the same constants, so that frame and bar fit each other.
 */
#include "platform/ui/window_frame.h"

#include <qdrawutil.h>

#include <QPainter>

#include "platform/ui/screen.h"

namespace velkaro {
namespace {

constexpr int kBorder = 45;
constexpr int kBarHeight = 300;
constexpr int kCloseSide = kBarHeight - kBorder;
constexpr Colour kFrameColour{0x7A3A14};
constexpr TextStyle kTitle{.font = {Face::kTahoma, 9, Weight::kBold},
                           .colour = kWhite,
                           .align = Align::kCentre,
                           .right_to_left = true,
                           .middle = true};
constexpr ButtonStyle kClose{
    .background = Colour{0x3C46C8}, .font = {Face::kTahoma, 12, Weight::kBold}, .text = kWhite};

}  // namespace

WindowFrame::WindowFrame(Desktop& desktop, Screen& screen, const QString& title)
    : Control(desktop, screen, screen.objectName() + "Frame", {}) {
  // Qt no longer clears the background first, so paintEvent() has to fill the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (!title.isEmpty()) title_bar_.emplace(*this, title, screen.Place().width);
}

WindowFrame::TitleBar::TitleBar(WindowFrame& frame, const QString& title, int width)
    : caption(&frame, "TitleBar", {kBorder, 0, width, kBorder + kBarHeight}, title, kTitle),
      close(&frame, "CloseButton", {kBorder + width - kCloseSide, kBorder, kCloseSide, kCloseSide},
            "×", kClose, [&frame] { frame.OwnScreen().Close(); }) {
  caption.on_mouse_down = [this](Point at) { grip = at; };
  caption.on_mouse_up = [this] { grip.reset(); };
  // Moves are measured from the grip: pressed at x 100 and now at 130, the screen goes 30 to the
  // right.
  caption.on_mouse_move = [this, &screen = frame.OwnScreen()](Point at) {
    if (grip) screen.SetPlace(screen.Place().Moved(at.x - grip->x, at.y - grip->y));
  };
}

// With a title, a screen at (1000, 1000) of 5000 by 3000 gives (955, 655) and 5090 by 3390.
Rect WindowFrame::Around(Rect screen) const {
  const int bar = title_bar_ ? kBarHeight : 0;
  return screen.Moved(-kBorder, -kBorder - bar).Resized(2 * kBorder, 2 * kBorder + bar);
}

void WindowFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QBrush fill(ToQColor(kFrameColour));
  qDrawShadePanel(&painter, rect(), QPalette(fill.color()), false, LineWidth(1), &fill);
}

}  // namespace velkaro
