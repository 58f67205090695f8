/*
 * Builds one mesh holding a ring of quads that all stand at the origin, and leaves it to the
 * shader to move them apart. UpdateMesh checks the fields, makes one template quad with Segment,
 * then has AddSegment append a sized copy for each ring position with its centre written into UV
 * channel 1. The result replaces the shared mesh of meshFilter, which has to be set beforehand, as
 * Reset does.
 */
#include "techart/generators/GasFireGenerator.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/engine/MeshRenderer.h"

namespace game::techart::generators {

namespace engine = platform::engine;
using geometry::SimpleMesh;

void GasFireGenerator::Reset() {
  meshFilter = GetComponent<engine::MeshFilter>();
  meshRenderer = GetComponent<engine::MeshRenderer>();
}

SimpleMesh GasFireGenerator::Segment() {
  SimpleMesh segment;
  segment.AddTris({0, 2, 1, 0, 3, 2});
  segment.AddVertices({{-0.5f, 1.0f, 0.0f}, {-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f}});
  segment.AddNormals(std::vector<glm::vec3>(4, glm::vec3(0.0f, 0.0f, 1.0f)));
  segment.AddUV({{0, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}}, 0);
  return segment;
}

void GasFireGenerator::AddSegment(SimpleMesh& mesh, const SimpleMesh& segment, const glm::mat4& matrix,
                                  glm::vec3 quadSize) {
  std::vector<glm::vec3> positions = segment.Vertices();
  std::vector<glm::vec3> normals = segment.Normals();
  std::vector<glm::vec4> places(positions.size());
  // Transforming the origin keeps only the translation, so the scale in the matrix has no effect
  // on the centre.
  const glm::vec4 centre = matrix * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  for (std::size_t j = 0; j < positions.size(); ++j) {
    positions[j] *= quadSize;
    normals[j] = glm::vec3(matrix * glm::vec4(normals[j], 0.0f));
    places[j] = centre;
  }
  // Triangles go in before vertices because AddTris offsets by the current vertex count: for the
  // second quad {0, 2, 1} becomes {4, 6, 5}.
  mesh.AddTris(segment.Tris());
  mesh.AddVertices(positions);
  mesh.AddNormals(normals);
  mesh.AddUV(segment.GetUV(0), 0);
  mesh.AddUV(places, 1);
}

void GasFireGenerator::UpdateMesh() {
  if (!meshFilter) {
    platform::log::Error("{}: no mesh filter to fill", GetName());
    return;
  }
  if (segments > kMaxSegments || !std::isfinite(radius) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
    platform::log::Error("{}: gas fire of {} segments, radius {}, size ({}, {}) refused; the mesh is kept", GetName(),
                         segments, radius, size.x, size.y);
    return;
  }
  SimpleMesh mesh("");
  const SimpleMesh segment = Segment();
  for (int i = 0; i < segments; ++i) {
    // With 5 segments and radius 1, i = 1 gives 72 degrees and a centre near (0.95, 0, 0.31).
    const float angle = static_cast<float>(i) / static_cast<float>(segments) * 360.0f * 0.017453292f;
    const glm::vec3 centre = glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * radius;
    const glm::mat4 matrix = glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(size.x, size.y, 0.0f));
    AddSegment(mesh, segment, matrix, glm::vec3(size.x, size.y, 0.0f));
  }
  meshFilter->SetSharedMesh(mesh.ToMesh());
}

}  // namespace game::techart::generators
