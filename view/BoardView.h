#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/Board.h"
#include "drawing/Colour.h"
#include "drawing/DrawingSurface.h"
#include "view/CellMapping.h"
#include "view/Palette.h"

namespace tmb {

// Colour of a black cell's clue digit by its remaining count, in the default palette.
inline constexpr std::array<Colour, 6> ClueColours = kDefaultPalette.clue;

// The frame drawn inside a highlighted cell, in the default palette: a colour no clue
// is drawn in.
inline constexpr Colour kHighlightColour = kDefaultPalette.highlight;

// The light yellow of a cell holding a dot, in the default palette.
inline constexpr Colour kDotColour = kDefaultPalette.dot;
// The frame of the keyboard's cell cursor in the default palette: an azure that no
// clue, mark, flag or frame uses.
inline constexpr Colour kCursorColour = kDefaultPalette.cursor;

// Zoom limits, in pixels per world unit.
inline constexpr int kMinZoom = 3;
inline constexpr int kMaxZoom = 40;

// Draws the board on a drawing surface, every cell where CellMapping puts it, y
// growing downward once SetUp has flipped the matrix. Only reads the board, whose
// rules keep every cell's settled flag current; what only the window knows (the
// flagged cell, the highlights) it is told.
class BoardView {
 public:
  BoardView(DrawingSurface& image, const Board& board) : image_(image), board_(board) {}

  // The set-up made once after the surface is created: maroon background, 20
  // pixels a unit (the font keeps its size), y flipped, olive bold text.
  void SetUp();

  // Clears the surface and draws the empty board: aqua inside a black frame, with
  // the grid lines. Leaves the pen black and 1 pixel wide and the brush aqua.
  void DrawGrid();
  // Draws one cell from its record; border cells draw as nothing. Returns the pixels
  // of the surface it may have changed (empty when none), for showing just those.
  // Raises RangeError for a position outside the cell array or a black cell's
  // remaining above 5.
  PixelRect DrawCell(std::int16_t row, std::int16_t col);
  // The grid, then every cell row by row: the same picture, drawn without painting
  // the grid where the cells cover it.
  void RedrawBoard();

  // The pixels of the cell's square, outline included, where the current mapping puts
  // them; not cut to the surface. A cell's text stays inside while the font size is
  // the zoom.
  PixelRect CellRect(std::int16_t row, std::int16_t col) const;

  // The zoom that fits a rows × cols board into a width × height surface with
  // half a cell to spare on each side, within kMinZoom..kMaxZoom.
  static int FitZoom(int width, int height, int rows, int cols);
  // Sets the zoom as a change of the zoom bar does: the scale (the zoom times the
  // surface's pixel ratio) and the font size follow it, and the world point (centreX, centreY)
  // returns to the centre pixel.
  void ApplyZoom(int zoom, double centreX, double centreY);
  // Zooms to FitZoom for the surface's size and centres the board; returns the zoom.
  int FitBoard();

  // The colours everything is drawn in; the default palette until set. Takes effect
  // at the next drawing.
  void SetPalette(const Palette& palette) { palette_ = &palette; }
  const Palette& palette() const { return *palette_; }

  // Cells drawn with a frame of the palette's highlight colour inside their outline, to point the
  // user at them (a hint, the differences of two solutions). The view keeps them until
  // they are set again; they take effect at the next drawing.
  void SetHighlights(const std::vector<std::pair<int, int>>& cells);
  bool Highlighted(int row, int col) const;
  bool HasHighlights() const { return !highlights_.empty(); }
  const std::vector<std::pair<int, int>>& Highlights() const { return highlights_; }

  // The cell drawn in the palette's flag colour (red) whatever it holds, a dot
  // included, to show the user a wrong mark; none when empty. Takes effect at the next
  // drawing.
  void SetFlagged(std::optional<CellPosition> cell);
  std::optional<CellPosition> Flagged() const { return flagged_; }

  // The keyboard's cell cursor, drawn as a frame of kCursorColour inside the cell's
  // outline; none: hidden. MoveCursor draws the cell it leaves and the cell it comes
  // to, nothing else, and returns the pixels of each (empty when none).
  std::array<PixelRect, 2> MoveCursor(std::optional<CellPosition> cell);
  std::optional<CellPosition> Cursor() const { return cursor_; }

 private:
  // A cell's square while it is painted: its corners (left, top) and (right, bottom)
  // at the pixels a and b, the pixels between, and whether any of them is on the
  // surface.
  struct Square {
    PixelPoint a, b;
    PixelRect rect;
    bool seen;
  };

  CellMapping Mapping() const;
  bool IsFlagged(int row, int col) const;
  // DrawCell of a cell whose corners (left, top) and (right, bottom) lie at the
  // pixels a and b.
  PixelRect PaintCell(const Cell& cell, int row, int col, PixelPoint a, PixelPoint b);
  // The steps of PaintCell; those that write text return the text's pixels (none
  // when they wrote none).
  void PaintSquare(const Square& square);
  std::optional<PixelRect> PaintBlack(const Cell& cell, const Square& square, WorldPoint centre);
  void PaintTriangle(Mark mark, const Square& square);
  PixelRect PaintDot(const Square& square, WorldPoint centre, bool flagged);
  void PaintMetBar(const Square& square);
  void PaintHighlight(const PixelRect& square);
  void PaintCursor(const PixelRect& square);

  DrawingSurface& image_;
  const Board& board_;
  // Pixel columns and rows of the lines between cells, kept between redraws so that
  // a redraw allocates nothing.
  std::vector<std::int32_t> columnX_, rowY_;
  // Highlighted cells as (row, col), sorted.
  std::vector<std::pair<int, int>> highlights_;
  std::optional<CellPosition> flagged_;
  const Palette* palette_ = &kDefaultPalette;
  std::optional<CellPosition> cursor_;
};

}  // namespace tmb
