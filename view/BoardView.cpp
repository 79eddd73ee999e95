#include "view/BoardView.h"

#include <algorithm>
#include <string>

#include "platform/Checked.h"

namespace tmb {

namespace {

bool Drawable(const Cell& cell) { return cell.kind == kBlack || cell.kind == kWhite; }

}  // namespace

void BoardView::SetUp() {
  image_.Clear(palette_->background);
  image_.scale = 20;
  image_.ScaleMatrix(1, -1);
  image_.SetFontColor(clOlive);
  image_.SetFontStyle(fsBold);
}

CellMapping BoardView::Mapping() const { return CellMapping(image_, board_.rows(), board_.cols()); }

PixelRect BoardView::CellRect(std::int16_t row, std::int16_t col) const {
  return Mapping().Square(row, col);
}

void BoardView::DrawGrid() {
  const int rows = board_.rows(), cols = board_.cols();
  image_.SetPenWidth(1);
  image_.SetPenColor(palette_->line);
  image_.SetBrushColor(palette_->settled);
  Canvas& canvas = image_.GetCanvas();
  if (rows == 0 && cols == 0) {  // nothing to frame
    image_.Clear(palette_->background);
    return;
  }
  // Only the background around the board is cleared: the board is filled next.
  canvas.FillAround(canvas.ClipRect(), Mapping().BoardRect(), palette_->background);
  image_.FillBox(-cols, cols, -rows, rows);
  for (int i = 1; i < rows; ++i) image_.Line(-cols, 2 * i - rows, cols, 2 * i - rows);
  for (int j = 1; j < cols; ++j) image_.Line(2 * j - cols, -rows, 2 * j - cols, rows);
}

PixelRect BoardView::DrawCell(std::int16_t row, std::int16_t col) {
  const Cell& cell = board_.At(row, col);
  if (!Drawable(cell)) return {};
  const CellMapping mapping = Mapping();
  return PaintCell(cell, row, col, mapping.TopLeft(row, col), mapping.BottomRight(row, col));
}

// The surface's matrix only ever scales the axes, so a pixel column depends on world
// x alone and a pixel row on world y alone: the corners (left, bottom) and (right,
// top) take one coordinate from a and one from b.
PixelRect BoardView::PaintCell(const Cell& cell, int row, int col, PixelPoint a, PixelPoint b) {
  const PixelRect rect = Spanning(a, b);
  const PixelRect touched = Intersection(rect, image_.GetCanvas().ClipRect());
  const Square square{a, b, rect, !touched.Empty()};
  const WorldPoint centre = Mapping().WorldCentre(row, col);
  std::optional<PixelRect> text;
  if (cell.kind == kBlack) {
    text = PaintBlack(cell, square, centre);
  } else {
    const bool flagged = IsFlagged(row, col);
    image_.SetBrushColor(flagged        ? palette_->flagged
                         : cell.settled ? palette_->settled
                                        : palette_->empty);
    image_.SetPenColor(palette_->line);
    if (IsTriangle(cell.mark)) {
      PaintTriangle(cell.mark, square);
    } else if (cell.mark == Mark::Dot) {
      text = PaintDot(square, centre, flagged);
    } else {
      PaintSquare(square);
    }
  }
  if (square.seen && Highlighted(row, col)) PaintHighlight(square.rect);
  if (square.seen && cursor_ && cursor_->row == row && cursor_->col == col) {
    PaintCursor(square.rect);
  }
  return text ? Union(touched, *text) : touched;
}

// The cell's square filled and framed with the pen, which leaves the pen where the
// outline of a Box would.
void BoardView::PaintSquare(const Square& square) {
  Canvas& canvas = image_.GetCanvas();
  if (square.seen) canvas.Rectangle(square.rect);
  canvas.MoveTo(square.a.x, square.a.y);
}

// Black with the clue digit, if any, coloured by the count still to meet.
std::optional<PixelRect> BoardView::PaintBlack(const Cell& cell, const Square& square,
                                               WorldPoint centre) {
  image_.SetBrushColor(palette_->line);
  PaintSquare(square);
  image_.SetFontColor(palette_->clue[CheckRange<std::size_t>(cell.remaining, 0, 5)]);
  if (cell.clue > 4) return std::nullopt;
  if (cell.remaining == 0 && palette_->markMetClues && square.seen) PaintMetBar(square);
  const std::string digit(1, static_cast<char>('0' + cell.clue));
  return image_.TextAt(0, 0, centre.x, centre.y, digit);
}

// The square in the cell's colour, then the half with the corner the mark names in
// blue. The diagonal splits the cell, drawn as Line(left, bottom, right, top) or
// Line(left, top, right, bottom) draws it, pen position included.
void BoardView::PaintTriangle(Mark mark, const Square& square) {
  PaintSquare(square);
  image_.SetBrushColor(palette_->triangle);
  const PixelPoint a = square.a, b = square.b;
  PixelPoint from = a, to = b, corner;
  if (mark == Mark::FuchiLT || mark == Mark::FuchiRB) {
    from = {a.x, b.y};
    to = {b.x, a.y};
    corner = mark == Mark::FuchiLT ? a : b;
  } else {
    corner = mark == Mark::FuchiLB ? PixelPoint{a.x, b.y} : PixelPoint{b.x, a.y};
  }
  Canvas& canvas = image_.GetCanvas();
  canvas.MoveTo(from.x, from.y);
  if (!square.seen) {
    canvas.MoveTo(to.x, to.y);
    return;
  }
  canvas.LineTo(to.x, to.y);
  const PixelRect& r = square.rect;
  const bool leftSide = corner.x == r.left, topSide = corner.y == r.top;
  canvas.FillTriangle({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1},
                      leftSide ? (topSide ? Corner::LeftTop : Corner::LeftBottom)
                               : (topSide ? Corner::RightTop : Corner::RightBottom));
}

// The light yellow covers the cell's own colour entirely, unless the dot is flagged
// as wrong.
PixelRect BoardView::PaintDot(const Square& square, WorldPoint centre, bool flagged) {
  image_.SetFontColor(palette_->dotText);
  image_.SetBrushColor(flagged ? palette_->flagged : palette_->dot);
  PaintSquare(square);
  return image_.TextAt(0, 0, centre.x, centre.y, "・");
}

// A frame a sixth of the cell wide inside its outline; the brush stays as it was.
void BoardView::PaintHighlight(const PixelRect& square) {
  Canvas& canvas = image_.GetCanvas();
  const int width = std::max(1, (square.right - square.left) / 6);
  const PixelRect in{square.left + 1, square.top + 1, square.right - 1, square.bottom - 1};
  const Colour brush = canvas.BrushColor();
  canvas.SetBrushColor(palette_->highlight);
  canvas.FillRect({in.left, in.top, in.right, std::min(in.bottom, in.top + width)});
  canvas.FillRect({in.left, std::max(in.top, in.bottom - width), in.right, in.bottom});
  canvas.FillRect({in.left, in.top, std::min(in.right, in.left + width), in.bottom});
  canvas.FillRect({std::max(in.left, in.right - width), in.top, in.right, in.bottom});
  canvas.SetBrushColor(brush);
}

// A bar across the lower sixth of a black cell, in the met clue's colour: a met clue
// is told by its shape too. The brush stays as it was.
void BoardView::PaintMetBar(const Square& square) {
  Canvas& canvas = image_.GetCanvas();
  const PixelRect& r = square.rect;
  const int height = std::max(1, (r.bottom - r.top) / 10);
  const int inset = std::max(1, (r.right - r.left) / 5);
  const int bottom = r.bottom - std::max(1, (r.bottom - r.top) / 12);
  const Colour brush = canvas.BrushColor();
  canvas.SetBrushColor(palette_->clue[0]);
  canvas.FillRect({r.left + inset, std::max(r.top + 1, bottom - height), r.right - inset, bottom});
  canvas.SetBrushColor(brush);
}

// A frame a quarter of the cell wide, at least two pixels, inside the outline over
// whatever the cell shows; the brush stays as it was.
void BoardView::PaintCursor(const PixelRect& square) {
  Canvas& canvas = image_.GetCanvas();
  const int width = std::max(2, (square.right - square.left) / 4);
  const PixelRect in{square.left + 1, square.top + 1, square.right - 1, square.bottom - 1};
  const Colour brush = canvas.BrushColor();
  canvas.SetBrushColor(palette_->cursor);
  canvas.FillRect({in.left, in.top, in.right, std::min(in.bottom, in.top + width)});
  canvas.FillRect({in.left, std::max(in.top, in.bottom - width), in.right, in.bottom});
  canvas.FillRect({in.left, in.top, std::min(in.right, in.left + width), in.bottom});
  canvas.FillRect({std::max(in.left, in.right - width), in.top, in.right, in.bottom});
  canvas.SetBrushColor(brush);
}

std::array<PixelRect, 2> BoardView::MoveCursor(std::optional<CellPosition> cell) {
  const std::optional<CellPosition> before = cursor_;
  cursor_ = cell;
  std::array<PixelRect, 2> changed{};
  if (before == cell) return changed;
  // A cursor left on a larger board that was replaced has nothing to draw again.
  if (before && before->row <= board_.rows() && before->col <= board_.cols()) {
    changed[0] = DrawCell(before->row, before->col);
  }
  if (cell) changed[1] = DrawCell(cell->row, cell->col);
  return changed;
}

void BoardView::SetFlagged(std::optional<CellPosition> cell) { flagged_ = cell; }

bool BoardView::IsFlagged(int row, int col) const {
  return flagged_ && flagged_->row == row && flagged_->col == col;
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
  const int rows = board_.rows(), cols = board_.cols();
  if (rows == 0 || cols == 0) {
    DrawGrid();
    return;
  }
  // The grid shows through only where a cell draws nothing: there it is the cell's
  // square in aqua framed in black. Everywhere else the cells paint over the whole
  // board, frame and lines included, so only the background around it is cleared.
  image_.SetPenWidth(1);
  image_.SetPenColor(palette_->line);
  image_.SetBrushColor(palette_->settled);
  Canvas& canvas = image_.GetCanvas();
  const CellMapping mapping = Mapping();
  canvas.FillAround(canvas.ClipRect(), mapping.BoardRect(), palette_->background);
  for (std::int16_t r = 1; r <= rows; ++r) {
    for (std::int16_t c = 1; c <= cols; ++c) {
      if (!Drawable(board_.At(r, c))) canvas.Rectangle(mapping.Square(r, c));
    }
  }
  // Every cell's corners come from the lines' pixel columns and rows, mapped once.
  columnX_.resize(static_cast<std::size_t>(cols) + 1);
  rowY_.resize(static_cast<std::size_t>(rows) + 1);
  for (int j = 0; j <= cols; ++j) columnX_[j] = mapping.LineX(j);
  for (int i = 0; i <= rows; ++i) rowY_[i] = mapping.LineY(i);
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
  // The zoom counts the window's pixels; the surface may hold more device pixels.
  image_.SetScale(zoom * image_.PixelRatio());
  image_.SetFontSize(image_.scale);
  const PixelPoint p = image_.WorldToScreen(centreX, centreY);
  std::int32_t dx = image_.Width() / 2, dy = image_.Height() / 2;
  AddChecked(dx, -std::int64_t{p.x});
  AddChecked(dy, -std::int64_t{p.y});
  image_.ShiftOrigin(dx, dy);
}

int BoardView::FitBoard() {
  const int ratio = image_.PixelRatio();
  const int zoom =
      FitZoom(image_.Width() / ratio, image_.Height() / ratio, board_.rows(), board_.cols());
  ApplyZoom(zoom, 0, 0);
  return zoom;
}

}  // namespace tmb
