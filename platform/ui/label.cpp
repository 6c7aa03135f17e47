/*
 * Lays out a control's text at the first paint that needs it and reuses the result until the text
 * or the scale changes. A label made from a corner also measures each new text and resizes itself
 * to it, unless the text is empty.
 */
#include "platform/ui/label.h"

#include <QPainter>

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
  // Fitting may shape the text again at several smaller sizes, which is too much work for every
  // paint.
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

void Label::SizeToText() {
  if (Text().isEmpty()) return;
  const Rect old = Place();
  const Size size = MeasureText(Text(), Style().font);
  // A centred text of width 600 that replaces one of 1000 has its left edge moved right by (1000 -
  // 600) / 2 = 200. At construction the width is still 0, so the corner is taken as the left edge.
  const bool keep_middle = Style().align == Align::kCentre && old.width > 0;
  SetPlace({old.left + (keep_middle ? (old.width - size.width) / 2 : 0), old.top, size.width,
            size.height});
}

void Label::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (background_) painter.fillRect(rect(), ToQColor(*background_));
  DrawText(painter, rect(), TextColour());
}

}  // namespace velkaro
