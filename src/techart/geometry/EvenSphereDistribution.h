#pragma once
// EvenSphereDistribution: `count` points spread evenly over a sphere (a golden-angle spiral from the
// +z pole, index 0, to the -z pole, index count - 1).
//
// What a caller may rely on: count below 2 gives the origin for any index; an index outside
// 0 .. count - 1 is held at the nearer pole (never a NaN).
#include <glm/glm.hpp>

namespace game::techart::geometry {

class EvenSphereDistribution {
 public:
  static glm::vec3 Calculate(int count, int index, float radius);
};

}  // namespace game::techart::geometry
