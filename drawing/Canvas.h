#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/Colour.h"
#include "drawing/TextRaster.h"

namespace tmb {

// How FloodFill treats its colour argument.
enum class FillStyle {
  Surface,  // fill the connected area whose pixels have exactly that colour
  Border,   // fill outward until pixels of that colour are met
};

enum class BrushStyle { Solid, Clear };

struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// Right and bottom are exclusive.
struct PixelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const PixelRect&) const = default;
  bool Empty() const { return left >= right || top >= bottom; }
};

// The smallest rectangle holding both pixels (a pixel at the last 32-bit column or
// row, far off any picture, is left out).
inline PixelRect Spanning(PixelPoint a, PixelPoint b) {
  const auto after = [](std::int32_t v) { return v == INT32_MAX ? v : v + 1; };
  return {std::min(a.x, b.x), std::min(a.y, b.y), after(std::max(a.x, b.x)),
          after(std::max(a.y, b.y))};
}
// The pixels in both rectangles (an empty rectangle when they do not meet).
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const PixelRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
  return r.Empty() ? PixelRect{} : r;
}
// The smallest rectangle holding both; an empty one adds nothing.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b.Empty() ? PixelRect{} : b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}
// The same pixels as a widget rectangle, for asking a window to repaint them.
inline QRect ToQRect(const PixelRect& r) {
  return r.Empty() ? QRect() : QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The corner of a square that a right triangle fills (Canvas::FillTriangle).
enum class Corner { LeftTop, RightTop, LeftBottom, RightBottom };

// A picture with a pen, a brush and a font, drawing in whole pixels without
// anti-aliasing so that every pixel holds exactly one of the colours asked for and
// flood fills can stop at exact colours. Anything outside the picture is clipped.
// Needs only the GUI library's image type; text needs a running application object.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Changes the picture's size; what fits stays at the top-left, new area is white.
  void Resize(int width, int height);
  const QImage& Image() const { return image_; }
  // Device pixels per pixel of the window showing the picture (2 on a screen scaled
  // twice): the picture's pixels are the screen's, and it is shown at 1 / ratio of
  // its size. Kept across Resize.
  int PixelRatio() const { return pixelRatio_; }
  void SetPixelRatio(int ratio);

  Colour PenColor() const { return penColor_; }
  void SetPenColor(Colour colour) { penColor_ = colour; }
  int PenWidth() const { return penWidth_; }
  // Widths below 1 draw as 1.
  void SetPenWidth(int width) { penWidth_ = width; }
  PixelPoint PenPos() const { return penPos_; }

  Colour BrushColor() const { return brushColor_; }
  void SetBrushColor(Colour colour) { brushColor_ = colour; }
  BrushStyle GetBrushStyle() const { return brushStyle_; }
  void SetBrushStyle(BrushStyle style) { brushStyle_ = style; }

  int FontSize() const { return fontSize_; }
  void SetFontSize(int points) { fontSize_ = points; }
  Colour FontColor() const { return fontColor_; }
  void SetFontColor(Colour colour) { fontColor_ = colour; }
  FontStyles FontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyles styles) { fontStyle_ = styles; }

  void MoveTo(std::int32_t x, std::int32_t y);
  // A pen line from the pen position to (x, y), the end pixel left out, so that a
  // chain of lines draws each joint once; the pen position moves to (x, y).
  void LineTo(std::int32_t x, std::int32_t y);

  // kInvalidColour outside the picture.
  Colour Pixel(std::int32_t x, std::int32_t y) const;
  // Ignored outside the picture.
  void SetPixel(std::int32_t x, std::int32_t y, Colour colour);

  // Fills with the brush from (x, y), 4-connected; nothing happens when the point
  // lies outside the picture or the brush is clear.
  void FloodFill(std::int32_t x, std::int32_t y, Colour colour, FillStyle style);

  // The text with its top-left corner at (x, y), in the font colour; with a solid
  // brush its box is first filled with the brush colour. Returns the pixels it may
  // have changed, cut to the picture.
  PixelRect TextOut(std::int32_t x, std::int32_t y, const std::string& utf8);
  int TextWidth(const std::string& utf8);
  int TextHeight(const std::string& utf8);
  // The text set in the current font, for measuring it and drawing it with DrawText
  // at one look-up; valid until the next text is set.
  const TextImage& Typeset(const std::string& utf8);
  // TextOut of a text that Typeset gave.
  PixelRect DrawText(std::int32_t x, std::int32_t y, const TextImage& text);

  // Fills the rectangle with the brush (nothing with a clear brush).
  void FillRect(const PixelRect& rect);
  // Fills the rectangle with the colour whatever the brush, except the pixels of
  // keep: for a background that is about to be painted over inside keep anyway.
  void FillAround(const PixelRect& rect, const PixelRect& keep, Colour colour);
  // The rectangle framed with the pen and filled inside with the brush (a clear brush
  // leaves the inside). With a pen 1 pixel wide the frame is the rectangle's outer
  // ring of pixels; a wider pen draws it as LineTo would, from corner to corner of
  // that ring. The pen position is left alone.
  void Rectangle(const PixelRect& rect);
  // Fills with the brush the right triangle in the square's corner: the pixels of
  // the square that lie strictly on the corner's side of the diagonal that does not
  // pass through that corner, so that a square of side n gives rows of n - 1,
  // n - 2, ..., 1 pixels and leaves the diagonal for a pen line. A rectangle that
  // is not square is cut to the square at that corner.
  void FillTriangle(const PixelRect& square, Corner corner);
  // The whole picture.
  PixelRect ClipRect() const { return {0, 0, Width(), Height()}; }

 private:
  // One pending run of the span fill: pixels left..right of row y, reached from the
  // row y - dy.
  struct Span {
    std::int32_t left, right, y, dy;
  };

  // Makes the picture's pixels writable (copying them first if a caller still
  // shares the picture) and caches where they are; every drawing operation calls it
  // once before it touches pixels.
  void Touch();
  // Caches the picture's size and layout, after it is made or replaced.
  void Adopt();
  std::uint32_t* Row(std::int64_t y) const { return bits_ + static_cast<std::size_t>(y) * stride_; }
  void Plot(std::int64_t x, std::int64_t y, std::uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) Row(y)[x] = rgb;
  }
  void FillSpan(std::int64_t left, std::int64_t right, std::int64_t y, std::uint32_t rgb);
  // The parts of LineTo from (x0, y0). A thin line along an axis (false when it is
  // not one it draws), a thin one at 45 degrees, and any other.
  bool ThinAxisLine(std::int64_t x0, std::int64_t y0, std::int64_t x, std::int64_t y,
                    std::uint32_t rgb);
  void ThinDiagonal(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy,
                    std::uint32_t rgb);
  void WalkLine(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy, int width,
                std::uint32_t rgb);
  template <class Area>
  void SpanFill(std::int32_t x, std::int32_t y, const Area& area);

  QImage image_;
  int pixelRatio_ = 1;
  std::uint32_t* bits_ = nullptr;
  std::size_t stride_ = 0;
  int width_ = 0;
  int height_ = 0;

  Colour penColor_ = clBlack;
  int penWidth_ = 1;
  PixelPoint penPos_;
  Colour brushColor_ = clWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  int fontSize_ = 8;
  Colour fontColor_ = clBlack;
  FontStyles fontStyle_ = 0;
  TextRaster texts_;

  // Pending spans of the fill, kept to avoid allocating on every fill.
  std::vector<Span> spans_;
  // Per-pixel marks of the border fill, which must not visit a pixel twice once it
  // has painted it, whatever colour that gave; a pixel counts as visited when its
  // mark equals the current generation, so the marks need clearing only when the
  // counter wraps.
  std::vector<std::uint8_t> visited_;
  std::uint8_t generation_ = 0;
};

}  // namespace tmb
