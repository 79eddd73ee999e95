// Board rendering: where the board lies on the surface and how each cell looks,
// checked on the picture's pixels.
#include <gtest/gtest.h>

#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "drawing_support.h"
#include "view/BoardView.h"

namespace tmb {
namespace {

using enum Mark;

using test::ColoursIn;
using test::XsOf;
using test::YsOf;
using Counts = std::map<Colour, int>;

void Black(Cell& cell, std::uint8_t clue, std::uint8_t remaining) {
  cell.kind = kBlack;
  cell.mark = Wall;
  cell.clue = clue;
  cell.remaining = remaining;
}

// An 800 x 600 surface set up as at start-up: origin (400, 300), 20 pixels a unit.
class ViewTest : public ::testing::Test {
 protected:
  ViewTest() : image(800, 600), view(image, board) { view.SetUp(); }

  void Load(std::initializer_list<const char*> rows) {
    board.LoadPuzzle(test::PuzzleFromRows(rows));
  }
  Cell& At(int r, int c) { return board.At(r, c); }
  void LoadSample() {
    Session session;
    session.LoadSamplePuzzle();
    board.LoadPuzzle(session.board().ToPuzzle());
  }
  const Canvas& Pixels() const { return image.GetCanvas(); }

  // The pixels strictly inside cell (r, c)'s outline.
  PixelRect Inside(int r, int c) const {
    const int rows = board.rows(), cols = board.cols();
    const PixelPoint tl = image.WorldToScreen(2 * c - 2 - cols, 2 * r - 2 - rows);
    const PixelPoint br = image.WorldToScreen(2 * c - cols, 2 * r - rows);
    return {tl.x + 1, tl.y + 1, br.x, br.y};
  }
  // Colours of the cell's outline, all four sides.
  Counts OutlineOf(int r, int c) const {
    const PixelRect in = Inside(r, c);
    Counts counts = ColoursIn(Pixels(), {in.left - 1, in.top - 1, in.right + 1, in.top});
    for (const auto& [colour, n] :
         ColoursIn(Pixels(), {in.left - 1, in.bottom, in.right + 1, in.bottom + 1}))
      counts[colour] += n;
    for (const auto& [colour, n] : ColoursIn(Pixels(), {in.left - 1, in.top, in.left, in.bottom}))
      counts[colour] += n;
    for (const auto& [colour, n] : ColoursIn(Pixels(), {in.right, in.top, in.right + 1, in.bottom}))
      counts[colour] += n;
    return counts;
  }

  Board board;
  BoardSurface image;
  BoardView view;
};

TEST_F(ViewTest, SetUpFlipsYAndPreparesTheFont) {
  EXPECT_EQ(ColoursIn(Pixels(), Pixels().ClipRect()), (Counts{{clMaroon, 800 * 600}}));
  EXPECT_EQ(image.scale, 20);
  EXPECT_EQ(image.GetMatrix(), (DrawingSurface::AffineMatrix{{{1, 0, 0}, {0, -1, 0}}}));
  EXPECT_EQ(image.GetOrigin(), (PixelPoint{400, 300}));
  EXPECT_EQ(Pixels().FontColor(), clOlive);
  EXPECT_EQ(Pixels().FontStyle(), fsBold);
  EXPECT_EQ(Pixels().FontSize(), 12);  // the font follows only zoom changes
  EXPECT_EQ(image.WorldToScreen(0, 1), (PixelPoint{400, 320}));
}

TEST_F(ViewTest, GridHasFrameAndLinesBetweenCells) {
  struct Case {
    std::initializer_list<const char*> rows;
    int probeY, probeX;  // a row and a column of pixels that cross no line
    std::vector<int> blackXs, blackYs;
  };
  const Case cases[] = {
      // 10 x 10: frame at ±10, lines at −8, −6, …, 8 (nine each way).
      {{"..........", "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", ".........."},
       310,
       410,
       {200, 240, 280, 320, 360, 400, 440, 480, 520, 560, 600},
       {100, 140, 180, 220, 260, 300, 340, 380, 420, 460, 500}},
      // One row: no horizontal lines.
      {{"..."}, 300, 350, {340, 380, 420, 460}, {280, 320}},
  };
  for (const Case& c : cases) {
    Load(c.rows);
    view.DrawGrid();
    EXPECT_EQ(XsOf(Pixels(), c.probeY, clBlack), c.blackXs);
    EXPECT_EQ(YsOf(Pixels(), c.probeX, clBlack), c.blackYs);
    const int left = c.blackXs.front(), right = c.blackXs.back();
    EXPECT_EQ(ColoursIn(Pixels(), {0, c.probeY, 800, c.probeY + 1}),
              (Counts{{clBlack, static_cast<int>(c.blackXs.size())},
                      {clAqua, right - left + 1 - static_cast<int>(c.blackXs.size())},
                      {clMaroon, 800 - (right - left + 1)}}));
    EXPECT_EQ(Pixels().PenColor(), clBlack);
    EXPECT_EQ(Pixels().PenWidth(), 1);
    EXPECT_EQ(Pixels().BrushColor(), clAqua);
  }
}

TEST_F(ViewTest, CornerCellsOfTheSampleSitAtTheBoardsCorners) {
  LoadSample();
  view.ApplyZoom(16, 0, 0);
  view.RedrawBoard();
  // Cell (1, 1) spans −17..−15 both ways: pixels 128..160; cell (17, 17) 640..672
  // across and 540..572 down.
  EXPECT_EQ(Inside(1, 1), (PixelRect{129, 29, 160, 60}));
  EXPECT_EQ(Inside(17, 17), (PixelRect{641, 541, 672, 572}));
  EXPECT_EQ(ColoursIn(Pixels(), Inside(1, 1)), (Counts{{clWhite, 31 * 31}}));
  EXPECT_EQ(OutlineOf(17, 17), (Counts{{clBlack, 4 * 33 - 4}}));
  // The maroon starts right outside the frame.
  EXPECT_EQ(Pixels().Pixel(127, 100), clMaroon);
  EXPECT_EQ(Pixels().Pixel(673, 100), clMaroon);
  EXPECT_EQ(Pixels().Pixel(300, 27), clMaroon);
  EXPECT_EQ(Pixels().Pixel(300, 573), clMaroon);
}

TEST_F(ViewTest, CellColoursFollowTheRecord) {
  struct Case {
    const char* name;
    std::function<void(Cell&)> set;
    bool flagged;       // the view is told to flag the cell
    Colour background;  // the colour that fills the cell
    Colour ink;         // the text's colour, or the background when there is none
  };
  const Case cases[] = {
      {"white", [](Cell&) {}, false, clWhite, clWhite},
      {"settled", [](Cell& c) { c.settled = 1; }, false, clAqua, clAqua},
      {"flagged", [](Cell&) {}, true, clRed, clRed},
      {"settled and flagged", [](Cell& c) { c.settled = 1; }, true, clRed, clRed},
      {"dot", [](Cell& c) { c.mark = Dot; }, false, kDotColour, clBlack},
      {"flagged dot", [](Cell& c) { c.mark = Dot; }, true, clRed, clBlack},
      {"clue 2 met", [](Cell& c) { Black(c, 2, 0); }, false, clBlack, clWhite},
      {"clue 2 short", [](Cell& c) { Black(c, 2, 1); }, false, clBlack, clLime},
      {"clue 3, two left", [](Cell& c) { Black(c, 3, 2); }, false, clBlack, clFuchsia},
      {"clue 4, three left", [](Cell& c) { Black(c, 4, 3); }, false, clBlack, clAqua},
      {"clue 4, four left", [](Cell& c) { Black(c, 4, 4); }, false, clBlack, clYellow},
      {"no number", [](Cell& c) { Black(c, 5, 5); }, false, clBlack, clBlack},
      {"flagged elsewhere", [](Cell&) {}, false, clWhite, clWhite},
  };
  Load({"...", "...", "..."});
  for (const Case& c : cases) {
    view.DrawGrid();
    Cell& cell = At(2, 2);
    cell = Cell{};
    cell.kind = kWhite;
    cell.mark = Empty;
    c.set(cell);
    view.SetFlagged(c.flagged ? std::optional(CellPosition{2, 2}) : CellPosition{2, 3});
    view.DrawCell(2, 2);
    const Counts inside = ColoursIn(Pixels(), Inside(2, 2));
    if (c.ink == c.background) {
      EXPECT_EQ(inside, (Counts{{c.background, 39 * 39}})) << c.name;
    } else {
      EXPECT_EQ(inside.size(), 2u) << c.name;
      EXPECT_GT(inside.count(c.background) ? inside.at(c.background) : 0, 39 * 39 / 2) << c.name;
      EXPECT_GE(inside.count(c.ink) ? inside.at(c.ink) : 0, 4) << c.name;
    }
    EXPECT_EQ(OutlineOf(2, 2), (Counts{{clBlack, 160}})) << c.name;
    // Drawing one cell leaves its neighbours alone.
    EXPECT_EQ(ColoursIn(Pixels(), Inside(2, 3)), (Counts{{clAqua, 39 * 39}})) << c.name;
  }
}

TEST_F(ViewTest, TheDotIsCentredOnItsCell) {
  Load({"...", "...", "..."});
  view.ApplyZoom(40, 0, 0);  // cell (2, 2) spans 360..440 both ways
  At(2, 2).mark = Dot;
  view.RedrawBoard();
  PixelRect ink{440, 340, 360, 260};
  for (int y = 261; y < 340; ++y) {
    for (int x = 361; x < 440; ++x) {
      if (Pixels().Pixel(x, y) != clBlack) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  ASSERT_LT(ink.left, ink.right);
  EXPECT_LE(std::abs(ink.left + ink.right - 800), 6);
  EXPECT_LE(std::abs(ink.top + ink.bottom - 600), 6);
  EXPECT_LT(ink.right - ink.left, 20);  // a dot, not a box
}

TEST_F(ViewTest, TriangleFillsItsHalfUpToTheDiagonal) {
  struct Case {
    Mark mark;
    bool settled;
    PixelPoint blue, other;  // a point in each half
    bool rising;             // diagonal from lower-left to upper-right
  };
  // Cell (2, 2) of a 3 x 3 board: x 380..420, y 280..320.
  const Case cases[] = {
      {FuchiLT, false, {385, 285}, {415, 315}, true},
      {FuchiRB, false, {415, 315}, {385, 285}, true},
      {FuchiLB, false, {385, 315}, {415, 285}, false},
      {FuchiRT, true, {415, 285}, {385, 315}, false},
  };
  Load({"...", "...", "..."});
  for (const Case& c : cases) {
    view.DrawGrid();
    At(2, 2).mark = c.mark;
    At(2, 2).settled = c.settled;
    view.DrawCell(2, 2);
    const Colour background = c.settled ? clAqua : clWhite;
    EXPECT_EQ(Pixels().Pixel(c.blue.x, c.blue.y), clBlue) << int{MarkCode(c.mark)};
    EXPECT_EQ(Pixels().Pixel(c.other.x, c.other.y), background) << int{MarkCode(c.mark)};
    EXPECT_EQ(ColoursIn(Pixels(), Inside(2, 2)),
              (Counts{{clBlue, 741}, {background, 741}, {clBlack, 39}}))
        << int{MarkCode(c.mark)};
    for (int k = 1; k < 40; ++k) {
      const int y = c.rising ? 320 - k : 280 + k;
      EXPECT_EQ(Pixels().Pixel(380 + k, y), clBlack) << int{MarkCode(c.mark)} << " at " << k;
    }
  }
}

TEST_F(ViewTest, RedrawingACellReplacesWhatWasThere) {
  Load({"...", "...", "..."});
  view.RedrawBoard();
  At(2, 2).mark = FuchiLT;
  view.DrawCell(2, 2);
  At(2, 2).mark = Empty;
  view.DrawCell(2, 2);
  EXPECT_EQ(ColoursIn(Pixels(), Inside(2, 2)), (Counts{{clWhite, 39 * 39}}));
}

TEST_F(ViewTest, BorderAndUnknownKindsDrawNothing) {
  Load({"...", "...", "..."});
  view.DrawGrid();
  const QImage before = image.Picture().copy();
  for (const auto& [r, c] :
       std::initializer_list<std::pair<int, int>>{{0, 0}, {0, 2}, {4, 4}, {2, 4}}) {
    view.DrawCell(r, c);
  }
  At(2, 2).kind = 7;
  view.DrawCell(2, 2);
  EXPECT_EQ(image.Picture(), before);
}

TEST_F(ViewTest, OutOfRangeValuesAreRangeErrors) {
  Load({"1"});
  At(1, 1).remaining = 6;
  EXPECT_THROW(view.DrawCell(1, 1), RangeError);
  EXPECT_THROW(view.DrawCell(-3, 1), RangeError);
  EXPECT_THROW(view.DrawCell(1, 254), RangeError);
}

TEST_F(ViewTest, PartsOffTheSurfaceShowTheirVisiblePartFilled) {
  Load({"..........", "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", ".........."});
  // The board's centre 65 pixels left of the picture: column 7 spans x −25..15 with
  // its centre off the picture, column 8 spans 15..55; the board ends at x 135.
  image.SetOrigin(-65, 300);
  view.DrawGrid();
  EXPECT_EQ(XsOf(Pixels(), 310, clBlack), (std::vector<int>{15, 55, 95, 135}));
  EXPECT_EQ(ColoursIn(Pixels(), {0, 310, 800, 311}),
            (Counts{{clBlack, 4}, {clAqua, 132}, {clMaroon, 800 - 136}}));
  view.DrawCell(5, 7);
  view.DrawCell(5, 8);
  EXPECT_EQ(ColoursIn(Pixels(), {0, 261, 15, 300}), (Counts{{clWhite, 15 * 39}}));
  EXPECT_EQ(ColoursIn(Pixels(), Inside(5, 8)), (Counts{{clWhite, 39 * 39}}));

  // Column 7 now spans −15..25: a left triangle's own fill point (x −5) would be off
  // the picture, yet its visible part is blue. Counted from the cell's left edge,
  // the visible columns are 15..39 of 40 and rows 1..39: the top-left half holds
  // 24 + 23 + … + 1 of them, the diagonal 25 and the bottom-right half the rest.
  image.SetOrigin(-55, 300);
  view.DrawGrid();
  At(5, 7).mark = FuchiLT;
  At(6, 7).mark = FuchiRB;
  view.DrawCell(5, 7);
  view.DrawCell(6, 7);
  EXPECT_EQ(ColoursIn(Pixels(), {0, 261, 25, 300}),
            (Counts{{clBlue, 300}, {clBlack, 25}, {clWhite, 25 * 39 - 325}}));
  EXPECT_EQ(ColoursIn(Pixels(), {0, 301, 25, 340}),
            (Counts{{clBlue, 25 * 39 - 325}, {clBlack, 25}, {clWhite, 300}}));
}

TEST_F(ViewTest, DrawCellReportsThePixelsItChanged) {
  Load({"...", "...", "1.."});
  view.RedrawBoard();
  // Cell (2, 2) spans 380..420 both ways.
  EXPECT_EQ(view.CellRect(2, 2), (PixelRect{380, 280, 421, 321}));
  At(2, 2).mark = Dot;
  EXPECT_EQ(view.DrawCell(2, 2), (PixelRect{380, 280, 421, 321}));
  EXPECT_EQ(view.DrawCell(0, 2), PixelRect{});  // the border draws nothing
  // Partly and wholly off the picture.
  image.SetOrigin(-30, 300);
  EXPECT_EQ(view.CellRect(2, 1), (PixelRect{-90, 280, -49, 321}));
  EXPECT_EQ(view.DrawCell(2, 1), PixelRect{});
  EXPECT_EQ(view.DrawCell(2, 3), (PixelRect{0, 280, 31, 321}));
  // A text bigger than its cell reaches beyond the square, and so does the report.
  image.SetOrigin(400, 300);
  image.SetFontSize(40);
  const PixelRect square = view.CellRect(3, 1);
  const PixelRect text = view.DrawCell(3, 1);
  EXPECT_LT(text.top, square.top);
  EXPECT_GT(text.bottom, square.bottom);
  EXPECT_EQ(ToQRect(text),
            QRect(text.left, text.top, text.right - text.left, text.bottom - text.top));
}

// ---------------------------------------------------------------- against flood fills

// The board as it used to be drawn, with flood fills: each cell's Box filled from
// its centre, each triangle's half from a point a quarter of the cell in from its
// side. The direct drawing must give the same pixels wherever those fills reach.
void FloodFilledGrid(DrawingSurface& image, const Board& board) {
  const int rows = board.rows(), cols = board.cols();
  image.Clear(clMaroon);
  image.SetPenWidth(1);
  image.SetPenColor(clBlack);
  image.SetBrushColor(clAqua);
  image.Box(-cols, cols, -rows, rows);
  for (int i = 1; i < rows; ++i) image.Line(-cols, 2 * i - rows, cols, 2 * i - rows);
  for (int j = 1; j < cols; ++j) image.Line(2 * j - cols, -rows, 2 * j - cols, rows);
}

void FloodFilledCell(DrawingSurface& image, const Board& board, int row, int col, bool flagged) {
  const Cell& cell = board.At(row, col);
  const double rows = board.rows(), cols = board.cols();
  const double left = 2.0 * col - 2 - cols, right = 2.0 * col - cols;
  const double top = 2.0 * row - 2 - rows, bottom = 2.0 * row - rows;
  const double centreX = 2.0 * col - 1 - cols, centreY = 2.0 * row - 1 - rows;
  if (cell.kind == kBlack) {
    image.SetBrushColor(clBlack);
    image.Box(left, right, top, bottom);
    image.SetFontColor(ClueColours.at(cell.remaining));
    if (cell.clue <= 4) {
      image.TextAt(0, 0, centreX, centreY, std::string(1, static_cast<char>('0' + cell.clue)));
    }
    return;
  }
  if (cell.kind != kWhite) return;
  image.SetBrushColor(cell.settled ? clAqua : clWhite);
  if (flagged) image.SetBrushColor(clRed);
  image.SetPenColor(clBlack);
  image.Box(left, right, top, bottom);
  if (cell.mark >= FuchiLT && cell.mark <= FuchiRT) {
    image.SetBrushColor(clBlue);
    if (cell.mark == FuchiLT || cell.mark == FuchiRB) {
      image.Line(left, bottom, right, top);
    } else {
      image.Line(left, top, right, bottom);
    }
    // At one pixel a unit the cell's one inside pixel is the diagonal's, so the half
    // has no pixel: the fill point lands on black and the fill would run along every
    // line of the grid.
    if (image.scale == 1) return;
    const bool leftHalf = cell.mark == FuchiLT || cell.mark == FuchiLB;
    image.FillAt(leftHalf ? left + 0.5 : right - 0.5, centreY);
  } else if (cell.mark == Dot) {
    image.SetFontColor(clBlack);
    image.SetBrushColor(flagged ? clRed : kDotColour);
    image.Box(left, right, top, bottom);
    image.TextAt(0, 0, centreX, centreY, "・");
  }
}

void FloodFilledBoard(DrawingSurface& image, const Board& board,
                      std::optional<CellPosition> flagged) {
  FloodFilledGrid(image, board);
  for (int r = 1; r <= board.rows(); ++r) {
    for (int c = 1; c <= board.cols(); ++c) {
      FloodFilledCell(image, board, r, c,
                      flagged == CellPosition{std::int16_t(r), std::int16_t(c)});
    }
  }
}

// Where two pictures differ: the number of pixels and the first of them.
std::string Differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::equal(rowA, rowA + a.width(), rowB)) continue;
    for (int x = 0; x < a.width(); ++x) {
      if (rowA[x] == rowB[x]) continue;
      if (count++ == 0) first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

// Whether the pictures agree outside the rectangle.
bool SameOutside(const QImage& a, const QImage& b, const PixelRect& r) {
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (y < r.top || y >= r.bottom) {
      if (!std::equal(rowA, rowA + a.width(), rowB)) return false;
      continue;
    }
    const int left = std::clamp(r.left, 0, a.width()), right = std::clamp(r.right, 0, a.width());
    if (!std::equal(rowA, rowA + left, rowB) ||
        !std::equal(rowA + right, rowA + a.width(), rowB + right))
      return false;
  }
  return true;
}

// A way a cell can look: what its record holds, and whether the view flags it.
struct Look {
  std::function<void(Cell&)> set;
  bool flagged = false;
};

// Every way a cell can look: white, settled, flagged and both, each empty, with each
// triangle and with a dot; black with every digit, every clue colour and no number.
std::vector<Look> CellLooks() {
  std::vector<Look> looks;
  for (const Mark mark : {Empty, FuchiLT, FuchiRB, FuchiLB, FuchiRT, Dot}) {
    for (int state = 0; state < 4; ++state) {
      looks.push_back({[=](Cell& c) {
                         c.kind = kWhite;
                         c.clue = kNoClue;
                         c.mark = mark;
                         c.settled = state & 1;
                       },
                       state >> 1 == 1});
    }
  }
  const std::pair<int, int> clues[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                       {4, 5}, {5, 5}, {2, 0}, {1, 5}};
  for (const auto& pair : clues) {
    const auto clue = static_cast<std::uint8_t>(pair.first);
    const auto remaining = static_cast<std::uint8_t>(pair.second);
    looks.push_back({[=](Cell& c) { Black(c, clue, remaining); }});
  }
  return looks;
}

// Two surfaces under the same mapping, one for the board view and one for the
// flood fills, the view set up as at start-up and then moved and zoomed.
struct SurfacePair {
  SurfacePair(const Board& board, int width, int height, int zoom, int points, PixelPoint origin)
      : drawn(width, height), reference(width, height), view(drawn, board) {
    for (BoardSurface* image : {&drawn, &reference}) {
      BoardView(*image, board).SetUp();
      image->SetScale(zoom);
      image->SetFontSize(points);
      image->SetOrigin(origin.x, origin.y);
    }
  }
  BoardSurface drawn, reference;
  BoardView view;
};

// A board of rows x cols cells showing the looks one after another from the first.
// The view flags one cell at a time: the first whose look is flagged is returned.
std::optional<CellPosition> ShowLooks(Board& board, int rows, int cols, std::size_t first) {
  board.LoadPuzzle(Puzzle(rows, cols));
  const auto looks = CellLooks();
  std::optional<CellPosition> flagged;
  for (std::int16_t r = 1; r <= rows; ++r) {
    for (std::int16_t c = 1; c <= cols; ++c) {
      const Look& look =
          looks[(first + static_cast<std::size_t>((r - 1) * cols + c - 1)) % looks.size()];
      look.set(board.At(r, c));
      if (look.flagged && !flagged) flagged = CellPosition{r, c};
    }
  }
  return flagged;
}

TEST(DirectDrawing, MatchesTheFloodFillsForWholeCells) {
  struct Case {
    const char* name;
    // Sets the board up; returns the cell to flag.
    std::function<std::optional<CellPosition>(Board&)> load;
    std::vector<std::pair<int, int>> zooms;  // pixels a unit, font size in points
  };
  std::vector<std::pair<int, int>> everyZoom;
  for (int zoom = 1; zoom <= kMaxZoom; ++zoom) everyZoom.emplace_back(zoom, zoom);
  // The font keeps 12 points until the first zoom change, larger than a cell at 3.
  everyZoom.emplace_back(3, 12);
  everyZoom.emplace_back(20, 12);
  const Case cases[] = {
      {"every look", [](Board& g) { return ShowLooks(g, 5, 7, 0); }, everyZoom},
      {"the sample with marks",
       [](Board& g) {
         Session session;
         session.LoadSamplePuzzle();
         g.LoadPuzzle(session.board().ToPuzzle());
         const auto looks = CellLooks();
         std::optional<CellPosition> flagged;
         for (int k = 0; k < 60; ++k) {
           const auto r = static_cast<std::int16_t>(1 + (k * 7) % 17);
           const auto c = static_cast<std::int16_t>(1 + (k * 11) % 17);
           const Look& look = looks[static_cast<std::size_t>(k) % 24];
           if (g.At(r, c).kind != kWhite) continue;
           look.set(g.At(r, c));
           if (look.flagged && !flagged) flagged = CellPosition{r, c};
         }
         return flagged;
       },
       {{3, 3}, {16, 16}, {40, 40}}},
      {"one row", [](Board& g) { return ShowLooks(g, 1, 9, 5); }, {{3, 3}, {10, 10}}},
      {"one column", [](Board& g) { return ShowLooks(g, 9, 1, 11); }, {{3, 3}, {10, 10}}},
      {"a cell of unknown kind shows the grid",
       [](Board& g) {
         const auto flagged = ShowLooks(g, 3, 4, 2);
         g.At(2, 2).kind = 7;
         g.At(3, 4).kind = 0;
         return flagged;
       },
       {{5, 5}, {20, 12}}},
  };
  for (const Case& c : cases) {
    Board board;
    const std::optional<CellPosition> flagged = c.load(board);
    ASSERT_TRUE(flagged) << c.name;
    for (const auto& [zoom, points] : c.zooms) {
      // The whole board on the picture with some room around it.
      const int width = 2 * board.cols() * zoom + 31, height = 2 * board.rows() * zoom + 31;
      SurfacePair pair(board, width, height, zoom, points, {width / 2, height / 2});
      const std::string where = std::string(c.name) + " at zoom " + std::to_string(zoom) +
                                ", font " + std::to_string(points);

      pair.view.DrawGrid();
      FloodFilledGrid(pair.reference, board);
      EXPECT_EQ(Differences(pair.drawn.Picture(), pair.reference.Picture()), "")
          << where << ": grid";

      // Over a picture that has nothing of the grid left.
      pair.drawn.Clear(clYellow);
      pair.view.SetFlagged(flagged);
      pair.view.RedrawBoard();
      FloodFilledBoard(pair.reference, board, flagged);
      EXPECT_EQ(Differences(pair.drawn.Picture(), pair.reference.Picture()), "")
          << where << ": board";
      EXPECT_EQ(pair.drawn.GetCanvas().PenPos(), pair.reference.GetCanvas().PenPos()) << where;
      EXPECT_EQ(pair.drawn.GetCanvas().BrushColor(), pair.reference.GetCanvas().BrushColor())
          << where;

      // Each cell changed to the next look and drawn alone; what changed lies within
      // what DrawCell reports.
      const auto looks = CellLooks();
      std::size_t k = 0;
      for (std::int16_t r = 1; r <= board.rows(); ++r) {
        for (std::int16_t col = 1; col <= board.cols(); ++col, ++k) {
          Cell& cell = board.At(r, col);
          if (cell.kind != kWhite && cell.kind != kBlack) continue;
          const Look& look = looks[(k * 5 + 1) % looks.size()];
          look.set(cell);
          pair.view.SetFlagged(look.flagged ? std::optional(CellPosition{r, col}) : std::nullopt);
          const QImage before = pair.drawn.Picture().copy();
          const PixelRect reported = pair.view.DrawCell(r, col);
          FloodFilledCell(pair.reference, board, r, col, look.flagged);
          EXPECT_TRUE(SameOutside(before, pair.drawn.Picture(), reported))
              << where << ": cell (" << r << ", " << col << ") changed pixels it did not report";
        }
      }
      EXPECT_EQ(Differences(pair.drawn.Picture(), pair.reference.Picture()), "")
          << where << ": cells drawn one by one";
    }
  }
}

// A cut cell looks as the same cell would on a larger picture that is then cut.
TEST(DirectDrawing, CutCellsShowWhatALargerPictureWould) {
  struct Case {
    const char* name;
    int zoom;
    PixelPoint origin;  // on the 240 x 180 picture
  };
  // The 5 x 7 board spans 7·2·zoom pixels across and 5·2·zoom down.
  const Case cases[] = {
      {"left edge", 16, {10, 90}},
      {"right edge", 16, {230, 90}},
      {"top edge", 16, {120, 5}},
      {"bottom edge", 16, {120, 175}},
      {"top-left corner, board centre on it", 16, {0, 0}},
      {"board centre off the picture", 16, {-100, 120}},
      {"every edge at once", 40, {120, 90}},
      {"odd cut through triangles", 13, {-7, 183}},
  };
  constexpr int kWidth = 240, kHeight = 180, kMargin = 600;
  for (const Case& c : cases) {
    Board board;
    const std::optional<CellPosition> flagged = ShowLooks(board, 5, 7, 3);
    SurfacePair pair(board, kWidth, kHeight, c.zoom, c.zoom, c.origin);
    pair.view.SetFlagged(flagged);
    BoardSurface larger(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
    BoardView(larger, board).SetUp();
    larger.SetScale(c.zoom);
    larger.SetFontSize(c.zoom);
    larger.SetOrigin(c.origin.x + kMargin, c.origin.y + kMargin);

    pair.view.DrawGrid();
    FloodFilledGrid(larger, board);
    EXPECT_EQ(
        Differences(pair.drawn.Picture(), larger.Picture().copy(kMargin, kMargin, kWidth, kHeight)),
        "")
        << c.name << ": grid";
    pair.view.RedrawBoard();
    FloodFilledBoard(larger, board, flagged);
    EXPECT_EQ(
        Differences(pair.drawn.Picture(), larger.Picture().copy(kMargin, kMargin, kWidth, kHeight)),
        "")
        << c.name << ": board";
  }
}

TEST(FitZoom, HalfACellToSpareWithinTheZoomLimits) {
  struct Case {
    int width, height, rows, cols, zoom;
  };
  const Case cases[] = {
      {800, 600, 17, 17, 16},    // 600 / 36 = 16, 800 / 36 = 22
      {1200, 1000, 10, 10, 40},  // 45 and 54, held at 40
      {1920, 1080, 50, 64, 10},  // 1080 / 102 = 10, 1920 / 130 = 14
      {100, 100, 50, 64, 3},     // 0, held at 3
      {5060, 5060, 9, 9, 40},    // 253 is still allowed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardView::FitZoom(c.width, c.height, c.rows, c.cols), c.zoom)
        << c.width << "x" << c.height << " " << c.rows << "x" << c.cols;
  }
  EXPECT_EQ(BoardView::FitZoom(5080, 5080, 1, 1), kMaxZoom);  // a tiny board on a big surface
  EXPECT_THROW(BoardView::FitZoom(800, 600, -1, 5), RangeError);
}

TEST_F(ViewTest, FitBoardZoomsTextWithTheScaleAndCentresTheBoard) {
  LoadSample();
  image.SetOrigin(10, 10);
  EXPECT_EQ(view.FitBoard(), 16);
  EXPECT_EQ(image.scale, 16);
  EXPECT_EQ(Pixels().FontSize(), 16);
  EXPECT_EQ(image.WorldToScreen(0, 0), (PixelPoint{400, 300}));
}

TEST_F(ViewTest, ZoomKeepsTheViewCentreOnTheCentrePixel) {
  image.SetOrigin(400 - 20 * 4, 300 - 20 * -6);
  ASSERT_EQ(image.WorldToScreen(4, -6), (PixelPoint{400, 300}));
  view.ApplyZoom(10, 4, -6);
  EXPECT_EQ(image.WorldToScreen(4, -6), (PixelPoint{400, 300}));
  EXPECT_EQ(Pixels().FontSize(), 10);
}

}  // namespace
}  // namespace tmb
