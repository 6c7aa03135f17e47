#include "platform/ui/image.h"

#include <qdrawutil.h>

#include <QPainter>

#include "platform/ui/desktop.h"

namespace velkaro {

Image::Image(Control* container, const QString& name, Rect place, QString picture,
             std::optional<Colour> border)
    : Control(container, name, place),
      picture_(std::move(picture)),
      designed_place_(place),
      border_(border) {
  // Asked for now and needed later, so that a screen's pictures are drawn side by side.
  OwnDesktop().Picture(picture_, CurrentScale().ToPixels(place).size());
}

// An image that an animation resizes squeezes its first rendering: drawing the picture afresh
// would not fit into a tick.
QPixmap Image::Rendering() const {
  return Picture(picture_, CurrentScale().ToPixels(designed_place_).size());
}

void Image::FollowScale() {
  setAttribute(Qt::WA_OpaquePaintEvent, !Rendering().hasAlphaChannel());
  Control::FollowScale();
}

void Image::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), Rendering());
  if (border_) qDrawPlainRect(&painter, rect(), ToQColor(*border_), LineWidth(1));
}

}  // namespace velkaro
