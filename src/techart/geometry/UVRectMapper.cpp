/*
 * Turns world positions into UVs relative to the rectangle, with world z taking the place of the
 * rectangle's y.
 */
#include "techart/geometry/UVRectMapper.h"

#include <cmath>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Transform.h"

namespace game::techart::geometry {

namespace {
// Not clamped: with min 10 and size 20, a value of 15 gives 0.25 and 40 gives 1.5, so vertices
// outside the rectangle get UVs outside 0..1.
float Along(float value, float min, float size) {
  const float t = size != 0.0f ? (value - min) / size : 0.0f;
  return std::isfinite(t) ? t : 0.0f;
}
}  // namespace

void UVRectMapper::Map(const platform::engine::Transform& transform, platform::engine::Mesh& mesh,
                       const platform::engine::Rect& rect) {
  std::vector<glm::vec4> uv;
  if (mesh.UvDimension(0) != 0) uv = mesh.GetUVs4(0);
  const auto& vertices = mesh.Vertices();
  // The loop writes uv[v] for every vertex, so the list must be at least as long as the vertex
  // list.
  if (uv.size() < vertices.size()) uv.resize(vertices.size(), glm::vec4(0.0f));
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    const glm::vec3 w = transform.TransformPoint(vertices[v]);
    uv[v] = glm::vec4(Along(w.x, rect.x, rect.width), Along(w.z, rect.y, rect.height), 0.0f, 0.0f);
  }
  mesh.SetUVs(0, std::move(uv));
}

}  // namespace game::techart::geometry
