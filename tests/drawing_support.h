#pragma once

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/DrawingSurface.h"

namespace tmb {

// Rectangles as "[left, right) x [top, bottom)" in failure messages.
inline void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << "[" << r.left << ", " << r.right << ") x [" << r.top << ", " << r.bottom << ")";
}

}  // namespace tmb

namespace tmb::test {

// Colours as "RGB(r, g, b)" in failure messages.
inline std::string Name(Colour c) {
  return "RGB(" + std::to_string(RedOf(c)) + ", " + std::to_string(GreenOf(c)) + ", " +
         std::to_string(BlueOf(c)) + ")";
}

// How many pixels of each colour lie in the rectangle (right and bottom exclusive).
inline std::map<Colour, int> ColoursIn(const Canvas& canvas, PixelRect r) {
  std::map<Colour, int> count;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) ++count[canvas.Pixel(x, y)];
  }
  return count;
}

// The x positions along row y (or y positions along column x) that have the colour.
inline std::vector<int> XsOf(const Canvas& canvas, int y, Colour c) {
  std::vector<int> xs;
  for (int x = 0; x < canvas.Width(); ++x) {
    if (canvas.Pixel(x, y) == c) xs.push_back(x);
  }
  return xs;
}
inline std::vector<int> YsOf(const Canvas& canvas, int x, Colour c) {
  std::vector<int> ys;
  for (int y = 0; y < canvas.Height(); ++y) {
    if (canvas.Pixel(x, y) == c) ys.push_back(y);
  }
  return ys;
}

// The smallest rectangle holding every pixel that differs from the background.
inline PixelRect ExtentOf(const Canvas& canvas, Colour background) {
  PixelRect r{canvas.Width(), canvas.Height(), -1, -1};
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (canvas.Pixel(x, y) == background) continue;
      r.left = std::min(r.left, x);
      r.top = std::min(r.top, y);
      r.right = std::max(r.right, x + 1);
      r.bottom = std::max(r.bottom, y + 1);
    }
  }
  return r;
}

}  // namespace tmb::test
