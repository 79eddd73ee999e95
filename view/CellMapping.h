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
  // The centre pixel of a cell.
  PixelPoint Centre(int row, int col) const;
  // Where a picker opened on the cell is centred: half a cell right of the cell's
  // right edge, level with its bottom edge.
  PixelPoint PickerAnchor(int row, int col) const;
  // Half a cell right of the cell's right edge, level with its middle: where the
  // pointer goes after a clue was chosen, so the next cell is one click away.
  PixelPoint NextCellPoint(int row, int col) const;

 private:
  const DrawingSurface& image_;
  int rows_;
  int cols_;
};

}  // namespace tmb
