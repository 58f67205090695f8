/*
 * Checks the segment crossing test with segments laid out in the x-z plane, all at height 0.
 * Shared end points and overlapping segments do not count as crossing.
 */
#include <gtest/gtest.h>

#include "foundation/MathUtils.h"

using game::foundation::MathUtils;

TEST(MathUtils, SegmentsCrossOnlyWhenEachSplitsTheOther) {
  using glm::vec3;
  const struct {
    vec3 p1, p2, p3, p4;
    bool crossing;
    const char* name;
  } cases[] = {
      {vec3(0, 0, 0), vec3(2, 0, 2), vec3(0, 0, 2), vec3(2, 0, 0), true, "an X"},
      {vec3(0, 0, 0), vec3(2, 0, 0), vec3(1, 0, 1), vec3(1, 0, 3), false, "one side only"},
      {vec3(0, 0, 0), vec3(2, 0, 0), vec3(2, 0, 0), vec3(3, 0, 1), false, "touching at an end"},
      {vec3(0, 0, 0), vec3(2, 0, 0), vec3(3, 0, -1), vec3(3, 0, 1), false, "past the end"},
      {vec3(0, 0, 0), vec3(2, 0, 0), vec3(0, 0, 0), vec3(2, 0, 0), false, "the same segment"},
  };
  // In "past the end" the second segment meets the first one's line at x = 3, but the first
  // segment stops at x = 2.
  for (const auto& c : cases) EXPECT_EQ(MathUtils::IsLinesIntersection(c.p1, c.p2, c.p3, c.p4), c.crossing) << c.name;
}
