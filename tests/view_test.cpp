// Board rendering: where the board lies on the surface and how each cell looks,
// checked on the picture's pixels.
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "drawing_support.h"
#include "view/BoardView.h"

namespace tmb {
namespace {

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
    board.RefreshBlackSettled();
  }
  Cell& At(int r, int c) { return board.At(r, c); }
  void LoadSample() {
    Session session;
    session.LoadSamplePuzzle();
    board.LoadPuzzle(session.board().ToPuzzle());
    board.RefreshBlackSettled();
  }
  const Canvas& Pixels() const { return image.GetCanvas(); }

  // The pixels strictly inside cell (r, c)'s outline.
  PixelRect Inside(int r, int c) const {
    const int rows = board.rows, cols = board.cols;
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
  TMyImage image;
  BoardView view;
};

TEST_F(ViewTest, SetUpFlipsYAndPreparesTheFont) {
  EXPECT_EQ(ColoursIn(Pixels(), Pixels().ClipRect()), (Counts{{clMaroon, 800 * 600}}));
  EXPECT_EQ(image.scale, 20);
  EXPECT_EQ(image.GetMatrix(), (TMyImage2::AffineMatrix{{{1, 0, 0}, {0, -1, 0}}}));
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
    Colour background;  // the colour that fills the cell
    Colour ink;         // the text's colour, or the background when there is none
  };
  const Case cases[] = {
      {"white", [](Cell&) {}, clWhite, clWhite},
      {"settled", [](Cell& c) { c.settled = 1; }, clAqua, clAqua},
      {"flagged", [](Cell& c) { c.flagged = 1; }, clRed, clRed},
      {"settled and flagged",
       [](Cell& c) {
         c.settled = 1;
         c.flagged = 1;
       },
       clRed, clRed},
      {"dot", [](Cell& c) { c.mark = Dot; }, kDotColour, clBlack},
      {"flagged dot",
       [](Cell& c) {
         c.mark = Dot;
         c.flagged = 1;
       },
       kDotColour, clBlack},
      {"clue 2 met", [](Cell& c) { Black(c, 2, 0); }, clBlack, clWhite},
      {"clue 2 short", [](Cell& c) { Black(c, 2, 1); }, clBlack, clLime},
      {"clue 3, two left", [](Cell& c) { Black(c, 3, 2); }, clBlack, clFuchsia},
      {"clue 4, three left", [](Cell& c) { Black(c, 4, 3); }, clBlack, clAqua},
      {"clue 4, four left", [](Cell& c) { Black(c, 4, 4); }, clBlack, clYellow},
      {"no number", [](Cell& c) { Black(c, 5, 5); }, clBlack, clBlack},
  };
  Load({"...", "...", "..."});
  for (const Case& c : cases) {
    view.DrawGrid();
    Cell& cell = At(2, 2);
    cell = Cell{};
    cell.kind = kWhite;
    cell.mark = Empty;
    c.set(cell);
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
    EXPECT_EQ(Pixels().Pixel(c.blue.x, c.blue.y), clBlue) << int{c.mark};
    EXPECT_EQ(Pixels().Pixel(c.other.x, c.other.y), background) << int{c.mark};
    EXPECT_EQ(ColoursIn(Pixels(), Inside(2, 2)),
              (Counts{{clBlue, 741}, {background, 741}, {clBlack, 39}}))
        << int{c.mark};
    for (int k = 1; k < 40; ++k) {
      const int y = c.rising ? 320 - k : 280 + k;
      EXPECT_EQ(Pixels().Pixel(380 + k, y), clBlack) << int{c.mark} << " at " << k;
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

TEST_F(ViewTest, PartsWhoseFillPointIsOffTheSurfaceKeepOnlyTheirLines) {
  Load({"..........", "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", ".........."});
  // The board's centre 65 pixels left of the picture: column 7 spans x −25..15 with
  // its centre off the picture, column 8 spans 15..55.
  image.SetOrigin(-65, 300);
  view.DrawGrid();
  EXPECT_EQ(XsOf(Pixels(), 310, clBlack), (std::vector<int>{15, 55, 95, 135}));
  EXPECT_EQ(ColoursIn(Pixels(), Pixels().ClipRect()).count(clAqua), 0u);
  view.DrawCell(5, 7);
  view.DrawCell(5, 8);
  EXPECT_EQ(ColoursIn(Pixels(), {0, 261, 15, 300}), (Counts{{clMaroon, 15 * 39}}));
  EXPECT_EQ(ColoursIn(Pixels(), Inside(5, 8)), (Counts{{clWhite, 39 * 39}}));

  // Column 7 now spans −15..25 with its centre at 5: the cell is filled, but a
  // left triangle's fill point (x −5) is off the picture, so only its diagonal shows.
  image.SetOrigin(-55, 300);
  view.DrawGrid();
  At(5, 7).mark = FuchiLT;
  At(6, 7).mark = FuchiRB;
  view.DrawCell(5, 7);
  view.DrawCell(6, 7);
  EXPECT_EQ(ColoursIn(Pixels(), {0, 261, 25, 300}),
            (Counts{{clWhite, 25 * 39 - 25}, {clBlack, 25}}));
  EXPECT_GT(ColoursIn(Pixels(), {0, 301, 25, 340})[clBlue], 100);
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
