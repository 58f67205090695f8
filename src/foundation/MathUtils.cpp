/*
 * Tests whether two segments cross, from the signs of dot products.
 */
#include "foundation/MathUtils.h"

#include <glm/geometric.hpp>

namespace game::foundation {

bool MathUtils::IsPointsOnDifferentSides(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                         const glm::vec3& p4) {
  const glm::vec3 d = p2 - p1;
  const glm::vec3 n(-d.z, d.y, d.x);
  // With p1 (0,0,0) and p2 (2,0,0), n is (0,0,2); z values 1 and -1 give 2 * -2 = -4, so true.
  return glm::dot(n, p3 - p1) * glm::dot(n, p4 - p1) < 0;
}

bool MathUtils::IsLinesIntersection(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                    const glm::vec3& p4) {
  // Both directions are needed: p3 and p4 can straddle the line p1p2 beyond its ends.
  return IsPointsOnDifferentSides(p1, p2, p3, p4) && IsPointsOnDifferentSides(p3, p4, p1, p2);
}

}  // namespace game::foundation
