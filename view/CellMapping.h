#pragma once

#include <cstdint>
#include <optional>

#include "drawing/DrawingSurface.h"

namespace tmb {

struct CellPosition {
  std::int16_t row = 0;
  std::int16_t col = 0;
  bool operator==(const CellPosition&) const = default;
};

// The one mapping between the board's cells and the surface's pixels, both ways. The
// board lies centred on the world origin, every cell 2 units square: cell (r, c)
// spans x from 2c − 2 − cols to 2c − cols and y from 2r − 2 − rows to 2r − rows.
class CellMapping {
 public:
  CellMapping(const DrawingSurface& image, int rows, int cols)
      : image_(image), rows_(rows), cols_(cols) {}

  // The cell under the pixel, halves to even; none on the frame or off the board.
  std::optional<CellPosition> CellAt(std::int32_t x, std::int32_t y) const;

  // The world points of the cell's upper-left corner, its lower-right corner and its
  // centre.
  WorldPoint WorldTopLeft(int row, int col) const {
    return {2.0 * col - 2 - cols_, 2.0 * row - 2 - rows_};
  }
  WorldPoint WorldBottomRight(int row, int col) const {
    return {2.0 * col - cols_, 2.0 * row - rows_};
  }
  WorldPoint WorldCentre(int row, int col) const {
    return {2.0 * col - 1 - cols_, 2.0 * row - 1 - rows_};
  }
  // The pixels of the cell's corners.
  PixelPoint TopLeft(int row, int col) const { return Pixel(WorldTopLeft(row, col)); }
  PixelPoint BottomRight(int row, int col) const { return Pixel(WorldBottomRight(row, col)); }
  // The pixels of the cell's square, outline included; not cut to the surface.
  PixelRect Square(int row, int col) const {
    return Spanning(TopLeft(row, col), BottomRight(row, col));
  }
  // The pixel column of the line between columns j and j + 1 (0: the board's left
  // edge), and the pixel row of the line between rows i and i + 1. The surface only
  // scales its axes, so these are the corners' coordinates too.
  std::int32_t LineX(int j) const { return image_.WorldToScreen(2 * j - cols_, 0).x; }
  std::int32_t LineY(int i) const { return image_.WorldToScreen(0, 2 * i - rows_).y; }
  // The board's frame as pixels, right and bottom exclusive.
  PixelRect BoardRect() const {
    return Spanning(image_.WorldToScreen(-cols_, -rows_), image_.WorldToScreen(cols_, rows_));
  }

  // The centre pixel of a cell.
  PixelPoint Centre(int row, int col) const;
  // Where a picker opened on the cell is centred: half a cell right of the cell's
  // right edge, level with its bottom edge.
  PixelPoint PickerAnchor(int row, int col) const;
  // Half a cell right of the cell's right edge, level with its middle: where the
  // pointer goes after a clue was chosen, so the next cell is one click away.
  PixelPoint NextCellPoint(int row, int col) const;

 private:
  PixelPoint Pixel(WorldPoint p) const { return image_.WorldToScreen(p.x, p.y); }

  const DrawingSurface& image_;
  int rows_;
  int cols_;
};

}  // namespace tmb
