#include <gtest/gtest.h>

#include <cmath>

#include "techart/geometry/EvenSphereDistribution.h"

namespace {

using game::techart::geometry::EvenSphereDistribution;

TEST(EvenSphereDistribution, PointsRunFromPoleToPoleOnTheRadius) {
  for (int count : {0, 1})
    for (int index : {0, 1, 5}) EXPECT_EQ(EvenSphereDistribution::Calculate(count, index, 3.0f), glm::vec3(0.0f));
  const glm::vec3 top = EvenSphereDistribution::Calculate(2, 0, 2.0f);
  const glm::vec3 bottom = EvenSphereDistribution::Calculate(2, 1, 2.0f);
  EXPECT_NEAR(glm::distance(top, glm::vec3(0, 0, 2)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(bottom, glm::vec3(0, 0, -2)), 0.0f, 1e-5f);
  // Every point lies on the sphere; the z values fall evenly.
  for (int i = 0; i < 50; ++i) {
    const glm::vec3 p = EvenSphereDistribution::Calculate(50, i, 1.5f);
    EXPECT_NEAR(glm::length(p), 1.5f, 1e-4f);
    EXPECT_NEAR(p.z, 1.5f * (1.0f - 2.0f * i / 49.0f), 1e-4f);
  }
  // An index past the ends stays at the nearer pole.
  for (int index : {-3, 60}) {
    const glm::vec3 p = EvenSphereDistribution::Calculate(50, index, 1.0f);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_NEAR(std::abs(p.z), 1.0f, 1e-5f);
  }
}

}  // namespace
