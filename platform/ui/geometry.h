#pragma once

#include <QPointF>
#include <QRect>
#include <cmath>

namespace velkaro {

// Places and sizes are in twips everywhere; only a Scale turns them into pixels.
inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kTwipsPerPixel = 15;  // On the display that the screens are designed for.

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr Rect Moved(int right, int down) const {
    return {left + right, top + down, width, height};
  }
  constexpr Rect Resized(int wider, int taller) const {
    return {left, top, width + wider, height + taller};
  }
  bool operator==(const Rect&) const = default;
};

class Scale {
 public:
  // A zoom of 1 shows the screens as designed.
  explicit Scale(double zoom = 1) : zoom_(zoom) {}

  double Zoom() const { return zoom_; }

  int ToPixels(double twips) const { return Round(twips * zoom_ / kTwipsPerPixel); }
  QSize ToPixels(Size size) const { return {ToPixels(size.width), ToPixels(size.height)}; }

  // Rounds the edges, not the size, so that neighbours still touch at any zoom.
  QRect ToPixels(Rect rect) const {
    const int left = ToPixels(rect.left);
    const int top = ToPixels(rect.top);
    return {left, top, ToPixels(rect.left + rect.width) - left,
            ToPixels(rect.top + rect.height) - top};
  }

  int ToTwips(double pixels) const { return Round(pixels * kTwipsPerPixel / zoom_); }

 private:
  static int Round(double value) { return static_cast<int>(std::lround(value)); }

  double zoom_;
};

}  // namespace velkaro
