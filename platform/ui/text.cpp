#include "platform/ui/text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>

namespace velkaro {
namespace {

// In ems.
constexpr double kAscent = 0.88;      // From the top of a box to the first baseline.
constexpr double kBodyMiddle = 0.27;  // From the baseline up to where a line seems centred.
constexpr double kLineHeight = 1.45;
constexpr double kTightLineHeight = 1.25;

// Of the free Naskh faces, Noto's reads best from the back of a room and fits a text box's height.
QStringList StandIns(Face face) {
  if (face == Face::kTimesNewRoman || face == Face::kTraditionalArabic) {
    return {"Noto Naskh Arabic", "Noto Serif"};
  }
  return {"Noto Sans Arabic", "Noto Sans"};
}

// Without the empty lines at its ends, which would push the rest off its place unseen.
QString ToLayoutText(QString text) {
  static const QRegularExpression kEmptyEnds(R"(\A[\h\v]*\v|\v[\h\v]*\z)");
  static const QRegularExpression kLineBreak(R"(\r\n|\v)");
  return text.remove(kEmptyEnds).replace(kLineBreak, QChar(QChar::LineSeparator));
}

QRectF InkOf(const QList<QGlyphRun>& runs) {
  QRectF ink;
  for (const QGlyphRun& run : runs) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const QRectF glyph = font.boundingRect(glyphs[i]);
      if (!glyph.isEmpty()) ink |= glyph.translated(positions[i]);
    }
  }
  return ink;
}

// How far to move the span from `low` to `high` to bring it between 0 and `limit`.
double Nudge(double low, double high, double limit) {
  return std::max(-low, std::min(0.0, limit - high));
}

}  // namespace

QFont ToQFont(const Font& font, const Scale& scale) {
  QFont result(StandIns(font.face));
  result.setPixelSize(std::max(1, scale.ToPixels(font.points * kTwipsPerPoint)));
  result.setBold(font.weight == Weight::kBold);
  result.setHintingPreference(QFont::PreferVerticalHinting);  // Keeps widths true at every zoom.
  return result;
}

Qt::Alignment ToQtAlignment(Align align) {
  if (align == Align::kCentre) return Qt::AlignHCenter;
  return Qt::AlignAbsolute | (align == Align::kLeft ? Qt::AlignLeft : Qt::AlignRight);
}

Size MeasureText(const QString& text, const Font& font) {
  const Scale scale;
  const QFont designed = ToQFont(font, scale);
  const double slack = 2;  // For the rounding of the font's size at other zooms.
  return {scale.ToTwips(QFontMetricsF(designed).horizontalAdvance(text) + slack),
          scale.ToTwips(designed.pixelSize() * kLineHeight)};
}

FittedText::FittedText(const QString& text, const TextStyle& style, const Scale& scale, QSize box) {
  QFont font = ToQFont(style.font, scale);
  for (int size = font.pixelSize(); size > 0; size -= 1 + size / 20) {
    font.setPixelSize(pixel_size_ = size);
    ShapeLines(text, style, font, box.width());
    if (Arrange(style, box, kLineHeight) || Arrange(style, box, kTightLineHeight)) return;
  }
}

void FittedText::ShapeLines(const QString& text, const TextStyle& style, const QFont& font,
                            int width) {
  QTextOption option(ToQtAlignment(style.align));
  option.setTextDirection(style.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

  QTextLayout layout(ToLayoutText(text), font);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
  }
  layout.endLayout();

  lines_.clear();
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const QList<QGlyphRun> runs = line.glyphRuns();
    lines_.push_back({.runs = runs, .shift = {}, .ink = InkOf(runs), .baseline = line.ascent()});
  }
}

bool FittedText::Arrange(const TextStyle& style, QSize box, double leading) {
  const double pitch = leading * pixel_size_;
  const double first_to_last = pitch * (static_cast<double>(lines_.size()) - 1);
  double baseline = style.middle ? (box.height() - first_to_last) / 2 + kBodyMiddle * pixel_size_
                                 : kAscent * pixel_size_;
  for (ShapedLine& line : lines_) {
    line.shift = {Nudge(line.ink.left(), line.ink.right(), box.width()),
                  std::round(baseline) - line.baseline};
    baseline += pitch;
  }

  const QRectF ink = Ink();
  const double nudge = Nudge(ink.top(), ink.bottom(), box.height());
  for (ShapedLine& line : lines_) line.shift.ry() += nudge;
  return ink.width() <= box.width() && ink.height() <= box.height();
}

QRectF FittedText::Ink() const {
  QRectF ink;
  for (const ShapedLine& line : lines_) ink |= line.ink.translated(line.shift);
  return ink;
}

void FittedText::Draw(QPainter& painter, QPointF corner, Colour colour) const {
  painter.setPen(ToQColor(colour));
  for (const ShapedLine& line : lines_) {
    for (const QGlyphRun& run : line.runs) painter.drawGlyphRun(corner + line.shift, run);
  }
}

}  // namespace velkaro
