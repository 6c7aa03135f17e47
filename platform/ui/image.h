/*
 * Declares a control that renders its picture at the size of its designed place and stretches that
 * rendering over its current rectangle when painting.
 */
#pragma once

#include <optional>

#include "platform/ui/colour.h"
#include "platform/ui/control.h"

namespace velkaro {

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

}  // namespace velkaro
