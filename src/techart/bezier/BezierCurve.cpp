/*
 * Evaluates cubic segments by nesting: Cube blends two Square results, Square blends Lerp results,
 * and CubeInverse calls Cube in a brute-force search.
 */
#include "techart/bezier/BezierCurve.h"

#include <algorithm>
#include <limits>

namespace game::techart::bezier {

glm::vec3 BezierCurve::Lerp(glm::vec3 a, glm::vec3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

glm::vec3 BezierCurve::Square(glm::vec3 a, glm::vec3 b, glm::vec3 c, float t) {
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

glm::vec3 BezierCurve::Cube(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
  return Lerp(Square(a, b, c, t), Square(b, c, d, t), t);
}

glm::vec3 BezierCurve::Tangent(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
  const float u = 1.0f - t;
  // Gives 3(b - a) at t = 0 and 3(d - c) at t = 1, so a handle lying on its anchor makes a zero
  // result there.
  return -3.0f * u * u * a + (3.0f * u * u - 6.0f * u * t) * b + (6.0f * u * t - 3.0f * t * t) * c + 3.0f * t * t * d;
}

float BezierCurve::CubeInverse(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 p, float& minDist) {
  // A NaN distance never compares smaller, so such input leaves t at 0 and minDist at this
  // maximum.
  minDist = std::numeric_limits<float>::max();
  float best = 0.0f;
  for (float t = 0.0f; t < 1.0f; t += 0.01f) {
    const float distance = glm::length(Cube(a, b, c, d, t) - p);
    if (distance < minDist) {
      minDist = distance;
      best = t;
    }
  }
  return best;
}

}  // namespace game::techart::bezier
