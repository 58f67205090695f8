/*
 * Checks the cutting of a polygon into triangles by clipping ears, with corners given clockwise in
 * x and y and the result returned as index triples into them. Small polygons are compared index by
 * index, while stars are checked by area and winding, which holds whatever order the ears are
 * clipped in. Input that cannot be cut has to end with an empty result rather than loop on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "techart/geometry/Triangulator.h"

namespace {

using game::techart::geometry::Triangulator;

std::vector<glm::vec3> Polygon(std::initializer_list<glm::vec2> corners) {
  std::vector<glm::vec3> out;
  for (glm::vec2 c : corners) out.emplace_back(c, 0.0f);
  return out;
}

TEST(Triangulator, ClipsTheEarsOfClockwisePolygons) {
  struct Case {
    const char* name;
    std::vector<glm::vec3> corners;
    std::vector<int> triangles;
  };
  // Read as ears, a triple is the corner before, the clipped corner and the corner after. In the
  // square, corner 1 goes first as 0, 1, 2, which leaves 0, 2, 3.
  const Case cases[] = {
      {"square", Polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), {0, 1, 2, 0, 2, 3}},
      {"L", Polygon({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}), {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}},
      // A corner on the straight edge between its neighbours is dropped, without a flat triangle.
      {"collinear", Polygon({{0, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 0}}), {0, 2, 3, 0, 3, 4}},
      {"counter-clockwise square", Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), {}},
      {"two corners", Polygon({{0, 0}, {1, 1}}), {}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Triangulator::Execute(c.corners), c.triangles) << c.name;
}

TEST(Triangulator, StopsWithAWarningWhenNothingCanBeClipped) {
  platform::log::LogCapture log;
  EXPECT_TRUE(Triangulator::Execute(Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}})).empty());
  EXPECT_TRUE(log.Contains("none can be clipped", platform::log::Level::Warning));
  // Corners that are not numbers end too (they read as collinear and drop).
  EXPECT_TRUE(Triangulator::Execute(Polygon({{NAN, 0}, {NAN, 1}, {1, NAN}, {1, 0}})).empty());
  // These corners all coincide, so an empty result alone would not tell a refusal from dropped
  // collinear corners; the logged error does.
  std::vector<glm::vec3> many(Triangulator::kMaxCorners + 1, glm::vec3(0.0f));
  EXPECT_TRUE(Triangulator::Execute(many).empty());
  EXPECT_TRUE(log.Contains("refused", platform::log::Level::Error));
}

// A clockwise star of n points covers its whole area with n * 2 - 2 triangles, none of them flipped.
TEST(Triangulator, AStarIsCoveredExactly) {
  for (int points : {5, 7, 12}) {
    std::vector<glm::vec3> corners;
    double area = 0.0;
    for (int i = 0; i < points * 2; ++i) {
      // Starts at the top and turns by a falling angle, hence clockwise. With 5 points the 10
      // corners stand 36 degrees apart, outer and inner in turn.
      const float angle = 1.5707963f - static_cast<float>(i) * 3.1415927f / static_cast<float>(points);
      const float radius = i % 2 == 0 ? 2.0f : 0.8f;
      corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const glm::vec3 a = corners[i], b = corners[(i + 1) % corners.size()];
      area += 0.5 * (static_cast<double>(a.y) * b.x - static_cast<double>(a.x) * b.y);  // clockwise: positive
    }
    const std::vector<int> triangles = Triangulator::Execute(corners);
    // Cutting k corners gives k - 2 triangles: 5 points make 10 corners, 8 triangles and 24
    // indices.
    ASSERT_EQ(triangles.size(), static_cast<std::size_t>(points * 2 - 2) * 3) << points;
    double covered = 0.0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      const glm::vec3 a = corners[triangles[t]], b = corners[triangles[t + 1]], c = corners[triangles[t + 2]];
      // The signed area, positive for clockwise: (0, 0), (0, 1), (1, 1) gives 0.5 * (1 * 1 - 0 *
      // 1) = 0.5.
      const double turn =
          0.5 * ((b.y - a.y) * static_cast<double>(c.x - a.x) - (b.x - a.x) * static_cast<double>(c.y - a.y));
      EXPECT_GT(turn, 0.0) << points << ": triangle " << t / 3 << " is not clockwise";
      // As no term may be negative, a flipped triangle cannot cancel an overlap in the sum.
      covered += turn;
    }
    EXPECT_NEAR(covered, area, 1e-4) << points;
  }
}

}  // namespace
