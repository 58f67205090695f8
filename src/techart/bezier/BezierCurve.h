#pragma once
// BezierCurve: the curve maths of the Bezier path tool.
//
// Square and Cube are quadratic and cubic Bezier points by repeated linear interpolation, t clamped to
// 0..1 at every step; Tangent is the cubic's derivative, neither clamped nor normalised. CubeInverse
// finds the curve parameter closest to a point among the samples t = 0, 0.01, 0.02, ... while t < 1
// (single-precision steps, 101 samples): a sample wins only when strictly closer, so the smallest t
// wins ties; `minDist` gets the best distance.
#include <glm/glm.hpp>

namespace game::techart::bezier {

class BezierCurve {
 public:
  static glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
  static glm::vec3 Square(glm::vec3 a, glm::vec3 b, glm::vec3 c, float t);
  static glm::vec3 Cube(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t);
  static glm::vec3 Tangent(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t);
  static float CubeInverse(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 p, float& minDist);
};

}  // namespace game::techart::bezier
