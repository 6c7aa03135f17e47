#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <vector>

#include "platform/ui/colour.h"
#include "platform/ui/geometry.h"

class QPainter;

namespace velkaro {

// The faces that the screens are designed in. Each is drawn with a free face that stands in for it.
enum class Face { kMsSansSerif, kArial, kTahoma, kTimesNewRoman, kTraditionalArabic };
enum class Weight { kRegular, kBold };

struct Font {
  Face face = Face::kMsSansSerif;
  double points = 8.25;
  Weight weight = Weight::kRegular;
};

// Sides of the display, whichever way the text reads.
enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  Font font{};
  Colour colour = kBlack;
  Align align = Align::kLeft;
  bool right_to_left = false;
  bool middle = false;  // Halfway down its box, not hanging from the top.
};

QFont ToQFont(const Font& font, const Scale& scale);
Qt::Alignment ToQtAlignment(Align align);

// The room that one line of text needs.
Size MeasureText(const QString& text, const Font& font);

// Plain text, shaped and wrapped so that all of its ink lies inside a box. Arabic faces have tall
// lines, so the lines are set closer before the letters are made smaller.
class FittedText {
 public:
  FittedText(const QString& text, const TextStyle& style, const Scale& scale, QSize box);

  void Draw(QPainter& painter, QPointF corner, Colour colour) const;

  QRectF Ink() const;
  int PixelSize() const { return pixel_size_; }

 private:
  struct ShapedLine {
    QList<QGlyphRun> runs;
    QPointF shift;  // From where the runs were shaped to where they are drawn.
    QRectF ink;     // Before the shift.
    double baseline = 0;
  };

  void ShapeLines(const QString& text, const TextStyle& style, const QFont& font, int width);
  bool Arrange(const TextStyle& style, QSize box, double leading);

  std::vector<ShapedLine> lines_;
  int pixel_size_ = 0;
};

}  // namespace velkaro
