// The 3-D viewing set-up of the drawing surface.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "drawing/DrawingSurface.h"

namespace tmb {
namespace {

// Checks how a drawing surface derives its rotation, eye position and 3-by-2 projection from a
// view normal, an up direction, a view origin and an eye point. A table compares exact matrices
// after at most one setter call, and a skewed set-up is then tested by its geometric properties
// alone. The matrices are read straight after the setters, with no separate update step between
// them.
const double kRoot3 = std::sqrt(3.0);

// Equal within rounding, relative to the size of the values.
void ExpectClose(double actual, double expected, const std::string& what) {
  // The floor of 1 keeps the tolerance at 1e-12 for small or zero values, while an expected -1e20
  // allows a difference of 1e8.
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::abs(expected))) << what;
}

struct ProjectionCase {
  const char* name;
  std::function<void(ProjectedSurface&)> change;
  // Rows are the view's axes in world coordinates, so multiplying by a world offset gives view
  // coordinates.
  ProjectedSurface::Rotation rotation;
  // The eye relative to the view origin, after rotation: an eye height of 6 and an origin at z =
  // -6 give a depth of 12.
  Vec3 eyeView;
  // One row per world axis, one column per screen axis, with the rotation already included. A
  // point at view depth z shifts by -z * eye.x / eye.z across, hence -kRoot3 / 6 in the initial
  // last row.
  ProjectedSurface::Projection projection;
};

TEST(Projection, SetUpAndChangesGiveTheseMatrices) {
  const ProjectedSurface::Rotation identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const ProjectedSurface::Projection initial{{{1, 0}, {0, 1}, {-kRoot3 / 6, -1.0 / 6}}};
  // Two rows cover degenerate input: a normal parallel to the up direction still needs a vertical,
  // here world -z, and an eye at depth 0 must give large finite slopes instead of a division by
  // zero.
  const ProjectionCase cases[] = {
      {"after construction", [](ProjectedSurface&) {}, identity, {kRoot3, 1, 6}, initial},
      {"normal of length 5",
       [](ProjectedSurface& i) { i.SetViewNormal(0, 0, 5); },
       identity,
       {kRoot3, 1, 6},
       initial},
      {"normal along x",
       [](ProjectedSurface& i) { i.SetViewNormal(1, 0, 0); },
       {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}},
       {-6, 1, kRoot3},
       {{{2 * kRoot3, -1 / kRoot3}, {0, 1}, {-1, 0}}}},
      {"normal along the up direction",
       [](ProjectedSurface& i) { i.SetViewNormal(0, 1, 0); },
       {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
       {kRoot3, -6, 1},
       {{{1, 0}, {-kRoot3, 6}, {0, -1}}}},
      {"up along x",
       [](ProjectedSurface& i) { i.SetViewUp(1, 0, 0); },
       {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
       {-1, kRoot3, 6},
       {{{0, 1}, {-1, 0}, {1.0 / 6, -kRoot3 / 6}}}},
      {"up of length 7 changes nothing",
       [](ProjectedSurface& i) { i.SetViewUp(0, 7, 0); },
       identity,
       {kRoot3, 1, 6},
       initial},
      {"eye in the view plane",
       [](ProjectedSurface& i) { i.SetEyePoint(1, 1, 0); },
       identity,
       {1, 1, 0},
       {{{1, 0}, {0, 1}, {-1e20, -1e20}}}},
      {"view origin behind",
       [](ProjectedSurface& i) { i.SetViewOrigin(0, 0, -6); },
       identity,
       {kRoot3, 1, 12},
       {{{1, 0}, {0, 1}, {-kRoot3 / 12, -1.0 / 12}}}},
  };
  for (const ProjectionCase& c : cases) {
    // A new surface for each row, so that no change carries over into the next case.
    ProjectedSurface image(100, 100);
    c.change(image);
    EXPECT_TRUE(image.ProjectionReady()) << c.name;
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < 3; ++k) {
        ExpectClose(image.GetRotation()[i][k], c.rotation[i][k],
                    std::string(c.name) + " rotation " + std::to_string(i) + std::to_string(k));
      }
      for (int k = 0; k < 2; ++k) {
        ExpectClose(image.GetProjection()[i][k], c.projection[i][k],
                    std::string(c.name) + " projection " + std::to_string(i) + std::to_string(k));
      }
    }
    ExpectClose(image.GetEyeView().x, c.eyeView.x, std::string(c.name) + " eye x");
    ExpectClose(image.GetEyeView().y, c.eyeView.y, std::string(c.name) + " eye y");
    ExpectClose(image.GetEyeView().z, c.eyeView.z, std::string(c.name) + " eye z");
  }
}

TEST(Projection, NormalIsStoredAsAUnitVector) {
  ProjectedSurface image(10, 10);
  image.SetViewNormal(0, 0, 5);
  EXPECT_EQ(image.GetViewNormal(), (Vec3{0, 0, 1}));
  image.SetViewNormal(3, 0, 4);
  // The length of (3, 0, 4) is 5, which gives 0.6 and 0.8.
  EXPECT_EQ(image.GetViewNormal(), (Vec3{0.6, 0, 0.8}));
  image.SetViewUp(0, 9, 0);
  // Unlike the normal, the up direction keeps the length it was given.
  EXPECT_EQ(image.GetViewUp(), (Vec3{0, 9, 0}));
  // A zero vector has no direction to scale to unit length.
  EXPECT_THROW(image.SetViewNormal(0, 0, 0), InvalidOpError);
}

// For any normal and up direction: the rotation is proper, turns the normal into
// the depth axis and the up direction into the vertical, and the direction towards
// the eye projects to nothing.
TEST(Projection, ArbitrarySetUpKeepsTheRotationProper) {
  ProjectedSurface image(10, 10);
  image.SetViewNormal(1, 2, 3);
  // Not perpendicular to the normal: their dot product is -1 + 2 + 1.5 = 2.5, so the vertical
  // can't simply be the up direction scaled.
  image.SetViewUp(-1, 1, 0.5);
  image.SetViewOrigin(2, -1, 4);
  image.SetEyePoint(5, 7, -3);
  const auto& r = image.GetRotation();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double dot = 0;
      for (int k = 0; k < 3; ++k) dot += r[i][k] * r[j][k];
      EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-12);
    }
  }
  const double det = r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) -
                     r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
                     r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
  // Orthonormal rows alone would also admit a mirror image, whose determinant is -1.
  EXPECT_NEAR(det, 1, 1e-12);

  const Vec3 n = image.GetViewNormal();
  const Vec3 along = image.ToViewCoordinates({2 + n.x, -1 + n.y, 4 + n.z});
  EXPECT_NEAR(along.x, 0, 1e-12);
  EXPECT_NEAR(along.y, 0, 1e-12);
  EXPECT_NEAR(along.z, 1, 1e-12);
  // The view origin plus the up direction. Its depth goes unchecked because the up direction leans
  // out of the view plane.
  const Vec3 up = image.ToViewCoordinates({2 - 1, -1 + 1, 4 + 0.5});
  EXPECT_NEAR(up.x, 0, 1e-12);
  EXPECT_GT(up.y, 0);

  // Eye point minus view origin, (3, 8, -7).
  const Vec3 d{5 - 2, 7 + 1, -3 - 4};
  const auto& p = image.GetProjection();
  EXPECT_NEAR(d.x * p[0][0] + d.y * p[1][0] + d.z * p[2][0], 0, 1e-12);
  EXPECT_NEAR(d.x * p[0][1] + d.y * p[1][1] + d.z * p[2][1], 0, 1e-12);
}

TEST(Projection, TheWindowSurfaceHasTheSameSetUp) {
  BoardSurface image(640, 480);
  EXPECT_TRUE(image.ProjectionReady());
  EXPECT_EQ(image.GetEyePoint(), (Vec3{kRoot3, 1, 6}));
  EXPECT_EQ(image.GetViewOrigin(), (Vec3{0, 0, 0}));
  // The origin is the middle of the 640 by 480 surface.
  EXPECT_EQ(image.GetOrigin(), (PixelPoint{320, 240}));
  EXPECT_EQ(image.scale, 60);
}

}  // namespace
}  // namespace tmb
