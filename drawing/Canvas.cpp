#include "drawing/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace tmb {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t ToRgb(Colour c) {
  return kOpaque | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(c)) << 8) | BlueOf(c);
}

Colour FromRgb(std::uint32_t p) { return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

std::int64_t Sign(std::int64_t v) { return (v > 0) - (v < 0); }

}  // namespace

Canvas::Canvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
  image_.fill(ToRgb(clWhite));
  Adopt();
}

void Canvas::Adopt() {
  stride_ = static_cast<std::size_t>(image_.bytesPerLine()) / 4;
  width_ = image_.width();
  height_ = image_.height();
  Touch();
}

// A copy made to detach has the same size and layout, so only the pixels move.
void Canvas::Touch() { bits_ = reinterpret_cast<std::uint32_t*>(image_.bits()); }

void Canvas::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height()) return;
  QImage next(width, height, QImage::Format_RGB32);
  next.fill(ToRgb(clWhite));
  const int w = std::min(width, Width());
  const int h = std::min(height, Height());
  for (int y = 0; y < h; ++y) {
    std::copy_n(reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y)), w,
                reinterpret_cast<std::uint32_t*>(next.scanLine(y)));
  }
  next.setDevicePixelRatio(pixelRatio_);
  image_ = std::move(next);
  visited_.clear();
  Adopt();
}

void Canvas::SetPixelRatio(int ratio) {
  pixelRatio_ = std::max(ratio, 1);
  image_.setDevicePixelRatio(pixelRatio_);
  Touch();
}

void Canvas::FillSpan(std::int64_t left, std::int64_t right, std::int64_t y, std::uint32_t rgb) {
  if (y < 0 || y >= height_) return;
  left = std::max<std::int64_t>(left, 0);
  right = std::min<std::int64_t>(right, width_ - 1);
  if (left > right) return;
  std::uint32_t* line = Row(y);
  std::fill(line + left, line + right + 1, rgb);
}

void Canvas::MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
  Touch();
  const std::int64_t x0 = penPos_.x, y0 = penPos_.y;
  penPos_ = {x, y};
  const std::uint32_t rgb = ToRgb(penColor_);
  const int width = std::max(penWidth_, 1);
  // Lines along an axis, most of what the board draws, fill a run directly.
  if (width == 1 && ThinAxisLine(x0, y0, x, y, rgb)) return;
  const std::int64_t dx = x - x0, dy = y - y0;
  if (dx == 0 && dy == 0) return;
  if (width == 1 && std::abs(dx) == std::abs(dy)) {
    ThinDiagonal(x0, y0, dx, dy, rgb);
  } else {
    WalkLine(x0, y0, dx, dy, width, rgb);
  }
}

bool Canvas::ThinAxisLine(std::int64_t x0, std::int64_t y0, std::int64_t x, std::int64_t y,
                          std::uint32_t rgb) {
  if (y == y0) {
    if (x > x0) FillSpan(x0, x - 1, y, rgb);
    if (x < x0) FillSpan(x + 1, x0, y, rgb);
    return true;
  }
  if (x != x0 || x0 < 0 || x0 >= width_) return false;
  const std::int64_t first = std::max<std::int64_t>(std::min(y0, y + 1), 0);
  const std::int64_t last = std::min<std::int64_t>(std::max(y0, y - 1), height_ - 1);
  for (std::int64_t row = first; row <= last; ++row) Row(row)[x0] = rgb;
  return true;
}

namespace {

// Narrows lo..hi to the steps i with 0 <= start + step·i < size (step is 1 or -1).
void KeepStepsInside(std::int64_t start, std::int64_t step, std::int64_t size, std::int64_t& lo,
                     std::int64_t& hi) {
  if (step > 0) {
    lo = std::max(lo, -start);
    hi = std::min(hi, size - 1 - start);
  } else {
    lo = std::max(lo, start - (size - 1));
    hi = std::min(hi, start);
  }
}

}  // namespace

// A thin line at 45 degrees, the diagonal of a cell, steps one pixel along both
// axes; only the steps on the picture are walked.
void Canvas::ThinDiagonal(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy,
                          std::uint32_t rgb) {
  const std::int64_t sx = Sign(dx), sy = Sign(dy);
  std::int64_t lo = 0, hi = std::abs(dx) - 1;
  KeepStepsInside(x0, sx, width_, lo, hi);
  KeepStepsInside(y0, sy, height_, lo, hi);
  for (std::int64_t i = lo; i <= hi; ++i) Row(y0 + sy * i)[x0 + sx * i] = rgb;
}

// Walks the major axis one pixel a step; the minor coordinate of step i is
// floor((2·i·minor + major) / (2·major)), the nearest pixel to the true line. A thin
// pen leaves the end pixel out; a wide one draws it, as a cap.
void Canvas::WalkLine(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy, int width,
                      std::uint32_t rgb) {
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  const std::int64_t sa = Sign(xMajor ? dx : dy), sb = Sign(xMajor ? dy : dx);
  const std::int64_t major = std::max(std::abs(dx), std::abs(dy));
  const std::int64_t minor = std::abs(xMajor ? dy : dx);
  const std::int64_t half = width / 2;
  // Only the steps whose pen (rows or columns a - half to a - half + width - 1)
  // touches the picture are walked, so a line reaching far outside costs no more
  // than one across it.
  std::int64_t first = 0, stop = width == 1 ? major - 1 : major;
  KeepStepsInside(a0 - (half - (width - 1)), sa, (xMajor ? width_ : height_) + width - 1, first,
                  stop);
  if (first > stop) return;

  const std::int64_t den = 2 * major;
  const __int128 num = static_cast<__int128>(2) * first * minor + major;
  std::int64_t q = static_cast<std::int64_t>(num / den);
  std::int64_t rem = static_cast<std::int64_t>(num % den);
  for (std::int64_t i = first; i <= stop; ++i) {
    const std::int64_t a = a0 + sa * i, b = b0 + sb * q;
    const std::int64_t px = xMajor ? a : b, py = xMajor ? b : a;
    if (width == 1) {
      Plot(px, py, rgb);
    } else {
      for (std::int64_t row = py - half; row < py - half + width; ++row) {
        FillSpan(px - half, px - half + width - 1, row, rgb);
      }
    }
    rem += 2 * minor;
    if (rem >= den) {
      rem -= den;
      ++q;
    }
  }
}

Colour Canvas::Pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColour;
  return FromRgb(reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x]);
}

void Canvas::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
  Touch();
  Plot(x, y, ToRgb(colour));
}

namespace {

// The area of the surface fill: pixels of one colour; painting takes them out.
struct SurfaceArea {
  std::uint32_t target;
  std::uint32_t brush;
  bool Inside(std::uint32_t* row, std::uint8_t*, std::int32_t x) const { return row[x] == target; }
  void Paint(std::uint32_t* row, std::uint8_t*, std::int32_t x) const { row[x] = brush; }
};

// The area of the border fill: pixels not of the border colour and not visited yet.
struct BorderArea {
  std::uint32_t border;  // without the opaque bits
  std::uint32_t brush;
  std::uint8_t generation;
  bool Inside(std::uint32_t* row, std::uint8_t* marks, std::int32_t x) const {
    return (row[x] & 0x00FFFFFFu) != border && marks[x] != generation;
  }
  void Paint(std::uint32_t* row, std::uint8_t* marks, std::int32_t x) const {
    row[x] = brush;
    marks[x] = generation;
  }
};

}  // namespace

// The span fill: each pending span is a run of a row to look at, with the
// direction it was reached from; runs found inside are painted as they are walked
// and give new spans for the rows beyond, and for the row they came from only
// where they reach past the span that led to them. Every pixel is read a few times
// at most.
template <class Area>
void Canvas::SpanFill(std::int32_t x, std::int32_t y, const Area& area) {
  spans_.clear();
  spans_.push_back({x, x, y, 1});
  spans_.push_back({x, x, y - 1, -1});
  while (!spans_.empty()) {
    const Span s = spans_.back();
    spans_.pop_back();
    if (s.y < 0 || s.y >= height_) continue;
    std::uint32_t* row = Row(s.y);
    std::uint8_t* marks =
        visited_.empty() ? nullptr : visited_.data() + static_cast<std::size_t>(s.y) * width_;
    auto in = [&](std::int32_t px) {
      return px >= 0 && px < width_ && area.Inside(row, marks, px);
    };

    std::int32_t x1 = s.left;
    std::int32_t runStart = x1;
    if (in(x1)) {
      while (in(runStart - 1)) area.Paint(row, marks, --runStart);
      if (runStart < x1) spans_.push_back({runStart, x1 - 1, s.y - s.dy, -s.dy});
    }
    while (x1 <= s.right) {
      while (in(x1)) area.Paint(row, marks, x1++);
      if (x1 > runStart) spans_.push_back({runStart, x1 - 1, s.y + s.dy, s.dy});
      if (x1 - 1 > s.right) spans_.push_back({s.right + 1, x1 - 1, s.y - s.dy, -s.dy});
      ++x1;
      while (x1 < s.right && !in(x1)) ++x1;
      runStart = x1;
    }
  }
}

void Canvas::FloodFill(std::int32_t x, std::int32_t y, Colour colour, FillStyle style) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (brushStyle_ != BrushStyle::Solid) return;
  Touch();
  const std::uint32_t brush = ToRgb(brushColor_);

  if (style == FillStyle::Surface) {
    const std::uint32_t target = ToRgb(colour);
    // Filling an area with its own colour changes nothing (and would never end).
    if (brush == target || Row(y)[x] != target) return;
    SpanFill(x, y, SurfaceArea{target, brush});
    return;
  }

  const std::uint32_t border = ToRgb(colour) & 0x00FFFFFFu;
  if ((Row(y)[x] & 0x00FFFFFFu) == border) return;
  const std::size_t area = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  if (visited_.size() != area) {
    visited_.assign(area, 0);
    generation_ = 0;
  }
  if (++generation_ == 0) {
    std::fill(visited_.begin(), visited_.end(), 0);
    generation_ = 1;
  }
  SpanFill(x, y, BorderArea{border, brush, generation_});
}

void Canvas::FillRect(const PixelRect& rect) {
  if (brushStyle_ != BrushStyle::Solid) return;
  Touch();
  const std::uint32_t rgb = ToRgb(brushColor_);
  const std::int64_t top = std::max<std::int64_t>(rect.top, 0);
  const std::int64_t bottom = std::min<std::int64_t>(rect.bottom, Height());
  for (std::int64_t y = top; y < bottom; ++y)
    FillSpan(rect.left, std::int64_t{rect.right} - 1, y, rgb);
}

void Canvas::FillAround(const PixelRect& rect, const PixelRect& keep, Colour colour) {
  Touch();
  const std::uint32_t rgb = ToRgb(colour);
  const PixelRect area = Intersection(rect, ClipRect());
  const PixelRect hole = Intersection(area, keep);
  for (std::int64_t y = area.top; y < area.bottom; ++y) {
    if (y < hole.top || y >= hole.bottom) {
      FillSpan(area.left, std::int64_t{area.right} - 1, y, rgb);
    } else {
      FillSpan(area.left, std::int64_t{hole.left} - 1, y, rgb);
      FillSpan(hole.right, std::int64_t{area.right} - 1, y, rgb);
    }
  }
}

void Canvas::Rectangle(const PixelRect& rect) {
  if (rect.Empty()) return;
  const std::int64_t left = rect.left, top = rect.top;
  const std::int64_t right = std::int64_t{rect.right} - 1, bottom = std::int64_t{rect.bottom} - 1;
  if (penWidth_ > 1) {
    if (right - left >= 2 && bottom - top >= 2)
      FillRect({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1});
    const PixelPoint pen = penPos_;
    MoveTo(rect.left, rect.top);
    LineTo(rect.left, rect.bottom - 1);
    LineTo(rect.right - 1, rect.bottom - 1);
    LineTo(rect.right - 1, rect.top);
    LineTo(rect.left, rect.top);
    penPos_ = pen;
    return;
  }
  if (right < 0 || bottom < 0 || left >= width_ || top >= height_) return;
  Touch();
  const std::uint32_t pen = ToRgb(penColor_), brush = ToRgb(brushColor_);
  const bool solid = brushStyle_ == BrushStyle::Solid;
  // Each row is written once, left to right: the frame's pixels and the brush's
  // between them.
  const std::int64_t first = std::max<std::int64_t>(top, 0);
  const std::int64_t last = std::min<std::int64_t>(bottom, height_ - 1);
  const std::int64_t innerLeft = std::max<std::int64_t>(left + 1, 0);
  const std::int64_t innerRight = std::min<std::int64_t>(right - 1, width_ - 1);
  const bool leftSeen = left >= 0, rightSeen = right < width_;
  for (std::int64_t y = first; y <= last; ++y) {
    std::uint32_t* line = Row(y);
    if (y == top || y == bottom) {
      FillSpan(left, right, y, pen);
      continue;
    }
    if (leftSeen) line[left] = pen;
    if (solid && innerLeft <= innerRight) std::fill(line + innerLeft, line + innerRight + 1, brush);
    if (rightSeen) line[right] = pen;
  }
}

void Canvas::FillTriangle(const PixelRect& square, Corner corner) {
  if (brushStyle_ != BrushStyle::Solid || square.Empty()) return;
  const std::int64_t n =
      std::min(std::int64_t{square.right} - square.left, std::int64_t{square.bottom} - square.top);
  const bool leftSide = corner == Corner::LeftTop || corner == Corner::LeftBottom;
  const bool topSide = corner == Corner::LeftTop || corner == Corner::RightTop;
  const std::int64_t x0 = leftSide ? square.left : std::int64_t{square.right} - n;
  const std::int64_t y0 = topSide ? square.top : std::int64_t{square.bottom} - n;
  // Only the rows on the picture are walked.
  const std::int64_t first = std::max<std::int64_t>(0, -y0);
  const std::int64_t last = std::min<std::int64_t>(n - 1, height_ - 1 - y0);
  if (first > last) return;
  Touch();
  const std::uint32_t rgb = ToRgb(brushColor_);
  // Row b of the square holds the pixels a (0 ≤ a < n) on the corner's side of the
  // diagonal: a + b < n − 1 or a + b > n − 1 for the diagonal through the other two
  // corners, a < b or a > b for the other.
  for (std::int64_t b = first; b <= last; ++b) {
    std::int64_t from = 0, to = -1;
    switch (corner) {
      case Corner::LeftTop:
        to = n - 2 - b;
        break;
      case Corner::LeftBottom:
        to = b - 1;
        break;
      case Corner::RightTop:
        from = b + 1;
        to = n - 1;
        break;
      case Corner::RightBottom:
        from = n - b;
        to = n - 1;
        break;
    }
    if (from <= to) FillSpan(x0 + from, x0 + to, y0 + b, rgb);
  }
}

PixelRect Canvas::TextOut(std::int32_t x, std::int32_t y, const std::string& utf8) {
  return DrawText(x, y, Typeset(utf8));
}

const TextImage& Canvas::Typeset(const std::string& utf8) {
  return texts_.Render(utf8, fontSize_, fontStyle_);
}

PixelRect Canvas::DrawText(std::int32_t x, std::int32_t y, const TextImage& text) {
  const bool solid = brushStyle_ == BrushStyle::Solid;
  const std::int64_t left = std::int64_t{x} + text.maskLeft;
  const std::int64_t top = std::int64_t{y} + text.maskTop;
  const auto Rect = [](std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h) {
    // Far off the picture a rectangle is only ever met by the picture as empty.
    const auto Fit = [](std::int64_t v) {
      return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -(1 << 30), 1 << 30));
    };
    return PixelRect{Fit(l), Fit(t), Fit(l + w), Fit(t + h)};
  };
  const PixelRect box = solid ? Rect(x, y, text.width, text.height) : PixelRect{};
  const PixelRect mask =
      text.ink.empty() ? PixelRect{} : Rect(left, top, text.maskWidth, text.maskHeight);
  const PixelRect touched = Intersection(Union(box, mask), ClipRect());
  if (touched.Empty()) return {};
  Touch();
  if (solid) {
    const std::uint32_t back = ToRgb(brushColor_);
    const PixelRect shown = Intersection(box, ClipRect());
    for (std::int64_t row = shown.top; row < shown.bottom; ++row)
      FillSpan(x, std::int64_t{x} + text.width - 1, row, back);
  }
  const std::uint32_t ink = ToRgb(fontColor_);
  for (int j = 0; j < text.maskHeight; ++j) {
    const std::int64_t py = top + j;
    if (py < 0) continue;
    if (py >= height_) break;
    const std::uint8_t* line =
        text.ink.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(text.maskWidth);
    for (int i = 0; i < text.maskWidth; ++i) {
      if (line[i] != 0) Plot(left + i, py, ink);
    }
  }
  return touched;
}

int Canvas::TextWidth(const std::string& utf8) { return Typeset(utf8).width; }

int Canvas::TextHeight(const std::string& utf8) { return Typeset(utf8).height; }

}  // namespace tmb
