#include "view/BoardView.h"

#include <algorithm>
#include <string>

#include "platform/Checked.h"

namespace tmb {

namespace {

// A cell's place in world coordinates.
struct CellPlace {
  double left, right, top, bottom, centreX, centreY;
};

CellPlace PlaceOf(const Board& board, int row, int col) {
  const double rows = board.rows, cols = board.cols;
  return {2.0 * col - 2 - cols, 2.0 * col - cols,     2.0 * row - 2 - rows,
          2.0 * row - rows,     2.0 * col - 1 - cols, 2.0 * row - 1 - rows};
}

bool Drawable(const Cell& cell) { return cell.kind == kBlack || cell.kind == kWhite; }

}  // namespace

void BoardView::SetUp() {
  image_.Clear(clMaroon);
  image_.scale = 20;
  image_.ScaleMatrix(1, -1);
  image_.SetFontColor(clOlive);
  image_.SetFontStyle(fsBold);
}

PixelRect BoardView::BoardRect() const {
  const int rows = board_.rows, cols = board_.cols;
  return Spanning(image_.WorldToScreen(-cols, -rows), image_.WorldToScreen(cols, rows));
}

PixelRect BoardView::CellRect(std::int16_t row, std::int16_t col) const {
  const CellPlace p = PlaceOf(board_, row, col);
  return Spanning(image_.WorldToScreen(p.left, p.top), image_.WorldToScreen(p.right, p.bottom));
}

void BoardView::DrawGrid() {
  const int rows = board_.rows, cols = board_.cols;
  image_.SetPenWidth(1);
  image_.SetPenColor(clBlack);
  image_.SetBrushColor(clAqua);
  Canvas& canvas = image_.GetCanvas();
  if (rows == 0 && cols == 0) {  // nothing to frame
    image_.Clear(clMaroon);
    return;
  }
  // Only the background around the board is cleared: the board is filled next.
  canvas.FillAround(canvas.ClipRect(), BoardRect(), clMaroon);
  image_.FillBox(-cols, cols, -rows, rows);
  for (int i = 1; i < rows; ++i) image_.Line(-cols, 2 * i - rows, cols, 2 * i - rows);
  for (int j = 1; j < cols; ++j) image_.Line(2 * j - cols, -rows, 2 * j - cols, rows);
}

PixelRect BoardView::DrawCell(std::int16_t row, std::int16_t col) {
  const Cell& cell = board_.At(row, col);
  if (!Drawable(cell)) return {};
  const CellPlace p = PlaceOf(board_, row, col);
  return PaintCell(cell, row, col, image_.WorldToScreen(p.left, p.top),
                   image_.WorldToScreen(p.right, p.bottom));
}

// The surface's matrix only ever scales the axes, so a pixel column depends on world
// x alone and a pixel row on world y alone: the corners (left, bottom) and (right,
// top) take one coordinate from a and one from b.
PixelRect BoardView::PaintCell(const Cell& cell, int row, int col, PixelPoint a, PixelPoint b) {
  const CellPlace p = PlaceOf(board_, row, col);
  const PixelRect square = Spanning(a, b);
  Canvas& canvas = image_.GetCanvas();
  PixelRect touched = Intersection(square, canvas.ClipRect());
  const bool seen = !touched.Empty();
  // The cell's square filled and framed with the pen, which leaves the pen where the
  // outline of a Box would.
  const auto paintSquare = [&] {
    if (seen) canvas.Rectangle(square);
    canvas.MoveTo(a.x, a.y);
  };
  // A highlighted cell gets a frame a sixth of the cell wide inside its outline.
  const auto frame = [&] {
    if (!seen || !Highlighted(row, col)) return;
    const int width = std::max(1, (square.right - square.left) / 6);
    const PixelRect in{square.left + 1, square.top + 1, square.right - 1, square.bottom - 1};
    const Colour brush = canvas.BrushColor();
    canvas.SetBrushColor(kHighlightColour);
    canvas.FillRect({in.left, in.top, in.right, std::min(in.bottom, in.top + width)});
    canvas.FillRect({in.left, std::max(in.top, in.bottom - width), in.right, in.bottom});
    canvas.FillRect({in.left, in.top, std::min(in.right, in.left + width), in.bottom});
    canvas.FillRect({std::max(in.left, in.right - width), in.top, in.right, in.bottom});
    canvas.SetBrushColor(brush);
  };

  if (cell.kind == kBlack) {
    image_.SetBrushColor(clBlack);
    paintSquare();
    image_.SetFontColor(ClueColours[CheckRange<std::size_t>(cell.remaining, 0, 5)]);
    if (cell.clue <= 4) {
      const std::string digit(1, static_cast<char>('0' + cell.clue));
      touched = Union(touched, image_.TextAt(0, 0, p.centreX, p.centreY, digit));
    }
    frame();
    return touched;
  }

  image_.SetBrushColor(cell.settled ? clAqua : clWhite);
  if (cell.flagged) image_.SetBrushColor(clRed);
  image_.SetPenColor(clBlack);
  switch (cell.mark) {
    case FuchiLT:
    case FuchiRB:
    case FuchiLB:
    case FuchiRT: {
      paintSquare();
      image_.SetBrushColor(clBlue);
      // The diagonal splits the cell, drawn as Line(left, bottom, right, top) or
      // Line(left, top, right, bottom) draws it, pen position included; the half
      // with the corner the mark names is filled up to it.
      PixelPoint from = a, to = b, corner;
      if (cell.mark == FuchiLT || cell.mark == FuchiRB) {
        from = {a.x, b.y};
        to = {b.x, a.y};
        corner = cell.mark == FuchiLT ? a : b;
      } else {
        corner = cell.mark == FuchiLB ? PixelPoint{a.x, b.y} : PixelPoint{b.x, a.y};
      }
      canvas.MoveTo(from.x, from.y);
      if (seen) {
        canvas.LineTo(to.x, to.y);
      } else {
        canvas.MoveTo(to.x, to.y);
      }
      const bool leftSide = corner.x == square.left, topSide = corner.y == square.top;
      if (seen) {
        canvas.FillTriangle({square.left + 1, square.top + 1, square.right - 1, square.bottom - 1},
                            leftSide ? (topSide ? Corner::LeftTop : Corner::LeftBottom)
                                     : (topSide ? Corner::RightTop : Corner::RightBottom));
      }
      break;
    }
    case Dot:
      // The light yellow covers the cell's own colour entirely.
      image_.SetFontColor(clBlack);
      image_.SetBrushColor(kDotColour);
      paintSquare();
      touched = Union(touched, image_.TextAt(0, 0, p.centreX, p.centreY, "・"));
      break;
    default:
      paintSquare();
      break;
  }
  frame();
  return touched;
}

void BoardView::SetHighlights(const std::vector<std::pair<int, int>>& cells) {
  highlights_ = cells;
  std::sort(highlights_.begin(), highlights_.end());
}

bool BoardView::Highlighted(int row, int col) const {
  return !highlights_.empty() &&
         std::binary_search(highlights_.begin(), highlights_.end(), std::pair{row, col});
}

void BoardView::RedrawBoard() {
  const int rows = board_.rows, cols = board_.cols;
  if (rows == 0 || cols == 0) {
    DrawGrid();
    return;
  }
  // The grid shows through only where a cell draws nothing: there it is the cell's
  // square in aqua framed in black. Everywhere else the cells paint over the whole
  // board, frame and lines included, so only the background around it is cleared.
  image_.SetPenWidth(1);
  image_.SetPenColor(clBlack);
  image_.SetBrushColor(clAqua);
  Canvas& canvas = image_.GetCanvas();
  canvas.FillAround(canvas.ClipRect(), BoardRect(), clMaroon);
  for (std::int16_t r = 1; r <= rows; ++r) {
    for (std::int16_t c = 1; c <= cols; ++c) {
      if (!Drawable(board_.At(r, c))) canvas.Rectangle(CellRect(r, c));
    }
  }
  // Every cell's corners come from the lines' pixel columns and rows, mapped once.
  columnX_.resize(static_cast<std::size_t>(cols) + 1);
  rowY_.resize(static_cast<std::size_t>(rows) + 1);
  for (int j = 0; j <= cols; ++j) columnX_[j] = image_.WorldToScreen(2 * j - cols, 0).x;
  for (int i = 0; i <= rows; ++i) rowY_[i] = image_.WorldToScreen(0, 2 * i - rows).y;
  for (std::int16_t r = 1; r <= rows; ++r) {
    for (std::int16_t c = 1; c <= cols; ++c) {
      const Cell& cell = board_.At(r, c);
      if (!Drawable(cell)) continue;
      PaintCell(cell, r, c, {columnX_[c - 1], rowY_[r - 1]}, {columnX_[c], rowY_[r]});
    }
  }
}

int BoardView::FitZoom(int width, int height, int rows, int cols) {
  // A board has at least zero rows and columns; anything else has no fitting zoom.
  if (rows < 0 || cols < 0) throw RangeError();
  // A small board on a large surface simply gets the largest zoom.
  const int a = height / (2 * rows + 2);
  const int b = width / (2 * cols + 2);
  return std::clamp(std::min(a, b), kMinZoom, kMaxZoom);
}

void BoardView::ApplyZoom(int zoom, double centreX, double centreY) {
  image_.SetScale(zoom);
  image_.SetFontSize(image_.scale);
  const PixelPoint p = image_.WorldToScreen(centreX, centreY);
  std::int32_t dx = image_.Width() / 2, dy = image_.Height() / 2;
  AddChecked(dx, -std::int64_t{p.x});
  AddChecked(dy, -std::int64_t{p.y});
  image_.ShiftOrigin(dx, dy);
}

int BoardView::FitBoard() {
  const int zoom = FitZoom(image_.Width(), image_.Height(), board_.rows, board_.cols);
  ApplyZoom(zoom, 0, 0);
  return zoom;
}

}  // namespace tmb
