/*
 * Checks points and tangents at known values of t, and the inverse against its sampling step.
 */
#include <gtest/gtest.h>

#include "techart/bezier/BezierCurve.h"

namespace {

using game::techart::bezier::BezierCurve;

TEST(BezierCurve, PointsAreClampedTangentsAreNot) {
  const glm::vec3 a(0, 0, 0), b(0, 3, 0), c(3, 3, 0), d(3, 0, 0);
  EXPECT_EQ(BezierCurve::Cube(a, b, c, d, 0.0f), a);
  EXPECT_EQ(BezierCurve::Cube(a, b, c, d, 1.0f), d);
  EXPECT_EQ(BezierCurve::Cube(a, b, c, d, 1.5f), d);
  EXPECT_EQ(BezierCurve::Cube(a, b, c, d, -2.0f), a);
  // At t = 0.5 the weights are 1, 3, 3, 1 over 8: x = (9 + 3) / 8 = 1.5 and y = (9 + 9) / 8 =
  // 2.25.
  EXPECT_NEAR(glm::distance(BezierCurve::Cube(a, b, c, d, 0.5f), glm::vec3(1.5f, 2.25f, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(BezierCurve::Square(a, b, c, 0.5f), glm::vec3(0.75f, 2.25f, 0));
  EXPECT_EQ(BezierCurve::Tangent(a, b, c, d, 0.0f), glm::vec3(0, 9, 0));
  EXPECT_EQ(BezierCurve::Tangent(a, b, c, d, 1.0f), glm::vec3(0, -9, 0));
  // Without clamping, t = 2 gives (-36, -27, 0), far from the end tangent.
  EXPECT_NE(BezierCurve::Tangent(a, b, c, d, 2.0f), BezierCurve::Tangent(a, b, c, d, 1.0f));
}

TEST(BezierCurve, TheInverseSamplesAHundredStepsAndTheSmallestTWinsTies) {
  const glm::vec3 a(0, 0, 0), b(0, 0, 1), c(0, 0, 2), d(0, 0, 3);
  float distance = 0.0f;
  // The curve is the line z = 3t, so z = 1.5 lies at t = 0.5, and the point is 5 away along y. The
  // tolerance is just over one step of 0.01.
  EXPECT_NEAR(BezierCurve::CubeInverse(a, b, c, d, {0, 5, 1.5f}, distance), 0.5f, 0.011f);
  EXPECT_NEAR(distance, 5.0f, 1e-3f);
  // Past the end the closest sample is the last one, just below 1.
  const float last = BezierCurve::CubeInverse(a, b, c, d, {0, 0, 10}, distance);
  EXPECT_LT(last, 1.0f);
  EXPECT_GT(last, 0.985f);
  // All points together: every sample ties, t = 0 wins.
  EXPECT_EQ(BezierCurve::CubeInverse(a, a, a, a, {1, 1, 1}, distance), 0.0f);
}

}  // namespace
