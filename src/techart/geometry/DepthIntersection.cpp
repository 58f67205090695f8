/*
 * Tests vertices only, in the space of the cutting plane, and stops at the first one that
 * completes the required reach on both sides.
 */
#include "techart/geometry/DepthIntersection.h"

#include <algorithm>

#include "platform/engine/Mesh.h"
#include "platform/engine/Transform.h"

namespace game::techart::geometry {

bool DepthIntersection::Intersect(const platform::engine::Transform& intersectionTransform,
                                  const platform::engine::Transform& modelTransform, const platform::engine::Mesh& mesh,
                                  float requiredDepth, float maxDistance) {
  // Starting at 0 means a mesh on one side leaves the other bound at 0. With requiredDepth 0.1, x
  // values of -0.3 and 0.05 give false.
  float low = 0.0f, high = 0.0f;
  for (const glm::vec3& v : mesh.Vertices()) {
    const glm::vec3 p = intersectionTransform.InverseTransformPoint(modelTransform.TransformPoint(v));
    if (glm::length(p) > maxDistance) continue;
    low = std::min(low, p.x);
    high = std::max(high, p.x);
    if (low < -requiredDepth && high > requiredDepth) return true;
  }
  return false;
}

}  // namespace game::techart::geometry
