/*
 * Turns an index into a point on a sphere by stepping evenly along z while turning around it.
 */
#include "techart/geometry/EvenSphereDistribution.h"

#include <algorithm>
#include <cmath>

namespace game::techart::geometry {

glm::vec3 EvenSphereDistribution::Calculate(int count, int index, float radius) {
  if (count < 2) return glm::vec3(0.0f);
  // For count 5 this gives 1, 0.5, 0, -0.5 and -1; count 1 would divide by zero.
  const float along = 1.0f - 2.0f * static_cast<float>(index) / static_cast<float>(count - 1);
  const float theta = std::acos(std::clamp(along, -1.0f, 1.0f));
  const float phi = static_cast<float>(index) * 6.2831855f * 0.618003f;
  return radius * glm::vec3(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
}

}  // namespace game::techart::geometry
