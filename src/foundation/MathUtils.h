#pragma once
// Segment-crossing tests in the horizontal plane. No caller in the game.
//   IsPointsOnDifferentSides(p1, p2, p3, p4): with d = p2 - p1 and n = (-d.z, d.y, d.x), true when
//     (n . (p3 - p1)) * (n . (p4 - p1)) < 0; a point on the line gives false.
//   IsLinesIntersection(p1, p2, p3, p4): the segments p1p2 and p3p4 cross (each pair of ends lies on
//     different sides of the other's line); segments that only touch at an end do not.
#include <glm/vec3.hpp>

namespace game::foundation {

struct MathUtils {
  MathUtils() = delete;

  static bool IsPointsOnDifferentSides(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                       const glm::vec3& p4);
  static bool IsLinesIntersection(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, const glm::vec3& p4);
};

}  // namespace game::foundation
