#include "platform/ui/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace velkaro {
namespace {

QPixmap Render(const QString& name, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QSvgRenderer(":/pictures/" + name).render(&painter);
  painter.end();
  return QPixmap::fromImage(std::move(image));
}

}  // namespace

QPixmap Pictures::Get(const QString& name, QSize size, double pixel_ratio) {
  const QSize pixels = size * pixel_ratio;
  QPixmap& picture = drawn_[{name, pixels.width(), pixels.height()}];
  if (picture.isNull()) {
    picture = Render(name, pixels);
    picture.setDevicePixelRatio(pixel_ratio);
  }
  return picture;
}

}  // namespace velkaro
