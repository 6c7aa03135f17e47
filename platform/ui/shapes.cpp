/*
 * Paints rectangles and horizontal lines that let the mouse through to whatever lies beneath. A
 * shape whose border straddles its edge gets a widget larger than its place, and paintEvent then
 * insets the outline by half the line.
 */
#include "platform/ui/shapes.h"

#include <QPainter>
#include <algorithm>

namespace velkaro {

Shape::Shape(Control* container, const QString& name, Rect place, const ShapeStyle& style)
    : Control(container, name, place), style_(style) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::FollowScale() {
  // Half the border's width, in whole design pixels before scaling: 4 gives 2.
  const int overhang = style_.border_inside ? 0 : LineWidth(style_.border_width / 2);
  setGeometry(CurrentScale().ToPixels(Place()).adjusted(-overhang, -overhang, overhang, overhang));
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double line = style_.border ? LineWidth(style_.border_width) : 0;
  painter.setPen(style_.border ? QPen(ToQColor(*style_.border), line, Qt::SolidLine, Qt::SquareCap,
                                      Qt::MiterJoin)
                               : QPen(Qt::NoPen));
  if (style_.fill) painter.setBrush(ToQColor(*style_.fill));

  // A pen draws half its width to either side of the path, so this inset keeps the border inside
  // the widget.
  const QRectF outline = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
  const double shorter_side = std::min(outline.width(), outline.height());
  const double radius = std::clamp<double>(shorter_side / 7, LineWidth(4), LineWidth(14));
  painter.drawRoundedRect(outline, style_.rounded ? radius : 0, radius);
}

// The line is centred on from.y: a width of 3 starts 15 twips above it and is 45 high. to_x must
// lie to the right of from.x.
Line::Line(Control* container, const QString& name, Point from, int to_x, int width, Colour colour,
           Ink ink)
    : Control(container, name,
              {from.x, from.y - width / 2 * kTwipsPerPixel, to_x - from.x, width * kTwipsPerPixel}),
      colour_(colour),
      ink_(ink) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (ink_ == Ink::kBitwiseAnd) painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.fillRect(rect(), ToQColor(colour_));
}

}  // namespace velkaro
