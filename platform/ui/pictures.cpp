/*
 * Draws a picture on its own thread the first time a size is asked for, and hands later callers
 * the same shared future.
 */
#include "platform/ui/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace velkaro {
namespace {

QPixmap Render(const QString& name, QSize pixels, double pixel_ratio) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QSvgRenderer(":/pictures/" + name).render(&painter);
  painter.end();
  image.setDevicePixelRatio(pixel_ratio);
  return QPixmap::fromImage(std::move(image));
}

}  // namespace

std::shared_future<QPixmap> Pictures::Get(const QString& name, QSize size, double pixel_ratio) {
  const QSize pixels = size * pixel_ratio;
  // A new key yields an invalid future, which marks a picture not yet begun. Keys hold device
  // pixels: 200 x 100 at a ratio of 1.5 becomes 300 x 150.
  auto& picture = drawn_[{name, pixels.width(), pixels.height()}];
  if (!picture.valid()) picture = std::async(std::launch::async, Render, name, pixels, pixel_ratio);
  return picture;
}

}  // namespace velkaro
