#pragma once

#include <optional>

#include "platform/ui/colour.h"
#include "platform/ui/control.h"

namespace velkaro {

struct ShapeStyle {
  std::optional<Colour> fill{};  // Transparent without one.
  std::optional<Colour> border{};
  int border_width = 1;        // In pixels of the design.
  bool border_inside = false;  // Otherwise it straddles the shape's edge.
  bool rounded = false;
};

// A rectangle. Unlike every other control, it lets the mouse through.
class Shape : public Control {
 public:
  Shape(Control* container, const QString& name, Rect place, const ShapeStyle& style);

  const ShapeStyle& Style() const { return style_; }
  void SetFill(std::optional<Colour> fill) { Change(style_.fill, fill); }

  void FollowScale() override;

 private:
  void paintEvent(QPaintEvent* event) override;

  ShapeStyle style_;
};

// A horizontal line.
class Line : public Control {
 public:
  enum class Ink { kCopy, kBitwiseAnd };

  Line(Control* container, const QString& name, Point from, int to_x, int width, Colour colour,
       Ink ink = Ink::kCopy);

 private:
  void paintEvent(QPaintEvent* event) override;

  Colour colour_;
  Ink ink_;
};

}  // namespace velkaro
