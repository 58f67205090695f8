#pragma once
// DepthIntersection: whether a mesh reaches through a cutting plane deeply enough on both sides.
//
// The plane is x = 0 of `intersectionTransform`. Intersect answers true as soon as the vertices seen so
// far (model space to world through `modelTransform`, then into the plane's space) reach below
// -requiredDepth and above +requiredDepth along the plane's x axis; vertices farther than maxDistance
// from the plane's origin do not count. Otherwise false.
#include <glm/glm.hpp>

namespace platform::engine {
class Mesh;
class Transform;
}  // namespace platform::engine

namespace game::techart::geometry {

class DepthIntersection {
 public:
  static bool Intersect(const platform::engine::Transform& intersectionTransform,
                        const platform::engine::Transform& modelTransform, const platform::engine::Mesh& mesh,
                        float requiredDepth, float maxDistance);
};

}  // namespace game::techart::geometry
