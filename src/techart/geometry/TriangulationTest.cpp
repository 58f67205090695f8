/*
 * Builds a mesh from a polygon whose corners are the positions of the listed transforms. Execute
 * gathers the corners, gets triangle indices from Triangulator and gives the filter a new mesh;
 * DrawGizmos shows the outline straight from the transforms.
 */
#include "techart/geometry/TriangulationTest.h"

#include "platform/core/Log.h"
#include "platform/engine/Editor.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "techart/geometry/Triangulator.h"

namespace game::techart::geometry {

namespace engine = platform::engine;

void TriangulationTest::Execute() {
  if (!filter) {
    platform::log::Error("{}: no mesh filter to triangulate into", GetName());
    return;
  }
  std::vector<glm::vec3> corners;
  // Skipping a missing corner moves the later ones up, so the triangle indices refer to corners
  // and not to transforms.
  for (const auto& t : transforms) {
    if (t)
      corners.push_back(t->Position());
    else
      platform::log::Warning("{}: a corner is missing; the polygon goes on without it", GetName());
  }
  const std::vector<int> triangles = Triangulator::Execute(corners);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(corners);
  mesh->SetTriangles(std::vector<std::uint32_t>(triangles.begin(), triangles.end()), 0);
  filter->SetSharedMesh(std::move(mesh));
}

void TriangulationTest::DrawGizmos(engine::GizmoSink& sink) {
  // Writing i + 1 < size keeps an empty list from wrapping below zero. The last corner is not
  // joined to the first, and an unset transform drops the lines on both its sides.
  for (std::size_t i = 0; i + 1 < transforms.size(); ++i)
    if (transforms[i] && transforms[i + 1]) sink.DrawLine(transforms[i]->Position(), transforms[i + 1]->Position());
}

}  // namespace game::techart::geometry
