#pragma once
// Triangulator: ear clipping of a simple polygon in the x-y plane (z is ignored) whose corners run
// clockwise (x to the right, y up).
//
// Each pass walks the corners once from corner 1, keeping corner 0: a clockwise corner with no other
// corner strictly inside its ear is clipped (triangle prev, cur, next), a collinear corner is dropped
// without a triangle, any other corner is kept; the next pass works on the kept corners. Indexes of
// the result point into the given list, three per triangle.
//
// What a caller may rely on: the triangulation ends. A pass that clips and drops nothing ends it with a
// warning: a counter-clockwise polygon gives no triangles. Fewer than 3 corners give none; more than
// kMaxCorners are refused (logged, no triangles): every pass is quadratic.
#include <glm/glm.hpp>
#include <vector>

namespace game::techart::geometry {

class Triangulator {
 public:
  static constexpr std::size_t kMaxCorners = 4096;

  static std::vector<int> Execute(const std::vector<glm::vec3>& vertices);

 private:
  static std::vector<int> ExecuteRecursively(const std::vector<glm::vec3>& vertices);
  // 1 when p, q, r turn clockwise at q, -1 counter-clockwise, 0 collinear.
  static int Orientation(glm::vec3 p, glm::vec3 q, glm::vec3 r);
  static bool ClockWise(glm::vec3 p, glm::vec3 q, glm::vec3 r) { return Orientation(p, q, r) == 1; }
  static bool ContainsVertex(const std::vector<glm::vec3>& vertices, int i0, int i1, int i2);
};

}  // namespace game::techart::geometry
