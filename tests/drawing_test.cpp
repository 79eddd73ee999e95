// The drawing surface: world-to-pixel mapping, text placement, and the canvas
// operations the board is drawn with, checked on the picture's pixels.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "drawing/DrawingSurface.h"
#include "drawing_support.h"
#include "platform/Errors.h"

namespace tmb {
namespace {

using test::ColoursIn;
using test::ExtentOf;

// ------------------------------------------------------------------ mapping

struct MappingCase {
  // When set, the test scales the matrix by (1, -1), which cancels the upward y axis of the
  // identity matrix.
  bool flipped;
  std::int32_t scale;
  PixelPoint origin;
  double x, y;
  PixelPoint expected;
};

// A pixel is the origin plus the scale times the matrix's result, with y turned over for the
// screen. Under the identity, (0, 1) at scale 60 and origin (400, 300) gives row 300 - 60 = 240.
// In the last row, flipped at scale 16, -17 becomes -272, so the pixel is (400 - 272, 300 - 272) =
// (128, 28).
TEST(WorldToScreen, MapsThroughMatrixScaleAndOriginWithHalvesToEven) {
  const MappingCase cases[] = {
      {false, 60, {400, 300}, 1.5, 0, {490, 300}},
      {false, 60, {400, 300}, 0, 1, {400, 240}},  // identity: y grows upward
      {true, 20, {0, 0}, 0, 1, {0, 20}},          // flipped: y grows downward
      {true, 20, {0, 0}, 0.125, 0, {2, 0}},       // 2.5 goes to 2
      {true, 20, {0, 0}, 0.375, 0, {8, 0}},       // 7.5 goes to 8
      {true, 20, {0, 0}, -0.125, -0.125, {-2, -2}},
      {true, 16, {400, 300}, -17, -17, {128, 28}},
  };
  for (const MappingCase& c : cases) {
    // The matrix, scale and origin stay with the surface, so a new one for each case keeps a flip
    // from reaching the next.
    DrawingSurface image(10, 10);
    if (c.flipped) image.ScaleMatrix(1, -1);
    image.SetScale(c.scale);
    image.SetOrigin(c.origin.x, c.origin.y);
    EXPECT_EQ(image.WorldToScreen(c.x, c.y), c.expected) << c.x << ", " << c.y;
  }
}

// At the starting scale of 60, 4e7 units come to 2.4e9 pixels, past INT32_MAX (2147483647), and
// the origin in the middle of a 10 x 10 picture does not bring that back into range. NaN compares
// false with every bound, so it has to be refused as well.
TEST(WorldToScreen, PixelOutside32BitsIsRangeError) {
  DrawingSurface image(10, 10);
  EXPECT_THROW(image.WorldToScreen(4e7, 0), RangeError);
  EXPECT_THROW(image.WorldToScreen(0, -4e7), RangeError);
  EXPECT_THROW(image.WorldToScreen(NAN, 0), RangeError);
  EXPECT_THROW(image.MoveToWorld(0, 4e7), RangeError);
  // The largest pixel that fits still maps.
  image.SetOrigin(0, 0);
  // With scale 1 and origin 0 the world value is itself the pixel, and a double holds 2147483647
  // exactly, so this checks the very edge of the range.
  image.SetScale(1);
  EXPECT_EQ(image.WorldToScreen(2147483647.0, 0).x, INT32_MAX);
}

// Rounding to the nearest pixel moves a point by at most half a pixel, which is 0.5 / scale in
// world units: about 0.167 at scale 3 and 0.0083 at scale 60. The origin lies off the picture on
// purpose, since the mapping does not depend on the picture's size.
TEST(ScreenToWorld, InvertsTheMappingWithinHalfAPixel) {
  for (const bool flipped : {false, true}) {
    for (const std::int32_t scale : {3, 20, 40, 60}) {
      DrawingSurface image(10, 10);
      if (flipped) image.ScaleMatrix(1, -1);
      image.SetScale(scale);
      image.SetOrigin(401, -37);
      // The uneven step and the sloping y give many different fractions of a pixel on both axes,
      // on both sides of zero.
      for (double x = -25; x <= 25; x += 0.37) {
        const double y = 0.61 * x - 3.3;
        const PixelPoint p = image.WorldToScreen(x, y);
        const WorldPoint w = image.ScreenToWorld(p.x, p.y);
        EXPECT_LE(std::abs(w.x - x), 0.5 / scale) << x << ", " << y;
        EXPECT_LE(std::abs(w.y - y), 0.5 / scale) << x << ", " << y;
      }
    }
  }
}

// The axes have different factors, one of them negative, so a swapped axis, a lost sign or a
// multiplication in place of a division would show: 10 / 2 = 5 and -10 / -0.5 = 20.
TEST(ScreenToWorld, UndoesAGeneralMatrix) {
  DrawingSurface image(10, 10);
  image.ScaleMatrix(2, -0.5);
  image.SetScale(1);
  image.SetOrigin(0, 0);
  const WorldPoint w = image.ScreenToWorld(10, 10);  // u = 10, v = -10
  EXPECT_DOUBLE_EQ(w.x, 5);
  EXPECT_DOUBLE_EQ(w.y, 20);
}

TEST(ScreenToWorld, FailuresAreOverflowAndZeroDivide) {
  DrawingSurface image(10, 10);
  // The origin is subtracted before anything is divided. Column -2000000000 less 2000000000 is
  // -4000000000, which does not fit in 32 bits, while row 0 less the origin's row still does. The
  // second call overflows on y alone in the same way.
  image.SetOrigin(2000000000, -2000000000);
  EXPECT_THROW(image.ScreenToWorld(-2000000000, 0), OverflowError);
  EXPECT_THROW(image.ScreenToWorld(0, 2000000000), OverflowError);
  EXPECT_THROW(image.ShiftOrigin(INT32_MAX, 0), OverflowError);
  EXPECT_THROW(image.ShiftOrigin(0, -INT32_MAX), OverflowError);

  // Pixel (0, 0) is 2000000000 away from the origin on each axis, which still fits in 32 bits, so
  // the zero scale is what gets reported and not an overflow.
  image.SetScale(0);
  EXPECT_THROW(image.ScreenToWorld(0, 0), ZeroDivideError);
  // The scale is made usable again so that the next failure comes from the matrix: a y factor of 0
  // flattens the plane and leaves nothing to invert.
  image.SetScale(20);
  image.ScaleMatrix(1, 0);
  EXPECT_THROW(image.ScreenToWorld(0, 0), ZeroDivideError);
}

// The centre is found by whole-number halving: 801 / 2 = 400 and 601 / 2 = 300. ShiftOrigin adds
// to the origin already there, so (-400, 5) leads to (0, 305).
TEST(Surface, ConstructionCentresTheOrigin) {
  DrawingSurface image(801, 601);
  EXPECT_EQ(image.GetOrigin(), (PixelPoint{400, 300}));
  EXPECT_EQ(image.scale, 60);
  EXPECT_EQ(image.GetCanvas().FontSize(), 12);
  EXPECT_EQ(image.GetMatrix(), (DrawingSurface::AffineMatrix{{{1, 0, 0}, {0, 1, 0}}}));
  image.ScaleMatrix(3, -1);
  image.ShiftOrigin(-400, 5);
  EXPECT_EQ(image.GetMatrix(), (DrawingSurface::AffineMatrix{{{3, 0, 0}, {0, -1, 0}}}));
  EXPECT_EQ(image.GetOrigin(), (PixelPoint{0, 305}));
  image.ResetMatrix();
  EXPECT_EQ(image.GetMatrix(), (DrawingSurface::AffineMatrix{{{1, 0, 0}, {0, 1, 0}}}));
}

// ------------------------------------------------------------------ text

// Where the text's box lands: drawn on a white picture with a solid maroon brush,
// the box is the extent of the pixels that are no longer white.
PixelRect TextBox(DrawingSurface& image, auto draw) {
  // Clearing first removes the box of the previous case, which would otherwise widen the extent.
  // If draw paints nothing, ExtentOf returns its starting rectangle (width, height, -1, -1), which
  // matches no expected box.
  image.Clear(clWhite);
  image.SetBrushColor(clMaroon);
  image.SetFontColor(clBlack);
  draw();
  return ExtentOf(image.GetCanvas(), clWhite);
}

TEST(Text, AlignsTheBoxToThePoint) {
  DrawingSurface image(200, 200);  // origin (100, 100), scale 60, identity matrix
  image.SetFontSize(15);
  const std::string text = "3";
  // The size is measured after the font size is set, because every expected box below is built
  // from w and h.
  const int w = image.GetCanvas().TextWidth(text);
  const int h = image.GetCanvas().TextHeight(text);
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  // World (0.5, -0.25) is pixel (130, 115).
  const int sx = 130, sy = 115;
  struct Case {
    char hl, vl;
    int dx, dy;
    int left, top;
  };
  // The horizontal letter names the side of the box that stands on the point, and the vertical
  // letter does the same for top and bottom. Letters that are neither centre the box, and the
  // offset still applies to them. Positive dy means up, so it is subtracted from the pixel row: dy
  // = -6 puts the top at sy + 6.
  const Case cases[] = {
      {'C', 'C', 0, 0, sx - w / 2, sy - h / 2},
      {'L', 'T', 0, 0, sx, sy},
      {'l', 't', 4, -6, sx + 4, sy + 6},  // lower case works; dy up moves the text up
      {'R', 'B', 0, 0, sx - w, sy - h},
      {'R', 'b', -3, 2, sx - w - 3, sy - h - 2},
      {'x', '?', 7, 7, sx - w / 2 + 7, sy - h / 2 - 7},
  };
  for (const Case& c : cases) {
    const PixelRect box =
        TextBox(image, [&] { image.TextAligned(c.hl, c.vl, 0.5, -0.25, c.dx, c.dy, text); });
    EXPECT_EQ(box, (PixelRect{c.left, c.top, c.left + w, c.top + h})) << c.hl << c.vl;
  }

  struct AtCase {
    int dx, dy;
    int left, top;
  };
  // TextAt takes the alignment from the sign of each offset. Zero centres the box, a positive dx
  // puts its left edge at sx + dx, and a negative dx puts its right edge at sx + dx. Positive dy
  // is up, so dy = 9 ends the box at row sy - 9.
  const AtCase atCases[] = {
      {0, 0, sx - w / 2, sy - h / 2},   // centred
      {5, -5, sx + 5, sy + 5},          // right of and below the point
      {-5, 5, sx - w - 5, sy - h - 5},  // left of and above
      {0, 9, sx - w / 2, sy - h - 9},
  };
  for (const AtCase& c : atCases) {
    const PixelRect box = TextBox(image, [&] { image.TextAt(c.dx, c.dy, 0.5, -0.25, text); });
    EXPECT_EQ(box, (PixelRect{c.left, c.top, c.left + w, c.top + h})) << c.dx << ", " << c.dy;
  }
}

// The point is pixel (10, 10), the middle of the picture. Adding INT32_MAX to column 10 overflows,
// and so does subtracting INT32_MIN from row 10, as its negation has no 32-bit value.
TEST(Text, OffsetOverflowIsOverflowError) {
  DrawingSurface image(20, 20);
  EXPECT_THROW(image.TextAt(INT32_MAX, 0, 0, 0, "1"), OverflowError);
  EXPECT_THROW(image.TextAt(0, INT32_MIN, 0, 0, "1"), OverflowError);
}

TEST(Text, IsSetInTheJapaneseFaceWithoutAntiAliasing) {
  EXPECT_EQ(TextRaster::FaceFamily(), "IPAGothic");
  DrawingSurface image(200, 200);
  image.SetFontSize(40);
  image.SetFontStyle(fsBold);
  for (const std::string text : {"0", "4", "・", "問題"}) {
    TextBox(image, [&] { image.TextAt(0, 0, 0, 0, text); });
    const int w = image.GetCanvas().TextWidth(text), h = image.GetCanvas().TextHeight(text);
    // World (0, 0) is the origin, pixel (100, 100). The far edges are the near ones plus w and h;
    // 100 + w / 2 would lose a column whenever w is odd.
    const PixelRect box{100 - w / 2, 100 - h / 2, 100 - w / 2 + w, 100 - h / 2 + h};
    // Within the text's box only the brush and the font colour, and some of each:
    // two-level glyphs. (Bold glyphs may reach a pixel beyond the box.)
    const auto colours = ColoursIn(image.GetCanvas(), box);
    // Smoothed glyph edges would add blends of black and maroon, so a count of exactly two colours
    // rules them out.
    EXPECT_EQ(colours.size(), 2u) << text;
    EXPECT_GT(colours.count(clBlack), 0u) << text;
    EXPECT_GT(colours.count(clMaroon), 0u) << text;
  }
}

TEST(Text, ReportsThePixelsItMayChange) {
  DrawingSurface image(100, 100);
  image.SetFontSize(20);
  Canvas& canvas = image.GetCanvas();
  const int w = canvas.TextWidth("4"), h = canvas.TextHeight("4");
  // With a solid brush: the box and any ink beyond it.
  image.Clear(clWhite);
  canvas.SetBrushColor(clMaroon);
  const PixelRect box{10, 20, 10 + w, 20 + h};
  const PixelRect solid = canvas.TextOut(10, 20, "4");
  // The reported rectangle has to contain the whole box, and the union in the next check shows
  // that no changed pixel lies outside it. It may be larger than the ink, so equality is not asked
  // for here.
  EXPECT_EQ(Intersection(solid, box), box);
  EXPECT_EQ(Union(solid, ExtentOf(canvas, clWhite)), solid);
  // Cut by the picture.
  EXPECT_EQ(canvas.TextOut(-5, 90, "4").left, 0);
  // The text starts at row 90 of 100 and is taller than the ten rows left, so the bottom edge is
  // cut to 100, just as the left edge is cut to 0.
  EXPECT_EQ(canvas.TextOut(-5, 90, "4").bottom, 100);
  // Wholly off it: nothing.
  const QImage before = image.Picture().copy();
  // Column 100 is the first one past the picture. The call after it leaves 30 rows between the box
  // and the top edge, so ink reaching beyond the box cannot come into view either.
  EXPECT_EQ(canvas.TextOut(100, 40, "4"), PixelRect{});
  EXPECT_EQ(canvas.TextOut(40, -h - 30, "4"), PixelRect{});
  EXPECT_EQ(image.Picture(), before);
  // With a clear brush: just the glyphs.
  image.Clear(clWhite);
  canvas.SetBrushStyle(BrushStyle::Clear);
  const PixelRect glyphs = canvas.TextOut(30, 30, "4");
  // With no box painted, the reported rectangle is the ink's own extent, so here it must match
  // exactly.
  EXPECT_EQ(glyphs, ExtentOf(canvas, clWhite));
}

TEST(Text, ClearBrushDrawsOnlyTheGlyphs) {
  DrawingSurface image(100, 100);
  image.Clear(clAqua);
  image.GetCanvas().SetBrushStyle(BrushStyle::Clear);
  image.SetFontColor(clRed);
  image.SetFontSize(30);
  image.TextAt(0, 0, 0, 0, "2");
  // Two colours over the whole picture mean that the background shows right up to the glyph. The
  // count of red pixels proves that a glyph was drawn at all; at() throws if there is no red.
  const auto colours = ColoursIn(image.GetCanvas(), image.GetCanvas().ClipRect());
  EXPECT_EQ(colours.size(), 2u);
  EXPECT_GT(colours.at(clRed), 20);
}

// ------------------------------------------------------------------ clear, box, fill

TEST(Clear, FillsEverythingAndLeavesTheBrushAsItWas) {
  // The clear style matters because a brush that paints nothing must not keep Clear from filling
  // all 30 x 20 = 600 pixels.
  for (const BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
    DrawingSurface image(30, 20);
    image.SetBrushColor(clBlue);
    image.GetCanvas().SetBrushStyle(style);
    image.Clear(clMaroon);
    const auto colours = ColoursIn(image.GetCanvas(), image.GetCanvas().ClipRect());
    EXPECT_EQ(colours, (std::map<Colour, int>{{clMaroon, 600}}));
    EXPECT_EQ(image.GetCanvas().BrushColor(), clBlue);
    EXPECT_EQ(image.GetCanvas().GetBrushStyle(), style);
  }
}

// A surface mapped one pixel a unit, y downward, origin at the top-left.
class BoxTest : public ::testing::Test {
 protected:
  BoxTest() : image(40, 30) {
    image.SetScale(1);
    image.SetOrigin(0, 0);
    image.ScaleMatrix(1, -1);
    image.Clear(clWhite);
  }
  // Counts the colours within a box's outline. The arguments come in Box's order, both x values
  // and then both y values, and need x1 < x2 and y1 < y2. The outline lies on x1, x2, y1 and y2
  // themselves, so a box of 5..25 by 5..20 has columns 6 to 24 and rows 6 to 19 inside, 19 x 14
  // pixels.
  std::map<Colour, int> Inside(int x1, int x2, int y1, int y2) {
    return ColoursIn(image.GetCanvas(), {x1 + 1, y1 + 1, x2, y2});
  }
  DrawingSurface image;
};

TEST_F(BoxTest, PaintsOverPenColouredLinesInsideAndRestoresThePen) {
  // Black is also the colour of the crossing lines and white that of the cleared picture. A fill
  // that simply stopped at the pen's colour would halt at the lines in the first case and at its
  // starting point in the last.
  for (const Colour pen : {clBlack, Rgb(10, 20, 30), clWhite}) {
    image.Clear(clWhite);
    image.SetPenColor(clBlack);
    image.Line(0, 15, 40, 15);  // crosses the box
    image.Line(10, 0, 10, 30);
    image.Line(5, 5, 25, 25);
    image.SetPenColor(pen);
    image.SetBrushColor(clAqua);
    image.Box(5, 25, 5, 20);
    EXPECT_EQ(image.GetCanvas().PenColor(), pen) << test::Name(pen);
    EXPECT_EQ(Inside(5, 25, 5, 20), (std::map<Colour, int>{{clAqua, 19 * 14}})) << test::Name(pen);
    // The outline has the pen colour all round, and the lines go on outside.
    EXPECT_EQ(ColoursIn(image.GetCanvas(), {5, 5, 26, 6}), (std::map<Colour, int>{{pen, 21}}));
    // The outline includes both corners: rows 5 to 20 make 16 pixels here, and columns 5 to 25
    // make 21 above.
    EXPECT_EQ(ColoursIn(image.GetCanvas(), {25, 5, 26, 21}), (std::map<Colour, int>{{pen, 16}}));
    EXPECT_EQ(image.GetCanvas().Pixel(30, 15), clBlack);
    EXPECT_EQ(image.GetCanvas().Pixel(10, 25), clBlack);
  }
}

TEST_F(BoxTest, ReachesAreasThatAlreadyHaveTheBrushColour) {
  // A ring of brush colour inside the box must not stop the fill from reaching
  // the black pixels beyond it.
  image.SetBrushColor(clAqua);
  image.Box(8, 18, 8, 18);
  image.SetPenColor(clBlack);
  image.Line(12, 12, 14, 12);
  image.SetBrushColor(clAqua);
  image.SetPenColor(clBlack);
  image.Box(2, 30, 2, 25);
  // Columns 3 to 29 and rows 3 to 24 are inside, 27 x 22 pixels. Neither the first box's black
  // outline nor the short line within it may remain.
  EXPECT_EQ(Inside(2, 30, 2, 25), (std::map<Colour, int>{{clAqua, 27 * 22}}));
}

TEST_F(BoxTest, WithItsCentreOffThePictureOnlyTheOutlineIsDrawn) {
  image.SetPenColor(clBlack);
  image.SetBrushColor(clAqua);
  image.Box(20, 60, 10, 20);  // centre (40, 15) lies just right of the picture
  EXPECT_EQ(image.GetCanvas().PenColor(), clBlack);
  // The fill starts from the centre, and column 40 is one past the last, so the visible inside,
  // columns 21 to 39 by rows 11 to 19, stays white. The top edge is still drawn on columns 20 to
  // 39.
  EXPECT_EQ(ColoursIn(image.GetCanvas(), {21, 11, 40, 20}),
            (std::map<Colour, int>{{clWhite, 19 * 9}}));
  EXPECT_EQ(ColoursIn(image.GetCanvas(), {20, 10, 40, 11}), (std::map<Colour, int>{{clBlack, 20}}));
}

TEST_F(BoxTest, FillsStartingOffThePictureDoNothing) {
  image.SetBrushColor(clRed);
  // These starts lie one pixel beyond the left, bottom and right edges in turn. The last takes the
  // extremes of a 32-bit coordinate, where even a step to a neighbouring pixel could overflow.
  image.FillAt(-1, 5);
  image.FillAt(5, 30);
  image.FloodFillAt(FillStyle::Border, 40, 0);
  image.GetCanvas().FloodFill(INT32_MIN, INT32_MAX, clWhite, FillStyle::Surface);
  EXPECT_EQ(ColoursIn(image.GetCanvas(), image.GetCanvas().ClipRect()),
            (std::map<Colour, int>{{clWhite, 1200}}));
}

TEST_F(BoxTest, SurfaceFillStopsAtOtherColoursAndDiagonalLines) {
  image.SetPenColor(clBlack);
  image.SetBrushColor(clWhite);
  image.Box(0, 20, 0, 20);
  // The fill must spread through shared edges alone. If it also went from corner to corner, it
  // would slip between the diagonal's pixels into the lower half.
  image.Line(0, 20, 20, 0);  // a diagonal only touches corner to corner
  image.SetBrushColor(clBlue);
  // Pixel (3, 10) is on the upper-left side, as 3 + 10 is less than the diagonal's 20. Each half
  // has (361 - 19) / 2 = 171 pixels.
  image.FillAt(3, 10);
  // The upper-left half: 19 x 19 inside, less the 19 diagonal pixels, halved.
  EXPECT_EQ(Inside(0, 20, 0, 20),
            (std::map<Colour, int>{{clBlue, 171}, {clWhite, 171}, {clBlack, 19}}));
  // Filling with the colour already there changes nothing.
  image.FillAt(3, 10);
  // The start pixel already has the brush colour, so painting no longer tells visited pixels from
  // new ones; the fill must end all the same.
  EXPECT_EQ(Inside(0, 20, 0, 20).at(clBlue), 171);
}

// ------------------------------------------------------------------ canvas pixels

// What single canvas operations leave on a 10 x 10 white picture, pixel by pixel.
TEST(CanvasPixels, OperationsLeaveExactlyTheirPixels) {
  // The expected pixels are chosen in pairs across an edge where possible: the last one painted
  // and the first one left alone. Some names read on from the case before them, so the order of
  // the cases matters to the messages.
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::vector<std::pair<PixelPoint, Colour>> expected;
  };
  // Walls of black that a fill has to go round.
  const auto wall = [](Canvas& c, int x, int y0, int y1) {
    // The end pixel is left out, so a wall from 0 to 8 blackens rows 0 to 7 and leaves rows 8 and
    // 9 open for the fill to pass.
    c.MoveTo(x, y0);
    c.LineTo(x, y1);
  };
  const Case cases[] = {
      {"a line leaves out its end pixel",
       [](Canvas& c) {
         c.MoveTo(1, 1);
         c.LineTo(5, 1);
       },
       {{{1, 1}, clBlack}, {{4, 1}, clBlack}, {{5, 1}, clWhite}}},
      {"a thin diagonal leaves out its end pixel",
       [](Canvas& c) {
         c.MoveTo(1, 1);
         c.LineTo(4, 4);
       },
       {{{1, 1}, clBlack}, {{2, 2}, clBlack}, {{3, 3}, clBlack}, {{4, 4}, clWhite}}},
      {"so does one drawn up and to the left",
       [](Canvas& c) {
         c.MoveTo(7, 8);
         c.LineTo(2, 3);
       },
       {{{7, 8}, clBlack}, {{3, 4}, clBlack}, {{2, 3}, clWhite}}},
      {"and a steep one",
       [](Canvas& c) {
         // The line goes down six rows while moving two columns, so it is stepped by rows: row 4
         // is halfway, at column 3, and row 6 is at 2 + 5/3, which rounds to column 4.
         c.MoveTo(2, 1);
         c.LineTo(4, 7);
       },
       {{{2, 1}, clBlack}, {{3, 4}, clBlack}, {{4, 6}, clBlack}, {{4, 7}, clWhite}}},
      {"a surface fill turns back into the row it came from",
       [&](Canvas& c) {
         // The fill has to go down to rows 8 and 9, pass under the wall and climb again on the far
         // side, back through rows it has already worked on.
         wall(c, 5, 0, 8);
         c.SetBrushColor(clBlue);
         c.FloodFill(2, 2, clWhite, FillStyle::Surface);
       },
       {{{2, 2}, clBlue}, {{5, 9}, clBlue}, {{8, 2}, clBlue}, {{9, 0}, clBlue}, {{5, 7}, clBlack}}},
      {"and on its left side",
       [&](Canvas& c) {
         wall(c, 4, 0, 8);
         c.SetBrushColor(clBlue);
         c.FloodFill(7, 2, clWhite, FillStyle::Surface);
       },
       {{{7, 2}, clBlue}, {{4, 9}, clBlue}, {{1, 2}, clBlue}, {{0, 0}, clBlue}, {{4, 7}, clBlack}}},
      {"so does a border fill",
       [&](Canvas& c) {
         wall(c, 5, 0, 8);
         c.SetBrushColor(clBlue);
         // The colour means something else in each style: a surface fill replaces that colour,
         // while a border fill spreads until it meets it. Hence black here, where the surface
         // fills are given white.
         c.FloodFill(2, 2, clBlack, FillStyle::Border);
       },
       {{{2, 2}, clBlue}, {{5, 9}, clBlue}, {{8, 2}, clBlue}, {{9, 0}, clBlue}, {{5, 7}, clBlack}}},
      {"a fill winds over one wall and under the next",
       [&](Canvas& c) {
         // The first wall leaves rows 0 and 1 open and the second rows 8 and 9, so the way from
         // (1, 5) leads up, over, down and under.
         wall(c, 3, 2, 10);
         wall(c, 6, 0, 8);
         c.SetBrushColor(clBlue);
         c.FloodFill(1, 5, clWhite, FillStyle::Surface);
       },
       {{{4, 5}, clBlue}, {{8, 1}, clBlue}, {{3, 1}, clBlue}, {{6, 9}, clBlue}, {{3, 2}, clBlack}}},
      {"a rectangle is framed with the pen and filled with the brush",
       [](Canvas& c) {
         c.SetBrushColor(clAqua);
         // The right and bottom sides are exclusive, so the frame lies on columns 1 and 5 and rows
         // 1 and 4; column 6 and row 5 stay white.
         c.Rectangle({1, 1, 6, 5});
       },
       {{{1, 1}, clBlack},
        {{5, 1}, clBlack},
        {{1, 4}, clBlack},
        {{5, 4}, clBlack},
        {{2, 2}, clAqua},
        {{4, 3}, clAqua},
        {{6, 2}, clWhite},
        {{2, 5}, clWhite}}},
      {"a rectangle cut by the picture keeps its inside",
       [](Canvas& c) {
         c.SetBrushColor(clAqua);
         // The left and bottom sides of the frame fall off the picture and are not moved to its
         // edge, so column 0 shows the brush below the top line at row 6.
         c.Rectangle({-3, 6, 4, 20});
       },
       {{{0, 7}, clAqua}, {{2, 9}, clAqua}, {{3, 8}, clBlack}, {{0, 6}, clBlack}}},
      {"the left-top triangle stops short of the other diagonal",
       [](Canvas& c) {
         c.SetBrushColor(clBlue);
         // In this 5 x 5 square the other diagonal is x + y = 4. The triangle takes the pixels
         // with a smaller sum, so (3, 0) is painted and (4, 0) is not; the right-bottom case takes
         // the larger sums.
         c.FillTriangle({0, 0, 5, 5}, Corner::LeftTop);
       },
       {{{0, 0}, clBlue},
        {{3, 0}, clBlue},
        {{0, 3}, clBlue},
        {{1, 2}, clBlue},
        {{4, 0}, clWhite},
        {{2, 2}, clWhite},
        {{0, 4}, clWhite}}},
      {"the right-bottom triangle",
       [](Canvas& c) {
         c.SetBrushColor(clBlue);
         c.FillTriangle({0, 0, 5, 5}, Corner::RightBottom);
       },
       {{{4, 4}, clBlue},
        {{4, 1}, clBlue},
        {{1, 4}, clBlue},
        {{3, 2}, clBlue},
        {{3, 1}, clWhite},
        {{2, 2}, clWhite},
        {{0, 4}, clWhite}}},
      {"the left-bottom triangle stops short of the diagonal through the left top",
       [](Canvas& c) {
         c.SetBrushColor(clBlue);
         // The bounding diagonal is now x = y, which stays unpainted. This corner takes the pixels
         // with y above x, and the right-top corner those with x above y.
         c.FillTriangle({0, 0, 5, 5}, Corner::LeftBottom);
       },
       {{{0, 1}, clBlue},
        {{0, 4}, clBlue},
        {{3, 4}, clBlue},
        {{0, 0}, clWhite},
        {{2, 2}, clWhite},
        {{4, 4}, clWhite}}},
      {"the right-top triangle",
       [](Canvas& c) {
         c.SetBrushColor(clBlue);
         c.FillTriangle({0, 0, 5, 5}, Corner::RightTop);
       },
       {{{1, 0}, clBlue},
        {{4, 0}, clBlue},
        {{4, 3}, clBlue},
        {{0, 0}, clWhite},
        {{3, 3}, clWhite},
        {{4, 4}, clWhite}}},
      {"a triangle in a wide rectangle keeps to the square at its corner",
       [](Canvas& c) {
         c.SetBrushColor(clBlue);
         // The shorter side, 4, sets the square, which sits at the right on columns 4 to 7. Its
         // diagonal starts at (4, 0), so the first painted pixel of the top row is (5, 0).
         c.FillTriangle({0, 0, 8, 4}, Corner::RightTop);
       },
       {{{5, 0}, clBlue}, {{7, 2}, clBlue}, {{4, 0}, clWhite}, {{3, 0}, clWhite}}},
      {"a triangle cut by the picture",
       [](Canvas& c) {
         c.SetBrushColor(clBlue);
         // The shape is worked out from the uncut corner (-4, 7) with side 10, so a pixel is
         // painted when (x + 4) + (y - 7) is below 9. That gives 8 for (4, 7), and 9 for both (5,
         // 7) and (3, 9).
         c.FillTriangle({-4, 7, 6, 17}, Corner::LeftTop);
       },
       {{{0, 7}, clBlue},
        {{4, 7}, clBlue},
        {{5, 7}, clWhite},
        {{1, 9}, clBlue},
        {{3, 9}, clWhite}}},
      {"a fill around a hole leaves the hole",
       [](Canvas& c) {
         c.FillAround(c.ClipRect(), {2, 2, 5, 6}, clRed);
       },
       {{{0, 0}, clRed},
        {{9, 9}, clRed},
        {{1, 3}, clRed},
        {{5, 3}, clRed},
        {{2, 2}, clWhite},
        {{4, 5}, clWhite},
        {{3, 6}, clRed}}},
  };
  for (const Case& c : cases) {
    Canvas canvas(10, 10);
    c.draw(canvas);
    for (const auto& [p, colour] : c.expected) {
      // Comparing names instead of raw colours makes a failure print readable RGB values.
      EXPECT_EQ(test::Name(canvas.Pixel(p.x, p.y)), test::Name(colour))
          << c.name << " at (" << p.x << ", " << p.y << ")";
    }
  }
}

// FillBox gives Box's pixels where Box's fill reaches; where Box's centre is off the
// picture, what a larger picture would show there.
TEST(FillBox, PaintsWhatBoxPaintsWithoutAFill) {
  struct Case {
    double x1, x2, y1, y2;
    int penWidth = 1;
  };
  const Case cases[] = {
      {5, 25, 5, 20},  // crossed by lines of the pen colour
      {25, 5, 20, 5},  // corners given the other way round
      {2, 4, 2, 4},    // one pixel inside
      {0, 39, 0, 29},  // the whole picture
      {3.5, 17.25, 2.75, 11.5},
      {-10, 12, 4, 12},   // cut on the left
      {-30, 10, 4, 12},   // cut on the left, centre off the picture
      {30, 60, -20, 10},  // cut on the right and the top
      {5, 25, 5, 20, 3},  // a wide pen
      {-30, 10, 4, 12, 2},
  };
  // The margin is wide enough to hold every box below whole, with its centre, so Box can fill all
  // of them on the larger surface. The box reaching furthest left, to -30, begins at column 20
  // there.
  constexpr int kMargin = 50;
  for (const Case& c : cases) {
    DrawingSurface direct(40, 30), larger(40 + 2 * kMargin, 30 + 2 * kMargin);
    for (DrawingSurface* image : {&direct, &larger}) {
      image->SetScale(1);
      image->ScaleMatrix(1, -1);
      // Moving the origin by the margin makes the same world coordinates draw the same scene, so
      // the 40 x 30 piece cut out at (50, 50) can be compared with the direct picture pixel for
      // pixel.
      image->SetOrigin(image == &direct ? 0 : kMargin, image == &direct ? 0 : kMargin);
      image->Clear(clWhite);
      image->SetPenColor(clBlack);
      image->Line(0, 15, 40, 15);
      image->Line(10, 0, 10, 30);
      image->Line(-5, -5, 35, 35);
      image->SetPenColor(clRed);
      image->SetPenWidth(c.penWidth);
      image->SetBrushColor(clAqua);
    }
    const PixelRect rect = direct.FillBox(c.x1, c.x2, c.y1, c.y2);
    larger.Box(c.x1, c.x2, c.y1, c.y2);
    const QImage cut = larger.Picture().copy(kMargin, kMargin, 40, 30);
    EXPECT_EQ(direct.Picture(), cut) << c.x1 << ".." << c.x2 << ", " << c.y1 << ".." << c.y2;
    EXPECT_EQ(direct.GetCanvas().PenPos(), (PixelPoint{larger.GetCanvas().PenPos().x - kMargin,
                                                       larger.GetCanvas().PenPos().y - kMargin}));
    EXPECT_EQ(direct.GetCanvas().PenColor(), clRed);
    const PixelPoint a = direct.WorldToScreen(c.x1, c.y1), b = direct.WorldToScreen(c.x2, c.y2);
    // The returned rectangle runs between the rounded corners, in whichever order they were given,
    // with 1 added for the exclusive sides. It is neither cut to the picture nor widened by the
    // pen. For 3.5..17.25 by 2.75..11.5 the corners round to (4, 3) and (17, 12), giving [4, 18) x
    // [3, 13).
    EXPECT_EQ(rect, (PixelRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                               std::max(a.y, b.y) + 1}));
  }
}

// ------------------------------------------------------------------ canvas lines

TEST(CanvasLine, LeavesOutTheEndPixelAndMovesThePen) {
  Canvas canvas(10, 10);
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  EXPECT_EQ(test::XsOf(canvas, 1, clBlack), (std::vector<int>{1, 2, 3, 4}));
  // The pen rests on the end pixel although that pixel was not painted, which lets the next line
  // start there and paint it once.
  EXPECT_EQ(canvas.PenPos(), (PixelPoint{5, 1}));
  canvas.LineTo(5, 4);  // the corner comes from the second line
  EXPECT_EQ(test::YsOf(canvas, 5, clBlack), (std::vector<int>{1, 2, 3}));
  canvas.LineTo(5, 4);  // a line of no length draws nothing
  EXPECT_EQ(canvas.Pixel(5, 4), clWhite);
  EXPECT_EQ(canvas.Pixel(-1, 0), kInvalidColour);
  EXPECT_EQ(canvas.Pixel(0, 10), kInvalidColour);
}

TEST(CanvasLine, FarEndsAreClippedToTheSamePixels) {
  // A diagonal from far outside to far outside crosses the picture on x = y.
  Canvas canvas(50, 40);
  // The ends are 4000000000 apart on each axis, more than 32 bits hold, so the clipping has to
  // work in wider numbers.
  canvas.MoveTo(-2000000000, -2000000000);
  canvas.LineTo(2000000000, 2000000000);
  std::map<Colour, int> expected{{clWhite, 2000 - 40}, {clBlack, 40}};
  EXPECT_EQ(ColoursIn(canvas, canvas.ClipRect()), expected);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(canvas.Pixel(i, i), clBlack) << i;

  // A shallow line keeps the slope it would have unclipped: compare a line that
  // starts far left with the same line drawn from a point on it.
  Canvas near(50, 40), far(50, 40);
  near.MoveTo(0, 10);
  near.LineTo(49, 30);  // slope 20/49
  // The start is a million whole steps of (-49, -20) back from (0, 10), so it lies exactly on the
  // same line and any difference in pixels would come from the clipping.
  far.MoveTo(-49 * 1000000, 10 - 20 * 1000000);
  far.LineTo(49, 30);
  for (int x = 0; x < 49; ++x) {
    EXPECT_EQ(test::YsOf(near, x, clBlack), test::YsOf(far, x, clBlack)) << x;
  }
}

TEST(CanvasLine, WidePenDrawsASquarePerPixel) {
  Canvas canvas(20, 20);
  canvas.SetPenWidth(3);
  canvas.MoveTo(5, 10);
  canvas.LineTo(10, 10);
  // Rows 9 to 11 are one pixel either side of row 10. Columns 4 to 11 mean squares centred on
  // columns 5 to 10, so with a wide pen the end pixel gets its square too, unlike the thin line's.
  EXPECT_EQ(ExtentOf(canvas, clWhite), (PixelRect{4, 9, 12, 12}));
}

}  // namespace
}  // namespace tmb
