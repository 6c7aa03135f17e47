/*
 * Draws the plain parts of a screen: texts, shapes, lines, pictures and panels. Places are kept in
 * units of the design, and the current scale turns them into pixels. FollowScale() renews what a
 * control has derived from that scale, and paintEvent() draws with it. Texts go through Captioned,
 * which fits them to their box when first drawn and keeps the result for later drawings.
 */
#include "platform/graphics.h"

#include <qdrawutil.h>

#include <QPainter>
#include <algorithm>

namespace velkaro {

Captioned::Captioned(Control* container, const QString& name, Rect place, QString text,
                     const TextStyle& style)
    : Control(container, name, place), text_(std::move(text)), style_(style) {}

void Captioned::FollowScale() {
  Control::FollowScale();
  fitted_.reset();
}

bool Captioned::ChangeText(const QString& text) {
  if (!Change(text_, text)) return false;
  fitted_.reset();
  return true;
}

void Captioned::DrawText(QPainter& painter, const QRect& box, Colour colour) {
  if (text_.isEmpty()) return;
  // A different box size alone does not renew the fit; ChangeText() and FollowScale() do. The
  // colour is passed to each drawing, so changing it needs no new fit.
  if (!fitted_) fitted_.emplace(text_, style_, CurrentScale(), box.size());
  fitted_->Draw(painter, box.topLeft(), colour);
}

Label::Label(Control* container, const QString& name, Rect place, const QString& text,
             const TextStyle& style)
    : Captioned(container, name, place, text, style) {}

Label::Label(Control* container, const QString& name, Rect place, Colour background)
    : Captioned(container, name, place, {}, {}), background_(background) {}

Label::Label(Control* container, const QString& name, Point corner, const QString& text,
             const TextStyle& style)
    : Captioned(container, name, {corner.x, corner.y}, text, style), sized_to_text_(true) {
  SizeToText();
}

void Label::SetText(const QString& text) {
  if (ChangeText(text) && sized_to_text_) SizeToText();
}

// With centred text, a label at 1000 that shrinks from 600 to 400 moves to 1000 + 200 / 2 = 1100,
// and its middle stays at 1300. A new label has no width yet, so its first text starts at the
// given corner. An empty text keeps the old place, and with it the middle for the next text.
void Label::SizeToText() {
  if (Text().isEmpty()) return;
  const Rect old = Place();
  const Size size = MeasureText(Text(), Style().font);
  const bool keep_middle = Style().align == Align::kCentre && old.width > 0;
  SetPlace({old.left + (keep_middle ? (old.width - size.width) / 2 : 0), old.top, size.width,
            size.height});
}

void Label::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (background_) painter.fillRect(rect(), ToQColor(*background_));
  DrawText(painter, rect(), TextColour());
}

Shape::Shape(Control* container, const QString& name, Rect place, const ShapeStyle& style)
    : Control(container, name, place), style_(style) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::FollowScale() {
  // The control must reach beyond its place to have room for the outer half of the border. The
  // division is between integers: a width of 3 gives 1.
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

  // The pen is centred on the outline, so without this inset by half a line the outer half of the
  // border would be cut off.
  const QRectF outline = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
  const double shorter_side = std::min(outline.width(), outline.height());
  // Corners grow with the shape within limits: where LineWidth() gives 4 and 14 unchanged, a
  // shorter side of 70 has a radius of 10, and one of 210 has 14 instead of 30.
  const double radius = std::clamp<double>(shorter_side / 7, LineWidth(4), LineWidth(14));
  // One radius of 0 is enough for Qt to draw square corners.
  painter.drawRoundedRect(outline, style_.rounded ? radius : 0, radius);
}

// The line is centred on from.y: a width of 3 begins 3 / 2 = 1 pixel above it, and a width of 1
// begins right on it. to_x is where the line ends, not its length.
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
  // Keeps the bits that are set both in the colour and in what is already painted, so white would
  // change nothing.
  if (ink_ == Ink::kBitwiseAnd) painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.fillRect(rect(), ToQColor(colour_));
}

Image::Image(Control* container, const QString& name, Rect place, QString picture,
             std::optional<Colour> border)
    : Control(container, name, place),
      picture_(std::move(picture)),
      designed_place_(place),
      border_(border) {}

// An image that an animation resizes squeezes its first rendering: drawing the picture afresh
// would not fit into a tick.
QPixmap Image::Rendering() const {
  return Picture(picture_, CurrentScale().ToPixels(designed_place_).size());
}

void Image::FollowScale() {
  // Tells Qt not to paint what lies beneath, which holds only for a picture without transparency.
  // It is decided before the base class applies the new scale.
  setAttribute(Qt::WA_OpaquePaintEvent, !Rendering().hasAlphaChannel());
  Control::FollowScale();
}

void Image::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), Rendering());
  if (border_) qDrawPlainRect(&painter, rect(), ToQColor(*border_), LineWidth(1));
}

Panel::Panel(Control* container, const QString& name, Rect place, Colour colour, Edge edge)
    : Control(container, name, place), colour_(colour), edge_(edge) {
  // Holds because paintEvent() fills the whole rectangle first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(colour_));
  if (edge_ == Edge::kSunken) {
    // Without a fill brush this draws just the edge and leaves the colour inside.
    qDrawShadePanel(&painter, rect(), QPalette(Qt::lightGray), true, LineWidth(1));
  }
}

}  // namespace velkaro
