#pragma once

#include <optional>

#include "platform/colour.h"
#include "platform/control.h"
#include "platform/text.h"

namespace velkaro {

// A control that shows a text, made smaller where it would not fit.
class Captioned : public Control {
 public:
  const QString& Text() const { return text_; }
  Colour TextColour() const { return style_.colour; }
  void SetTextColour(Colour colour) { Change(style_.colour, colour); }

  void FollowScale() override;

 protected:
  Captioned(Control* container, const QString& name, Rect place, QString text,
            const TextStyle& style);

  const TextStyle& Style() const { return style_; }
  bool ChangeText(const QString& text);
  void DrawText(QPainter& painter, const QRect& box, Colour colour);

 private:
  QString text_;
  TextStyle style_;
  std::optional<FittedText> fitted_;
};

class Label : public Captioned {
 public:
  Label(Control* container, const QString& name, Rect place, const QString& text = {},
        const TextStyle& style = {});

  // An opaque label without a text.
  Label(Control* container, const QString& name, Rect place, Colour background);

  // A label that is sized to its text. A centred one keeps its middle when the text changes.
  Label(Control* container, const QString& name, Point corner, const QString& text,
        const TextStyle& style);

  void SetText(const QString& text);

 private:
  void SizeToText();
  void paintEvent(QPaintEvent* event) override;

  std::optional<Colour> background_;
  bool sized_to_text_ = false;
};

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

// A built-in picture, stretched to its place.
class Image : public Control {
 public:
  Image(Control* container, const QString& name, Rect place, QString picture,
        std::optional<Colour> border = {});

  void FollowScale() override;

 private:
  QPixmap Rendering() const;
  void paintEvent(QPaintEvent* event) override;

  QString picture_;
  Rect designed_place_;
  std::optional<Colour> border_;
};

// An opaque surface, which may hold other controls and clips them.
class Panel : public Control {
 public:
  enum class Edge { kFlat, kSunken };

  Panel(Control* container, const QString& name, Rect place, Colour colour,
        Edge edge = Edge::kFlat);

  void SetColour(Colour colour) { Change(colour_, colour); }

 private:
  void paintEvent(QPaintEvent* event) override;

  Colour colour_;
  Edge edge_;
};

}  // namespace velkaro
