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
}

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
  image_ = std::move(next);
  visited_.clear();
}

void Canvas::Plot(std::int64_t x, std::int64_t y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  reinterpret_cast<std::uint32_t*>(image_.scanLine(static_cast<int>(y)))[x] = rgb;
}

void Canvas::FillSpan(std::int64_t left, std::int64_t right, std::int64_t y, std::uint32_t rgb) {
  if (y < 0 || y >= Height()) return;
  left = std::max<std::int64_t>(left, 0);
  right = std::min<std::int64_t>(right, Width() - 1);
  if (left > right) return;
  auto* line = reinterpret_cast<std::uint32_t*>(image_.scanLine(static_cast<int>(y)));
  std::fill(line + left, line + right + 1, rgb);
}

void Canvas::MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
  const std::int64_t x0 = penPos_.x, y0 = penPos_.y;
  penPos_ = {x, y};
  const std::int64_t dx = x - x0, dy = y - y0;
  const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return;

  // Walk the major axis one pixel a step; the minor coordinate of step i is
  // floor((2·i·minor + major) / (2·major)), the nearest pixel to the true line.
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  const std::int64_t sa = Sign(xMajor ? dx : dy), sb = Sign(xMajor ? dy : dx);
  const std::int64_t major = steps, minor = std::abs(xMajor ? dy : dx);

  const int width = std::max(penWidth_, 1);
  const std::int64_t half = width / 2;
  // A thin pen leaves the end pixel out; a wide one draws it, as a cap.
  const std::int64_t last = width == 1 ? steps - 1 : steps;

  // Only the steps whose major coordinate can touch the picture are walked, so a
  // line reaching far outside costs no more than one across it.
  const std::int64_t lo = half - (width - 1), hi = (xMajor ? Width() : Height()) - 1 + half;
  std::int64_t first = 0, stop = last;
  if (sa > 0) {
    first = std::max(first, lo - a0);
    stop = std::min(stop, hi - a0);
  } else {
    first = std::max(first, a0 - hi);
    stop = std::min(stop, a0 - lo);
  }
  if (first > stop) return;

  const std::int64_t den = 2 * major;
  const __int128 num = static_cast<__int128>(2) * first * minor + major;
  std::int64_t q = static_cast<std::int64_t>(num / den);
  std::int64_t rem = static_cast<std::int64_t>(num % den);

  const std::uint32_t rgb = ToRgb(penColor_);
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
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return kInvalidColour;
  return FromRgb(reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x]);
}

void Canvas::SetPixel(std::int32_t x, std::int32_t y, Colour colour) { Plot(x, y, ToRgb(colour)); }

template <class Fillable>
void Canvas::ScanlineFill(std::int32_t x0, std::int32_t y0, Fillable fillable, bool markVisited) {
  const std::int32_t w = Width(), h = Height();
  const std::uint32_t rgb = ToRgb(brushColor_);
  auto* bits = reinterpret_cast<std::uint32_t*>(image_.bits());
  const std::size_t stride = static_cast<std::size_t>(image_.bytesPerLine()) / 4;
  std::uint16_t* marks = markVisited ? visited_.data() : nullptr;
  auto rowOf = [&](std::int32_t y) { return bits + static_cast<std::size_t>(y) * stride; };
  auto marksOf = [&](std::int32_t y) {
    return marks == nullptr ? nullptr
                            : marks + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
  };

  seeds_.clear();
  seeds_.push_back({x0, y0});
  while (!seeds_.empty()) {
    const PixelPoint seed = seeds_.back();
    seeds_.pop_back();
    std::uint32_t* row = rowOf(seed.y);
    std::uint16_t* mark = marksOf(seed.y);
    if (!fillable(row, mark, seed.x)) continue;
    std::int32_t left = seed.x, right = seed.x;
    while (left > 0 && fillable(row, mark, left - 1)) --left;
    while (right < w - 1 && fillable(row, mark, right + 1)) ++right;
    std::fill(row + left, row + right + 1, rgb);
    if (mark != nullptr) std::fill(mark + left, mark + right + 1, generation_);

    // One seed for every run of fillable pixels above and below the span.
    for (const std::int32_t ny : {seed.y - 1, seed.y + 1}) {
      if (ny < 0 || ny >= h) continue;
      const std::uint32_t* next = rowOf(ny);
      const std::uint16_t* nextMark = marksOf(ny);
      bool inRun = false;
      for (std::int32_t x = left; x <= right; ++x) {
        if (fillable(next, nextMark, x)) {
          if (!inRun) seeds_.push_back({x, ny});
          inRun = true;
        } else {
          inRun = false;
        }
      }
    }
  }
}

void Canvas::FloodFill(std::int32_t x, std::int32_t y, Colour colour, FillStyle style) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  if (brushStyle_ != BrushStyle::Solid) return;
  constexpr std::uint32_t kRgbBits = 0x00FFFFFFu;
  const std::uint32_t key = ToRgb(colour) & kRgbBits;

  if (style == FillStyle::Surface) {
    // Filling an area with its own colour changes nothing (and would never end).
    if ((ToRgb(brushColor_) & kRgbBits) == key) return;
    ScanlineFill(
        x, y,
        [key](const std::uint32_t* row, const std::uint16_t*, std::int32_t px) {
          return (row[px] & kRgbBits) == key;
        },
        false);
    return;
  }

  const std::size_t area = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
  if (visited_.size() != area) {
    visited_.assign(area, 0);
    generation_ = 0;
  }
  if (++generation_ == 0) {
    std::fill(visited_.begin(), visited_.end(), 0);
    generation_ = 1;
  }
  const std::uint16_t gen = generation_;
  ScanlineFill(
      x, y,
      [key, gen](const std::uint32_t* row, const std::uint16_t* mark, std::int32_t px) {
        return (row[px] & kRgbBits) != key && mark[px] != gen;
      },
      true);
}

void Canvas::FillRect(const PixelRect& rect) {
  if (brushStyle_ != BrushStyle::Solid) return;
  const std::uint32_t rgb = ToRgb(brushColor_);
  const std::int64_t top = std::max<std::int64_t>(rect.top, 0);
  const std::int64_t bottom = std::min<std::int64_t>(rect.bottom, Height());
  for (std::int64_t y = top; y < bottom; ++y)
    FillSpan(rect.left, std::int64_t{rect.right} - 1, y, rgb);
}

void Canvas::TextOut(std::int32_t x, std::int32_t y, const std::string& utf8) {
  const TextImage& text = texts_.Render(utf8, fontSize_, fontStyle_);
  if (brushStyle_ == BrushStyle::Solid) {
    const std::uint32_t back = ToRgb(brushColor_);
    for (std::int64_t row = y; row < std::int64_t{y} + text.height; ++row) {
      if (row >= Height()) break;
      FillSpan(x, std::int64_t{x} + text.width - 1, row, back);
    }
  }
  const std::uint32_t ink = ToRgb(fontColor_);
  const std::int64_t left = std::int64_t{x} + text.maskLeft;
  const std::int64_t top = std::int64_t{y} + text.maskTop;
  for (int j = 0; j < text.maskHeight; ++j) {
    const std::int64_t py = top + j;
    if (py < 0) continue;
    if (py >= Height()) break;
    const std::uint8_t* line =
        text.ink.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(text.maskWidth);
    for (int i = 0; i < text.maskWidth; ++i) {
      if (line[i] != 0) Plot(left + i, py, ink);
    }
  }
}

int Canvas::TextWidth(const std::string& utf8) {
  return texts_.Render(utf8, fontSize_, fontStyle_).width;
}

int Canvas::TextHeight(const std::string& utf8) {
  return texts_.Render(utf8, fontSize_, fontStyle_).height;
}

}  // namespace tmb
