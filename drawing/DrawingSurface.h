#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <string>

#include "drawing/Canvas.h"
#include "drawing/Colour.h"
#include "platform/Errors.h"

namespace tmb {

struct WorldPoint {
  double x = 0;
  double y = 0;
};

// The drawing surface: a picture drawn in world coordinates. A point (x, y) goes
// through a 2 x 3 affine matrix to (u, v), then to the pixel
// (origin.x + scale·u, origin.y − scale·v), rounded with halves to even; so with the
// identity matrix world y grows upward. Pen, brush and font live in the canvas.
// It needs no window: the widget that shows it on screen is ImageControl.
class DrawingSurface {
 public:
  // Row 1 gives u, row 2 gives v; columns multiply x and y, the third is added.
  // Rows and columns are counted from 0 here.
  using AffineMatrix = std::array<std::array<double, 3>, 2>;

  // The picture at the size of the area the surface fills, the world origin at its
  // centre, 60 pixels a unit, a 12-point font and the identity matrix.
  DrawingSurface(int width, int height);
  virtual ~DrawingSurface() = default;
  DrawingSurface(const DrawingSurface&) = delete;
  DrawingSurface& operator=(const DrawingSurface&) = delete;

  int Width() const { return canvas_.Width(); }
  int Height() const { return canvas_.Height(); }
  // Follows a change of the shown area's size; the mapping is left alone.
  void Resize(int width, int height) { canvas_.Resize(width, height); }
  Canvas& GetCanvas() { return canvas_; }
  const Canvas& GetCanvas() const { return canvas_; }
  const QImage& Picture() const { return canvas_.Image(); }
  // Device pixels per pixel of the window that shows the picture; the picture's size
  // and every coordinate here are in device pixels.
  int PixelRatio() const { return canvas_.PixelRatio(); }
  void SetPixelRatio(int ratio) { canvas_.SetPixelRatio(ratio); }

  void SetPenColor(Colour colour) { canvas_.SetPenColor(colour); }
  void SetPenWidth(int width) { canvas_.SetPenWidth(width); }
  void SetBrushColor(Colour colour) { canvas_.SetBrushColor(colour); }
  void SetFontStyle(FontStyles styles) { canvas_.SetFontStyle(styles); }
  void SetFontSize(int points) { canvas_.SetFontSize(points); }
  void SetFontColor(Colour colour) { canvas_.SetFontColor(colour); }
  // Fills the whole picture; the brush is left as it was.
  void Clear(Colour colour);

  void SetOrigin(std::int32_t x, std::int32_t y);
  void ShiftOrigin(std::int32_t dx, std::int32_t dy);
  void SetScale(std::int32_t pixelsPerUnit) { scale = pixelsPerUnit; }
  void ResetMatrix();
  // Multiplies row 1 by fx and row 2 by fy.
  void ScaleMatrix(double fx, double fy);

  // Raises RangeError when a pixel coordinate does not fit 32 bits.
  PixelPoint WorldToScreen(double x, double y) const;
  // Raises OverflowError when the pixel's distance from the origin does not fit 32
  // bits, and ZeroDivideError for scale 0 or a singular matrix.
  WorldPoint ScreenToWorld(std::int32_t sx, std::int32_t sy) const;

  void MoveToWorld(double x, double y);
  void LineToWorld(double x, double y);
  void Line(double x1, double y1, double x2, double y2);
  // With FillStyle::Border the fill stops at the pen colour; with Surface it covers
  // the area of the colour found under the point.
  void FloodFillAt(FillStyle style, double x, double y);
  void FillAt(double x, double y);

  // Draws the text aligned to the point: h is 'L' (text begins there), 'R' (ends
  // there) or anything else (centred); v is 'B' (stands on it), 'T' (hangs below)
  // or anything else (centred); lower case counts too. A positive dx moves the text
  // right, a positive dy moves it up. Returns the pixels it may have changed, cut to
  // the picture.
  PixelRect TextAligned(char h, char v, double x, double y, std::int32_t dx, std::int32_t dy,
                        const std::string& text);
  // Centred for a zero offset; otherwise beside the point on the side the offset
  // points to, the offset being the gap in pixels.
  PixelRect TextAt(std::int32_t dx, std::int32_t dy, double x, double y, const std::string& text);

  // The x range comes first, then the y range.
  void Outline(double x1, double x2, double y1, double y2);
  // The rectangle filled with the brush over whatever was inside it, lines of the
  // pen colour included, and outlined with the pen.
  void Box(double x1, double x2, double y1, double y2);
  // Box painted directly instead of by a flood fill: the same pixels wherever Box's
  // fill reaches (its centre strictly inside the outline and on the picture), and
  // the visible part filled also where the centre lies off the picture. The pen
  // position ends where Box leaves it. Returns the rectangle's pixels, outline
  // included, not cut to the picture.
  PixelRect FillBox(double x1, double x2, double y1, double y2);

  PixelPoint GetOrigin() const { return origin; }
  const AffineMatrix& GetMatrix() const { return matrix; }

  // Pixels per world unit; the window sets it directly once at start-up.
  std::int32_t scale = 0;

 protected:
  PixelPoint origin;
  AffineMatrix matrix{};

 private:
  // The pixels of (x1, y1), (x1, y2), (x2, y2) and (x2, y1), in the order the
  // outline visits them.
  using Corners = std::array<PixelPoint, 4>;
  Corners MapCorners(double x1, double x2, double y1, double y2) const;
  void DrawOutline(const Corners& corners);

  Canvas canvas_;
};

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
  bool operator==(const Vec3&) const = default;
};

// Adds a 3-D viewing set-up to the surface: a rotation into view coordinates built
// from a view-plane normal and an up direction, a view origin, and an oblique
// parallel projection along the direction towards an eye point. It keeps the 3 x 2
// matrix that takes a world vector to the surface's plane; nothing draws with it yet.
class ProjectedSurface : public DrawingSurface {
 public:
  // projection[j][k]: world axis j (x, y, z) into plane axis k (horizontal,
  // vertical). rotation[i]: row i of the world-to-view rotation. Counted from 0.
  using Projection = std::array<std::array<double, 2>, 3>;
  using Rotation = std::array<std::array<double, 3>, 3>;

  ProjectedSurface(int width, int height);

  // Raises InvalidOpError for the zero vector.
  void SetViewNormal(double x, double y, double z);
  void SetViewUp(double x, double y, double z);
  void SetViewOrigin(double x, double y, double z);
  void SetEyePoint(double x, double y, double z);
  Vec3 ToViewCoordinates(const Vec3& p) const;
  void BuildRotation();
  void UpdateProjection();
  void MarkProjectionReady() { projectionReady = true; }

  const Projection& GetProjection() const { return projection; }
  const Rotation& GetRotation() const { return rotation; }
  const Vec3& GetViewOrigin() const { return viewOrigin; }
  const Vec3& GetEyePoint() const { return eyePoint; }
  const Vec3& GetEyeView() const { return eyeView; }
  const Vec3& GetViewNormal() const { return viewNormal; }
  const Vec3& GetViewUp() const { return viewUp; }
  bool ProjectionReady() const { return projectionReady; }

 protected:
  Projection projection{};
  Rotation rotation{};
  Vec3 viewOrigin;
  Vec3 eyePoint;
  Vec3 eyeView;
  Vec3 viewNormal;
  Vec3 viewUp;
  bool projectionReady = false;

 private:
  void RotateRows23(double c, double s);
  void RotateRows31(double c, double s);
  void RotateRows12(double c, double s);
};

// The class of the main window's drawing surface.
class BoardSurface : public ProjectedSurface {
 public:
  using ProjectedSurface::ProjectedSurface;
};

}  // namespace tmb
