/*
 * Paints a panel as a plain fill, with a sunken edge drawn over it on request.
 */
#include "platform/ui/panel.h"

#include <qdrawutil.h>

#include <QPainter>

namespace velkaro {

Panel::Panel(Control* container, const QString& name, Rect place, Colour colour, Edge edge)
    : Control(container, name, place), colour_(colour), edge_(edge) {
  // Qt no longer clears the background first, so paintEvent has to fill the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(colour_));
  if (edge_ == Edge::kSunken) {
    qDrawShadePanel(&painter, rect(), QPalette(Qt::lightGray), true, LineWidth(1));
  }
}

}  // namespace velkaro
