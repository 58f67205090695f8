/*
 * Checks PerlinNoise as a function of two floats: results stay between 0 and 1, nearby points give
 * nearby results, and huge or non-finite coordinates still yield a defined value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/PerlinNoise.h"

using platform::core::PerlinNoise;

TEST(PerlinNoise, StaysWithinZeroToOneAndVaries) {
  // Each bound starts at the opposite end, so the last two checks pass only if samples really fell
  // below 0.25 and rose above 0.75; a constant result would fail.
  float lo = 1.0f, hi = 0.0f;
  for (float x = -300.0f; x < 300.0f; x += 0.731f) {
    for (float y = -40.0f; y < 40.0f; y += 0.913f) {
      const float n = PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f) << x << ", " << y;
      ASSERT_LE(n, 1.0f) << x << ", " << y;
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
  }
  EXPECT_LT(lo, 0.25f);
  EXPECT_GT(hi, 0.75f);
}

TEST(PerlinNoise, IsContinuousAndDeterministic) {
  for (float x = -20.0f; x < 20.0f; x += 0.377f) {
    for (float y = -5.0f; y < 5.0f; y += 0.419f) {
      const float n = PerlinNoise(x, y);
      EXPECT_EQ(n, PerlinNoise(x, y));
      EXPECT_NEAR(PerlinNoise(x + 0.001f, y), n, 0.01f);
      EXPECT_NEAR(PerlinNoise(x, y + 0.001f), n, 0.01f);
    }
  }
  EXPECT_FLOAT_EQ(PerlinNoise(3.0f, -7.0f), 0.5f);  // whole-number points
}

TEST(PerlinNoise, FarAndInvalidCoordinatesAreSafe) {
  // Adding 256 to 0.3f rounds away low fraction bits, so the two results are compared with a
  // tolerance.
  EXPECT_NEAR(PerlinNoise(0.3f + 256.0f, 0.6f), PerlinNoise(0.3f, 0.6f), 1e-4f);  // period 256
  for (float far : {1e6f, -3e9f, 1e30f, std::numeric_limits<float>::max()}) {
    const float n = PerlinNoise(far, 0.25f);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
  }
  EXPECT_EQ(PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
  EXPECT_EQ(PerlinNoise(1.0f, std::numeric_limits<float>::infinity()), 0.5f);
}
