#pragma once

#include <array>
#include <cstdint>

#include "board/Cell.h"

namespace tmb {

// Where every part of a board lies, in the board's own units: the board centred on the
// origin, every cell 2 units square, y growing downward. Cell (r, c) spans x from
// 2c − 2 − cols to 2c − cols and y from 2r − 2 − rows to 2r − rows; its clue is
// centred on the cell's centre; a triangle covers the half of the square on the side
// of the corner its mark names. The screen maps these units to pixels
// (view/CellMapping), paper maps them to points: both draw from this one description.
// Pure arithmetic, without Qt, so any drawing can share it.
struct BoardLayout {
  int rows = 0;
  int cols = 0;

  struct Point {
    double x = 0, y = 0;
  };
  struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
  };

  static constexpr double kCellSide = 2;

  // The board's outer edge.
  Box Frame() const { return {LineX(0), LineY(0), LineX(cols), LineY(rows)}; }
  // The vertical line left of column j + 1 (j = 0 is the left edge, cols the right),
  // and the horizontal line above row i + 1.
  double LineX(int j) const { return kCellSide * j - cols; }
  double LineY(int i) const { return kCellSide * i - rows; }

  Box CellBox(int row, int col) const {
    return {LineX(col - 1), LineY(row - 1), LineX(col), LineY(row)};
  }
  // Where a clue's number or a dot is centred.
  Point CellCentre(int row, int col) const {
    return {LineX(col) - kCellSide / 2, LineY(row) - kCellSide / 2};
  }

  // The three corners of the triangle a mark puts in the cell: the corner it names
  // first, then the two ends of its long side. Nothing for a mark that is no triangle.
  std::array<Point, 3> Triangle(int row, int col, Mark mark) const {
    const Box b = CellBox(row, col);
    const Point lt{b.left, b.top}, rt{b.right, b.top}, lb{b.left, b.bottom}, rb{b.right, b.bottom};
    switch (mark) {
      case Mark::FuchiLT:
        return {lt, rt, lb};
      case Mark::FuchiRT:
        return {rt, lt, rb};
      case Mark::FuchiLB:
        return {lb, lt, rb};
      case Mark::FuchiRB:
        return {rb, rt, lb};
      default:
        return {};
    }
  }
};

}  // namespace tmb
