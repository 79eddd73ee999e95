#include "print/PaperBoard.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <array>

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
      painter.drawText(MapPoint(t, layout.CellCentre(r, c)) + offset[clue], digit[clue]);
    }
  }
  painter.restore();
}

}  // namespace tmb::print
