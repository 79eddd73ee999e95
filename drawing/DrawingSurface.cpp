/*
 * Draws in world coordinates by turning each point into pixels and handing it to the canvas, and
 * derives a rotation and an oblique projection for 3-D viewing. The line, fill, box and text calls
 * go through WorldToScreen, which reads origin, scale and matrix at that moment, so changing them
 * affects only later drawing. In the 3-D part each setter recomputes at once: a new normal or up
 * direction rebuilds the rotation and then the projection, while a new view origin or eye point
 * rebuilds only the projection.
 */
#include "drawing/DrawingSurface.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Checked.h"
#include "platform/Rounding.h"

namespace tmb {

namespace {

// a + b in 32 bits, raising OverflowError when the sum does not fit.
std::int32_t Add32(std::int32_t a, std::int64_t b) {
  // The sum is written back into a, which is a copy, so the caller's coordinate stays unchanged.
  AddChecked(a, b);
  return a;
}

double Dot(const std::array<double, 3>& row, const Vec3& v) {
  return row[0] * v.x + row[1] * v.y + row[2] * v.z;
}

}  // namespace

// ---------------------------------------------------------------- DrawingSurface

DrawingSurface::DrawingSurface(int width, int height) : canvas_(width, height) {
  // The canvas already exists here, so its size can be read; integer halves put the origin of a
  // 101-pixel width at column 50.
  SetOrigin(Width() / 2, Height() / 2);
  SetScale(60);
  SetFontSize(12);
  ResetMatrix();
}

void DrawingSurface::Clear(Colour colour) {
  // FillRect paints with the current brush, so colour and style are both saved, forced and put
  // back; a patterned style left in place would not cover everything.
  const Colour brushColour = canvas_.BrushColor();
  const BrushStyle brushStyle = canvas_.GetBrushStyle();
  canvas_.SetBrushColor(colour);
  canvas_.SetBrushStyle(BrushStyle::Solid);
  canvas_.FillRect(canvas_.ClipRect());
  canvas_.SetBrushColor(brushColour);
  canvas_.SetBrushStyle(brushStyle);
}

void DrawingSurface::SetOrigin(std::int32_t x, std::int32_t y) { origin = {x, y}; }

void DrawingSurface::ShiftOrigin(std::int32_t dx, std::int32_t dy) {
  origin = {Add32(origin.x, dx), Add32(origin.y, dy)};
}

void DrawingSurface::ResetMatrix() { matrix = {{{1, 0, 0}, {0, 1, 0}}}; }

// The third column is scaled too, so an offset already in the matrix grows with the picture: row
// (1, 0, 5) times 2 becomes (2, 0, 10).
void DrawingSurface::ScaleMatrix(double fx, double fy) {
  for (double& m : matrix[0]) m *= fx;
  for (double& m : matrix[1]) m *= fy;
}

// Pixel rows grow downward, hence the subtraction of v. With origin (200, 150), scale 60 and the
// identity matrix, (1.5, 2) lands on (290, 30).
PixelPoint DrawingSurface::WorldToScreen(double x, double y) const {
  const double u = matrix[0][0] * x + matrix[0][1] * y + matrix[0][2];
  const double v = matrix[1][0] * x + matrix[1][1] * y + matrix[1][2];
  return {RoundHalfEven(scale * u + origin.x), RoundHalfEven(origin.y - scale * v)};
}

// Inverts WorldToScreen by Cramer's rule, apart from the rounding: pixel (290, 30) with origin
// (200, 150) and scale 60 gives du 90 and dv 120, hence (1.5, 2).
WorldPoint DrawingSurface::ScreenToWorld(std::int32_t sx, std::int32_t sy) const {
  const double det = matrix[0][0] * matrix[1][1] - matrix[0][1] * matrix[1][0];
  // The subtrahend is widened before it is negated, because the smallest 32-bit value has no
  // 32-bit negative.
  const std::int32_t du = Add32(sx, -std::int64_t{origin.x});
  const std::int32_t dv = Add32(origin.y, -std::int64_t{sy});
  // Floating-point division by zero would quietly give infinities or NaN, so the error is raised
  // explicitly. The test is exact: a nearly singular matrix passes.
  if (scale == 0 || det == 0) throw ZeroDivideError();
  const double u = static_cast<double>(du) / scale - matrix[0][2];
  const double v = static_cast<double>(dv) / scale - matrix[1][2];
  return {(matrix[1][1] * u - matrix[0][1] * v) / det, (matrix[0][0] * v - matrix[1][0] * u) / det};
}

void DrawingSurface::MoveToWorld(double x, double y) {
  const PixelPoint p = WorldToScreen(x, y);
  canvas_.MoveTo(p.x, p.y);
}

void DrawingSurface::LineToWorld(double x, double y) {
  const PixelPoint p = WorldToScreen(x, y);
  canvas_.LineTo(p.x, p.y);
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2) {
  MoveToWorld(x1, y1);
  LineToWorld(x2, y2);
}

void DrawingSurface::FloodFillAt(FillStyle style, double x, double y) {
  const PixelPoint p = WorldToScreen(x, y);
  const Colour colour = style == FillStyle::Border ? canvas_.PenColor() : canvas_.Pixel(p.x, p.y);
  canvas_.FloodFill(p.x, p.y, colour, style);
}

void DrawingSurface::FillAt(double x, double y) { FloodFillAt(FillStyle::Surface, x, y); }

PixelRect DrawingSurface::TextAligned(char h, char v, double x, double y, std::int32_t dx,
                                      std::int32_t dy, const std::string& text) {
  const PixelPoint p = WorldToScreen(x, y);
  const TextImage& set = canvas_.Typeset(text);
  const std::int32_t w = set.width;
  const std::int32_t ht = set.height;
  std::int32_t left = 0;
  // The cast keeps a negative char out of toupper, where it would be undefined. For a text 31 wide
  // at column 100 with dx 4, 'L' starts at 104, 'R' at 73 and centring at 89.
  switch (std::toupper(static_cast<unsigned char>(h))) {
    case 'L':
      left = Add32(p.x, dx);
      break;
    case 'R':
      left = Add32(Add32(p.x, -std::int64_t{w}), dx);
      break;
    default:
      left = Add32(Add32(p.x, -std::int64_t{w / 2}), dx);
      break;
  }
  std::int32_t top = 0;
  // Moving up means a smaller row, so dy is subtracted in every case: a text 20 high at row 100
  // with dy 3 has its top at 77 for 'B', 97 for 'T' and 87 when centred.
  switch (std::toupper(static_cast<unsigned char>(v))) {
    case 'B':
      top = Add32(Add32(p.y, -std::int64_t{ht}), -std::int64_t{dy});
      break;
    case 'T':
      top = Add32(p.y, -std::int64_t{dy});
      break;
    default:
      top = Add32(Add32(p.y, -std::int64_t{ht / 2}), -std::int64_t{dy});
      break;
  }
  return canvas_.DrawText(left, top, set);
}

PixelRect DrawingSurface::TextAt(std::int32_t dx, std::int32_t dy, double x, double y,
                                 const std::string& text) {
  // The sign of each offset picks the alignment and its size stays as the gap: dx -4 gives 'R', so
  // the text ends 4 pixels left of the point.
  const char h = dx == 0 ? 'C' : (dx > 0 ? 'L' : 'R');
  const char v = dy == 0 ? 'C' : (dy > 0 ? 'B' : 'T');
  return TextAligned(h, v, x, y, dx, dy, text);
}

// Neighbours in this order share a side; swapping two would make the outline cross itself. Entries
// 0 and 2 are opposite corners, which FillBox relies on.
DrawingSurface::Corners DrawingSurface::MapCorners(double x1, double x2, double y1,
                                                   double y2) const {
  return {WorldToScreen(x1, y1), WorldToScreen(x1, y2), WorldToScreen(x2, y2),
          WorldToScreen(x2, y1)};
}

void DrawingSurface::DrawOutline(const Corners& corners) {
  canvas_.MoveTo(corners[0].x, corners[0].y);
  // Ending on index 0 closes the figure and brings the pen position back to the first corner.
  for (int i : {1, 2, 3, 0}) canvas_.LineTo(corners[i].x, corners[i].y);
}

void DrawingSurface::Outline(double x1, double x2, double y1, double y2) {
  DrawOutline(MapCorners(x1, x2, y1, y2));
}

void DrawingSurface::Box(double x1, double x2, double y1, double y2) {
  // The outline is first drawn in a colour one step away from the pen's, so that
  // the border fill stops only there and paints over lines of the pen colour
  // inside; then the real outline goes over it. The corners are mapped once.
  const Corners corners = MapCorners(x1, x2, y1, y2);
  const Colour pen = canvas_.PenColor();
  // Flipping the two lowest bits always gives a different colour, and flipping them again restores
  // it: binary 01 becomes 10, then 01.
  SetPenColor(pen ^ 3u);
  DrawOutline(corners);
  // The fill takes the current pen colour as its border, so it has to run while the altered colour
  // is set.
  FloodFillAt(FillStyle::Border, (x1 + x2) / 2, (y1 + y2) / 2);
  SetPenColor(canvas_.PenColor() ^ 3u);
  DrawOutline(corners);
  SetPenColor(pen);
}

PixelRect DrawingSurface::FillBox(double x1, double x2, double y1, double y2) {
  const Corners corners = MapCorners(x1, x2, y1, y2);
  const PixelPoint a = corners[0], b = corners[2];
  // ResetMatrix and ScaleMatrix keep the off-diagonal entries zero, so the sides stay horizontal
  // and vertical and two opposite corners describe the box. Spanning takes them in whichever order
  // mirroring leaves them.
  const PixelRect rect = Spanning(a, b);
  canvas_.Rectangle(rect);
  canvas_.MoveTo(a.x, a.y);
  return rect;
}

// ---------------------------------------------------------------- ProjectedSurface

ProjectedSurface::ProjectedSurface(int width, int height) : DrawingSurface(width, height) {
  // The first setters compute with vectors that are still zero; rotation and projection are
  // meaningful only once all four have run.
  SetViewNormal(0, 0, 1);
  SetViewUp(0, 1, 0);
  SetViewOrigin(0, 0, 0);
  SetEyePoint(std::sqrt(3.0), 1, 6);
  MarkProjectionReady();
}

void ProjectedSurface::SetViewNormal(double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  // Checked before anything is stored, so a rejected vector leaves the old normal and rotation in
  // force.
  if (length == 0) throw InvalidOpError();
  viewNormal = {x / length, y / length, z / length};
  BuildRotation();
}

void ProjectedSurface::SetViewUp(double x, double y, double z) {
  viewUp = {x, y, z};
  BuildRotation();
}

void ProjectedSurface::SetViewOrigin(double x, double y, double z) {
  viewOrigin = {x, y, z};
  UpdateProjection();
}

void ProjectedSurface::SetEyePoint(double x, double y, double z) {
  eyePoint = {x, y, z};
  UpdateProjection();
}

Vec3 ProjectedSurface::ToViewCoordinates(const Vec3& p) const {
  const Vec3 d{p.x - viewOrigin.x, p.y - viewOrigin.y, p.z - viewOrigin.z};
  // The rotation's rows are the view axes in world coordinates, so each dot product is the
  // component along one axis.
  return {Dot(rotation[0], d), Dot(rotation[1], d), Dot(rotation[2], d)};
}

void ProjectedSurface::RotateRows23(double c, double s) {
  for (int k = 0; k < 3; ++k) {
    // Both old entries are read before either is overwritten. The rows stay perpendicular and of
    // unit length only if c² + s² is 1, which BuildRotation's arguments provide.
    const double r2 = rotation[1][k], r3 = rotation[2][k];
    rotation[1][k] = c * r2 - s * r3;
    rotation[2][k] = s * r2 + c * r3;
  }
}

void ProjectedSurface::RotateRows31(double c, double s) {
  for (int k = 0; k < 3; ++k) {
    const double r3 = rotation[2][k], r1 = rotation[0][k];
    rotation[2][k] = c * r3 - s * r1;
    rotation[0][k] = s * r3 + c * r1;
  }
}

void ProjectedSurface::RotateRows12(double c, double s) {
  for (int k = 0; k < 3; ++k) {
    const double r1 = rotation[0][k], r2 = rotation[1][k];
    rotation[0][k] = c * r1 - s * r2;
    rotation[1][k] = s * r1 + c * r2;
  }
}

void ProjectedSurface::BuildRotation() {
  static constexpr Rotation kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  // Starting afresh keeps rounding errors from piling up over repeated calls.
  rotation = kIdentity;
  const Vec3& n = viewNormal;
  // First turn about the x axis until the normal has no y part left, then about
  // the y axis until it is the depth axis.
  const double h = std::sqrt(n.y * n.y + n.z * n.z);
  // For the normal (0, 0.6, 0.8), h is 1 and the third row becomes the normal itself. A normal
  // along x has h 0; the turn is skipped to avoid dividing by zero, and the next one suffices.
  if (h > 1e-10) RotateRows23(n.z / h, n.y / h);
  // The normal has unit length, so h and -n.x serve directly as cosine and sine.
  RotateRows31(h, -n.x);
  // Then about the depth axis until the up direction points up; an up direction
  // along the normal leaves nothing to turn by.
  const double e1 = Dot(rotation[0], viewUp);
  const double e2 = Dot(rotation[1], viewUp);
  const double l = std::sqrt(e2 * e2 + e1 * e1);
  // Afterwards the up direction has no horizontal part and a positive vertical part of length l.
  if (l > 1e-10) RotateRows12(e2 / l, e1 / l);
  // The projection is computed from the rotation, so it must follow the last turn.
  UpdateProjection();
}

void ProjectedSurface::UpdateProjection() {
  eyeView = ToViewCoordinates(eyePoint);
  double u = 1e20, v = 1e20;
  // A projection direction lying in the view plane is taken as a very steep one.
  if (std::abs(eyeView.z) >= 1e-10) {
    u = eyeView.x / eyeView.z;
    v = eyeView.y / eyeView.z;
  }
  for (int j = 0; j < 3; ++j) {
    // Each unit of depth shifts a point by -u and -v, so the eye direction itself projects to
    // zero: view vector (√3, 1, 6) gives √3 - 6·(√3/6) = 0.
    projection[j][0] = rotation[0][j] - rotation[2][j] * u;
    projection[j][1] = rotation[1][j] - rotation[2][j] * v;
  }
}

}  // namespace tmb
