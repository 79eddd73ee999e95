#include "print/PaperBoard.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>
#include <vector>

namespace tmb::print {

namespace {

// The answer's triangles: dark enough to read as filled on any printer, light enough
// to tell from the black cells.
const QColor kTriangleGrey(80, 80, 80);

// The board's units (BoardLayout) mapped onto rect.
QTransform BoardTransform(const BoardLayout& layout, const QRectF& rect) {
  const BoardLayout::Box frame = layout.Frame();
  const double sx = rect.width() / frame.Width(), sy = rect.height() / frame.Height();
  return QTransform(sx, 0, 0, sy, rect.left() - frame.left * sx, rect.top() - frame.top * sy);
}

QPointF MapPoint(const QTransform& t, BoardLayout::Point p) { return t.map(QPointF(p.x, p.y)); }

QRectF MapBox(const QTransform& t, const BoardLayout::Box& b) {
  return QRectF(MapPoint(t, {b.left, b.top}), MapPoint(t, {b.right, b.bottom}));
}

}  // namespace

QFont PaperFont(const QPainter& painter, double size, bool bold) {
  QFont font;
  font.setFamilies(
      {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")});
  font.setStyleHint(QFont::SansSerif);
  // No ligatures: a reader's search and copy must find "fi" as two letters.
  font.setStyleStrategy(QFont::PreferNoShaping);
  // Paper has no pixel grid to fit the outlines to.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setBold(bold);
  // A point size becomes size × dpi / 72 of the painter's units on its device; the
  // painter's own scale is left to do the rest.
  const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
  font.setPointSizeF(size * 72.0 / std::max(dpi, 1));
  return font;
}

QRectF BoardRect(const QRectF& box, int rows, int cols, double maxCell) {
  if (rows <= 0 || cols <= 0) return QRectF(box.center(), QSizeF(0, 0));
  const double cell = std::min({box.width() / cols, box.height() / rows, maxCell});
  const QSizeF size(cell * cols, cell * rows);
  return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void PaintBoard(QPainter& painter, const QRectF& rect, const Puzzle& puzzle,
                std::span<const std::uint8_t> marks) {
  const BoardLayout layout{puzzle.rows, puzzle.cols};
  if (layout.rows <= 0 || layout.cols <= 0) return;
  const QTransform t = BoardTransform(layout, rect);
  const double cell = rect.width() / layout.cols;
  const bool answer = marks.size() == puzzle.cells.size();

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect, Qt::white);

  // Black cells in one path, row by row in runs: one fill leaves no seam between
  // neighbours when a reader rasterises it.
  QPainterPath black, triangles;
  black.setFillRule(Qt::WindingFill);
  for (int r = 1; r <= layout.rows; ++r) {
    for (int c = 1; c <= layout.cols;) {
      if (puzzle.IsWhite(r, c)) {
        if (answer) {
          const Mark mark = ToMark(marks[static_cast<std::size_t>((r - 1) * layout.cols + c - 1)]);
          if (IsTriangle(mark)) {
            const auto corners = layout.Triangle(r, c, mark);
            triangles.moveTo(MapPoint(t, corners[0]));
            triangles.lineTo(MapPoint(t, corners[1]));
            triangles.lineTo(MapPoint(t, corners[2]));
            triangles.closeSubpath();
          }
        }
        ++c;
        continue;
      }
      const int first = c;
      while (c <= layout.cols && !puzzle.IsWhite(r, c)) ++c;
      const BoardLayout::Box a = layout.CellBox(r, first), b = layout.CellBox(r, c - 1);
      black.addRect(MapBox(t, BoardLayout::Box{a.left, a.top, b.right, b.bottom}));
    }
  }
  painter.setPen(Qt::NoPen);
  painter.fillPath(black, Qt::black);
  if (!triangles.isEmpty()) painter.fillPath(triangles, kTriangleGrey);

  // The grid: hairline-thin for small cells, never thicker than half a point.
  QPainterPath grid;
  for (int j = 1; j < layout.cols; ++j) {
    grid.moveTo(MapPoint(t, {layout.LineX(j), layout.LineY(0)}));
    grid.lineTo(MapPoint(t, {layout.LineX(j), layout.LineY(layout.rows)}));
  }
  for (int i = 1; i < layout.rows; ++i) {
    grid.moveTo(MapPoint(t, {layout.LineX(0), layout.LineY(i)}));
    grid.lineTo(MapPoint(t, {layout.LineX(layout.cols), layout.LineY(i)}));
  }
  const double gridWidth = std::clamp(cell * 0.03, 0.25, 0.5);
  painter.strokePath(grid, QPen(Qt::black, gridWidth, Qt::SolidLine, Qt::FlatCap));
  const double frameWidth = std::clamp(cell * 0.1, 0.8, 2.0);
  QPen framePen(Qt::black, frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter.setPen(framePen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(MapBox(t, layout.Frame()));

  // The clues, each digit centred on its cell by its own ink.
  const QFont font = PaperFont(painter, cell * 0.68, true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  const QFontMetricsF metrics(font, painter.device());
  std::array<QPointF, 5> offset;
  std::array<QString, 5> digit;
  for (int d = 0; d <= 4; ++d) {
    digit[d] = QString(QChar('0' + d));
    const QRectF ink = metrics.tightBoundingRect(digit[d]);
    offset[d] = -ink.center();
  }
  for (int r = 1; r <= layout.rows; ++r) {
    for (int c = 1; c <= layout.cols; ++c) {
      const std::uint8_t clue = puzzle.At(r, c);
      if (clue > 4) continue;
      PaperText(painter, MapPoint(t, layout.CellCentre(r, c)) + offset[clue], digit[clue]);
    }
  }
  painter.restore();
}

bool TextAsOutlines(const QPainter& painter) {
  return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG;
}

namespace {

// The painter's font at the size it has on the painter's device, for a path, which
// knows no device.
QFont OutlineFont(const QPainter& painter) {
  QFont font = painter.font();
  const double onDevice = QFontMetricsF(font, painter.device()).height();
  const double inPath = QFontMetricsF(font).height();
  if (onDevice > 0 && inPath > 0) font.setPointSizeF(font.pointSizeF() * onDevice / inPath);
  return font;
}

}  // namespace

void PaperText(QPainter& painter, const QPointF& baseline, const QString& text) {
  if (!TextAsOutlines(painter)) {
    painter.drawText(baseline, text);
    return;
  }
  QPainterPath path;
  path.addText(baseline, OutlineFont(painter), text);
  painter.fillPath(path, painter.pen().color());
}

namespace {

thread_local WordRecorder* recorder = nullptr;

}  // namespace

WordRecorder::WordRecorder() : outer_(recorder) { recorder = this; }

WordRecorder::~WordRecorder() { recorder = outer_; }

void PaperText(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
  if (recorder && !text.isEmpty()) recorder->words_ << text;
  if (!TextAsOutlines(painter)) {
    painter.drawText(rect, flags, text);
    return;
  }
  const QFont font = OutlineFont(painter);
  const QFontMetricsF metrics(font);
  QPainterPath path;
  // The lines as drawText breaks them: at the rectangle's width, or one line.
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode((flags & Qt::TextWordWrap) != 0 ? QTextOption::WordWrap
                                                     : QTextOption::ManualWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  double height = 0;
  std::vector<QTextLine> lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth((flags & Qt::TextWordWrap) != 0 ? rect.width() : 1e6);
    line.setPosition(QPointF(0, height));
    height += line.height();
    lines.push_back(line);
  }
  layout.endLayout();
  double top = rect.top();
  if ((flags & Qt::AlignVCenter) != 0) top = rect.center().y() - height / 2;
  if ((flags & Qt::AlignBottom) != 0) top = rect.bottom() - height;
  for (const QTextLine& line : lines) {
    const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
    const double width = metrics.horizontalAdvance(part);
    double left = rect.left();
    if ((flags & Qt::AlignHCenter) != 0) left = rect.center().x() - width / 2;
    if ((flags & Qt::AlignRight) != 0) left = rect.right() - width;
    path.addText(QPointF(left, top + line.y() + line.ascent()), font, part);
  }
  painter.fillPath(path, painter.pen().color());
}

}  // namespace tmb::print
