/*
 * Builds meshes in code: positions, normals, white colours and UVs are parallel lists with one
 * entry per vertex, and the triangles index into them. Winding follows one rule, that the cross
 * product of a triangle's first two edges points along its outward normal. Cube and sphere are one
 * unit across, centred on the origin.
 */
#include "techart/demo/DemoMeshes.h"

#include <cmath>
#include <vector>

#include "platform/engine/Mesh.h"

namespace game::techart::demo {

namespace engine = platform::engine;

std::shared_ptr<engine::Mesh> CubeMesh(bool uv3) {
  auto mesh = std::make_shared<engine::Mesh>(uv3 ? "AnimatedCube" : "Cube");
  std::vector<glm::vec3> vertices, normals;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> triangles;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float sign : {1.0f, -1.0f}) {
      const glm::vec3 n = axes[a] * sign;
      const glm::vec3 u = axes[(a + 1) % 3] * 0.5f;
      // The sign goes into v so that u x v points along n on both faces of an axis; without it the
      // negative faces would wind the other way.
      const glm::vec3 v = axes[(a + 2) % 3] * 0.5f * sign;
      // Each face has its own four vertices, 24 in all, since a shared corner could hold just one
      // normal.
      const auto base = static_cast<std::uint32_t>(vertices.size());
      const glm::vec3 c = n * 0.5f;
      const glm::vec3 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
      const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int k = 0; k < 4; ++k) {
        vertices.push_back(corners[k]);
        normals.push_back(n);
        uv.push_back(uvs[k]);
      }
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(base + i);
    }
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetColors(std::vector<engine::Color>(vertices.size(), engine::Color::White()));
  mesh->SetUVs(0, uv);
  if (uv3) mesh->SetUVs(3, std::vector<glm::vec4>(vertices.size(), glm::vec4(0, 0, 0, 1)));
  mesh->SetTriangles(triangles);
  return mesh;
}

std::shared_ptr<engine::Mesh> SphereMesh(int rings, int segments) {
  auto mesh = std::make_shared<engine::Mesh>("Sphere");
  std::vector<glm::vec3> vertices, normals;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> triangles;
  // Rows and columns both run one past their count; the seam column is doubled so that u can be 0
  // on one copy and 1 on the other. With 8 rings and 12 segments this makes 9 x 13 = 117 vertices.
  for (int r = 0; r <= rings; ++r) {
    const float theta = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float phi = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      vertices.push_back(n * 0.5f);
      normals.push_back(n);
      uv.emplace_back(static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings);
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // With 12 segments row is 13, so r = 1 and s = 2 give the quad 15, 16, 28, 29. At the poles
      // one of the two triangles shrinks to almost nothing.
      const auto a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      // Clockwise seen from outside.
      triangles.insert(triangles.end(), {a, a + 1, a + row, a + 1, a + row + 1, a + row});
    }
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetColors(std::vector<engine::Color>(vertices.size(), engine::Color::White()));
  mesh->SetUVs(0, uv);
  mesh->SetTriangles(triangles);
  return mesh;
}

std::shared_ptr<engine::Mesh> GroundMesh(float size) {
  auto mesh = std::make_shared<engine::Mesh>("Ground");
  const float h = size * 0.5f;
  mesh->SetVertices({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}});
  mesh->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 1, 0)));
  mesh->SetColors(std::vector<engine::Color>(4, engine::Color::White()));
  // UVs run from 0 to 1 whatever the size, u along x and v along z, so a texture stretches with
  // the ground.
  mesh->SetUVs(0, std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

}  // namespace game::techart::demo
