/*
 * Fills the object's MeshFilter with a flat grid whose vertices may be shifted within the plane.
 * Validate replaces all-zero sizes and hands over to Generate, which checks the settings, lays out
 * the vertices row by row, asks GetRandomValue for each shift, and then joins neighbouring
 * vertices into triangles. The filter is touched only in the last step, so every early return
 * leaves the old mesh in place.
 */
#include "techart/generators/PlaneGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/PerlinNoise.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/engine/MeshRenderer.h"

namespace game::techart::generators {

namespace engine = platform::engine;

void PlaneGenerator::Validate() {
  // Only a pair that is zero on both axes is replaced: a segmentSize of (0, 2) stays as it is and
  // Generate refuses it.
  if (size == glm::vec2(0.0f)) size = glm::vec2(1.0f);
  if (segmentSize == glm::vec2(0.0f)) segmentSize = glm::vec2(1.0f);
  Generate();
}

// The noise depends only on the position and the settings, so it gives the same plane again;
// without it the position is ignored and each call takes a new random number.
float PlaneGenerator::GetRandomValue(float x, float z) const {
  if (!usePerlinNoise) return platform::core::GetRandom().Value();
  return platform::core::PerlinNoise(perlinNoiseOffset + perlinNoiseScale * x,
                                     perlinNoiseOffset + perlinNoiseScale * z);
}

void PlaneGenerator::Generate() {
  auto* filter = GetComponent<engine::MeshFilter>();
  if (filter == nullptr) {
    platform::log::Error("{}: no mesh filter to fill", GetName());
    return;
  }
  const bool finite = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(segmentSize.x) &&
                      std::isfinite(segmentSize.y) && std::isfinite(value) && std::isfinite(perlinNoiseScale) &&
                      std::isfinite(perlinNoiseOffset);
  if (!finite || segmentSize.x <= 0.0f || segmentSize.y <= 0.0f || size.x < 0.0f || size.y < 0.0f) {
    platform::log::Error("{}: plane of size ({}, {}) in cells of ({}, {}) refused; the mesh is kept", GetName(), size.x,
                         size.y, segmentSize.x, segmentSize.y);
    return;
  }
  // Counted in double so that a huge quotient reaches the limit check before any cast to int. A
  // size of 2.5 in cells of 1 gives ceil(2.5) + 1 = 4 columns, at x = 0, 1, 2 and 2.5.
  const double columnsD = static_cast<double>(std::ceil(size.x / segmentSize.x)) + 1.0;
  const double rowsD = static_cast<double>(std::ceil(size.y / segmentSize.y)) + 1.0;
  if (columnsD * rowsD > static_cast<double>(kMaxVertices)) {
    platform::log::Error("{}: a plane of {} x {} vertices is more than {}; the mesh is kept", GetName(), columnsD,
                         rowsD, kMaxVertices);
    return;
  }
  const int columns = static_cast<int>(columnsD);
  const int rows = static_cast<int>(rowsD);
  const glm::vec2 half = size * 0.5f;

  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec2> uv;
  positions.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      float x = std::min(size.x, segmentSize.x * static_cast<float>(i));
      float z = std::min(size.y, segmentSize.y * static_cast<float>(j));
      if (randomizeVertices) {
        if ((i > 0 && i < columns - 1) || !flatEdge) x += value * GetRandomValue(x, z) * segmentSize.x;
        // x may already be shifted here, so with noise the z shift is sampled at the new x;
        // swapping the two lines would change the shape.
        if ((j > 0 && j < rows - 1) || !flatEdge) z += value * GetRandomValue(x, z) * segmentSize.y;
      }
      positions.emplace_back(x - half.x, 0.0f, half.y - z);
      normals.emplace_back(0.0f, 1.0f, 0.0f);
      uv.emplace_back(size.x != 0.0f ? x / size.x : 0.0f, size.y != 0.0f ? z / size.y : 0.0f);
    }
  }
  // Finite settings can still overflow once multiplied, so the results are checked too, before the
  // filter is touched.
  for (const glm::vec3& p : positions)
    if (!std::isfinite(p.x) || !std::isfinite(p.z)) {
      platform::log::Error("{}: a jitter of {} cells throws vertices out of range; the mesh is kept", GetName(), value);
      return;
    }
  std::vector<std::uint32_t> triangles;
  for (int i = 0; i + 1 < columns; ++i)
    for (int j = 0; j + 1 < rows; ++j) {
      // Vertices are stored row by row: with 4 columns, i = 1 and j = 1 give h = 5 and the
      // triangles (5, 6, 9) and (6, 10, 9).
      const auto h = static_cast<std::uint32_t>(i + j * columns);
      const auto c = static_cast<std::uint32_t>(columns);
      triangles.insert(triangles.end(), {h, h + 1, h + c, h + 1, h + c + 1, h + c});
    }
  auto mesh = std::make_shared<engine::Mesh>(platform::core::FormatText("Plane {0:0.0}x{1:0.0}", size.x, size.y));
  // Vertices come before triangles, since the mesh refuses an index past its vertices.
  mesh->SetVertices(std::move(positions));
  mesh->SetTriangles(std::move(triangles), 0);
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(0, uv);
  filter->SetSharedMesh(std::move(mesh));
}

}  // namespace game::techart::generators
