#pragma once
// Convexer: the convex hull of a point set as a flat-shaded mesh, by brute force (meant for small
// point sets in the authoring tools: about n^3 triangle tests, each against every point).
//
// What a caller may rely on:
//   - Execute(filters) takes every vertex of every filter's shared mesh in world space, in list order;
//     Execute(vertices) removes exact duplicates in place (the first of equal points survives; nearly
//     equal points stay) and drops points that are not finite (logged).
//   - A triangle (a, b, c) is on the hull when no point lies more than 0.001 above its plane along
//     n = Cross(normalise(B - A), normalise(C - A)); each triangle is kept once, outward facing (the
//     engine's front faces, clockwise seen from outside), with its own three vertices and n as their
//     normal. Coplanar points give every outward triple of a flat face (the 8 corners of a cube give
//     24 triangles). Collinear triples (n = 0) are not triangles and are left out.
//   - Fewer than 3 points give an empty mesh; more than kMaxPoints distinct points are refused
//     (logged, an empty mesh): the work grows too fast to finish.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace platform::engine {
class Mesh;
class MeshFilter;
}  // namespace platform::engine

namespace game::techart::geometry {

class Convexer {
 public:
  static constexpr std::size_t kMaxPoints = 512;

  static std::shared_ptr<platform::engine::Mesh> Execute(const std::vector<platform::engine::MeshFilter*>& filters);
  static std::shared_ptr<platform::engine::Mesh> Execute(std::vector<glm::vec3>& vertices);

 private:
  static std::vector<glm::vec3>& MergeCloseVertices(std::vector<glm::vec3>& vertices);
  static std::vector<glm::ivec3> LookForTrianglesOnShell(const std::vector<glm::vec3>& vertices, int a_i,
                                                         const std::vector<bool>& completeIndices);
  static bool TriangleOnShell(const std::vector<glm::vec3>& vertices, int a_i, int b_i, int c_i);
};

}  // namespace game::techart::geometry
