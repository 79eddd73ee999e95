#include "view/BoardView.h"

#include <algorithm>
#include <string>

#include "platform/Checked.h"

namespace tmb {

void BoardView::SetUp() {
  image_.Clear(clMaroon);
  image_.scale = 20;
  image_.ScaleMatrix(1, -1);
  image_.SetFontColor(clOlive);
  image_.SetFontStyle(fsBold);
}

void BoardView::DrawGrid() {
  const int rows = board_.rows, cols = board_.cols;
  image_.Clear(clMaroon);
  image_.SetPenWidth(1);
  image_.SetPenColor(clBlack);
  image_.SetBrushColor(clAqua);
  image_.Box(-cols, cols, -rows, rows);
  for (int i = 1; i < rows; ++i) image_.Line(-cols, 2 * i - rows, cols, 2 * i - rows);
  for (int j = 1; j < cols; ++j) image_.Line(2 * j - cols, -rows, 2 * j - cols, rows);
}

void BoardView::DrawCell(std::int16_t row, std::int16_t col) {
  const Cell& cell = board_.At(row, col);
  const double rows = board_.rows, cols = board_.cols;
  const double left = 2.0 * col - 2 - cols, right = 2.0 * col - cols;
  const double top = 2.0 * row - 2 - rows, bottom = 2.0 * row - rows;
  const double centreX = 2.0 * col - 1 - cols, centreY = 2.0 * row - 1 - rows;

  if (cell.kind == kBlack) {
    image_.SetBrushColor(clBlack);
    image_.Box(left, right, top, bottom);
    image_.SetFontColor(ClueColours[CheckRange<std::size_t>(cell.remaining, 0, 5)]);
    if (cell.clue <= 4) {
      image_.TextAt(0, 0, centreX, centreY, std::string(1, static_cast<char>('0' + cell.clue)));
    }
    return;
  }
  if (cell.kind != kWhite) return;

  image_.SetBrushColor(cell.settled ? clAqua : clWhite);
  if (cell.flagged) image_.SetBrushColor(clRed);
  image_.SetPenColor(clBlack);
  image_.Box(left, right, top, bottom);

  switch (cell.mark) {
    case FuchiLT:
    case FuchiRB:
    case FuchiLB:
    case FuchiRT: {
      image_.SetBrushColor(clBlue);
      // The diagonal splits the cell; the fill point lies a quarter of the cell in
      // from the side of the half the mark names.
      if (cell.mark == FuchiLT || cell.mark == FuchiRB) {
        image_.Line(left, bottom, right, top);
      } else {
        image_.Line(left, top, right, bottom);
      }
      const bool leftHalf = cell.mark == FuchiLT || cell.mark == FuchiLB;
      image_.FillAt(leftHalf ? left + 0.5 : right - 0.5, centreY);
      break;
    }
    case Dot:
      image_.SetFontColor(clBlack);
      image_.SetBrushColor(kDotColour);
      image_.Box(left, right, top, bottom);
      image_.TextAt(0, 0, centreX, centreY, "・");
      break;
    default:
      break;
  }
}

void BoardView::RedrawBoard() {
  DrawGrid();
  for (std::int16_t r = 1; r <= board_.rows; ++r) {
    for (std::int16_t c = 1; c <= board_.cols; ++c) DrawCell(r, c);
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
