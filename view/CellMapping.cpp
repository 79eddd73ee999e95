/*
 * Turns a pixel into the cell under it, and a cell into the pixels of its centre and of points
 * just beside it, all through the surface's own conversion between pixels and world units.
 */
#include "view/CellMapping.h"

#include "platform/Rounding.h"

namespace tmb {

std::optional<CellPosition> CellMapping::CellAt(std::int32_t x, std::int32_t y) const {
  const WorldPoint w = image_.ScreenToWorld(x, y);
  // Row r covers the values from r − 0.5 to r + 0.5: with 10 rows, y = −10 gives 0.5, which rounds
  // to 0 and is refused below.
  const std::int32_t row = RoundHalfEven((rows_ + w.y + 1) / 2);
  const std::int32_t col = RoundHalfEven((cols_ + w.x + 1) / 2);
  if (row < 1 || row > rows_ || col < 1 || col > cols_) return std::nullopt;
  return CellPosition{static_cast<std::int16_t>(row), static_cast<std::int16_t>(col)};
}

PixelPoint CellMapping::Centre(int row, int col) const { return Pixel(WorldCentre(row, col)); }

PixelPoint CellMapping::PickerAnchor(int row, int col) const {
  return image_.WorldToScreen(2.0 * col + 1 - cols_, 2.0 * row - rows_);
}

PixelPoint CellMapping::NextCellPoint(int row, int col) const {
  return image_.WorldToScreen(2.0 * col + 1 - cols_, 2.0 * row - 1 - rows_);
}

}  // namespace tmb
