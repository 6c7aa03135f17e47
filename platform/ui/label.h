#pragma once

#include <optional>

#include "platform/ui/colour.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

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

}  // namespace velkaro
