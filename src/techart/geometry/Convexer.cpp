/*
 * Finds the convex hull by trying point triples and keeping those with no point above their plane.
 * The filter overload gathers world-space points and passes them to the point overload, which
 * cleans the list with MergeCloseVertices and then calls LookForTrianglesOnShell for one first
 * corner after another. Triangles are held as indices into the cleaned list, so that list must not
 * change until the mesh is built.
 */
#include "techart/geometry/Convexer.h"

#include <cmath>
#include <functional>
#include <set>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "techart/geometry/SimpleMesh.h"

namespace game::techart::geometry {

namespace {

// The result is not of unit length: it is as long as the sine of the angle at a, 1 for a right
// angle and 0.5 for 30 degrees. Swapping b and c turns it round. Equal points would make normalize
// divide by zero, so duplicates have to be gone before this is called.
glm::vec3 NormalOf(const std::vector<glm::vec3>& v, int a, int b, int c) {
  const glm::vec3 A = v[static_cast<std::size_t>(a)];
  return glm::cross(glm::normalize(v[static_cast<std::size_t>(b)] - A),
                    glm::normalize(v[static_cast<std::size_t>(c)] - A));
}

// The multipliers keep points with swapped coordinates, such as (1, 2, 0) and (2, 1, 0), from
// sharing a hash as a plain xor would make them do.
struct PointHash {
  std::size_t operator()(const glm::vec3& p) const {
    // +0 and -0 are equal points: hash them alike.
    auto h = [](float f) { return std::hash<float>{}(f == 0.0f ? 0.0f : f); };
    return h(p.x) ^ (h(p.y) * 31u) ^ (h(p.z) * 131u);
  }
};

struct TriangleLess {
  bool operator()(const glm::ivec3& a, const glm::ivec3& b) const {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
  }
};

}  // namespace

std::shared_ptr<platform::engine::Mesh> Convexer::Execute(const std::vector<platform::engine::MeshFilter*>& filters) {
  std::vector<glm::vec3> points;
  for (const platform::engine::MeshFilter* filter : filters) {
    if (filter == nullptr || !filter->SharedMesh()) continue;
    const platform::engine::Transform& t = filter->GetTransform();
    for (const glm::vec3& v : filter->SharedMesh()->Vertices()) points.push_back(t.TransformPoint(v));
  }
  // The list is local, so the merging done by the other overload changes no mesh.
  return Execute(points);
}

std::vector<glm::vec3>& Convexer::MergeCloseVertices(std::vector<glm::vec3>& vertices) {
  // Exact equality, the first occurrence kept in place: the same result as comparing every pair, in
  // linear time.
  std::unordered_set<glm::vec3, PointHash> seen;
  std::vector<glm::vec3> kept;
  kept.reserve(vertices.size());
  std::size_t dropped = 0;
  for (const glm::vec3& p : vertices) {
    // A NaN must not stay: it equals nothing, so it would never merge, and its comparisons are
    // false, so it could never rule out a triangle.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      ++dropped;
      continue;
    }
    if (seen.insert(p).second) kept.push_back(p);
  }
  if (dropped > 0) platform::log::Warning("Convex hull: {} points that are not finite are left out", dropped);
  vertices = std::move(kept);
  return vertices;
}

bool Convexer::TriangleOnShell(const std::vector<glm::vec3>& vertices, int a_i, int b_i, int c_i) {
  const glm::vec3 n = NormalOf(vertices, a_i, b_i, c_i);
  const glm::vec3 A = vertices[static_cast<std::size_t>(a_i)];
  for (int p = 0; p < static_cast<int>(vertices.size()); ++p) {
    if (p == a_i || p == b_i || p == c_i) continue;
    // Only points on the side of n count against the triangle, which is what selects the outward
    // winding. The 0.001 is compared with a product scaled by the length of n: at a 30 degree
    // corner a point 0.0015 above the plane gives 0.00075 and still passes.
    if (glm::dot(vertices[static_cast<std::size_t>(p)] - A, n) > 0.001f) return false;
  }
  return true;
}

std::vector<glm::ivec3> Convexer::LookForTrianglesOnShell(const std::vector<glm::vec3>& vertices, int a_i,
                                                          const std::vector<bool>& completeIndices) {
  std::vector<glm::ivec3> found;
  const int count = static_cast<int>(vertices.size());
  for (int b = 0; b < count; ++b) {
    if (b == a_i || completeIndices[static_cast<std::size_t>(b)]) continue;
    for (int c = 0; c < count; ++c) {
      if (c == b || c == a_i || completeIndices[static_cast<std::size_t>(c)]) continue;
      // With n near zero every product in TriangleOnShell would be near zero too, and collinear
      // triples would pass as hull triangles.
      if (glm::length(NormalOf(vertices, a_i, b, c)) < 1e-6f) continue;  // collinear: not a triangle
      if (TriangleOnShell(vertices, a_i, b, c)) found.emplace_back(a_i, b, c);
    }
  }
  return found;
}

std::shared_ptr<platform::engine::Mesh> Convexer::Execute(std::vector<glm::vec3>& vertices) {
  MergeCloseVertices(vertices);
  SimpleMesh mesh("");
  // Checked after merging, so only distinct finite points count; the caller's list is already
  // reduced even when the hull is refused.
  if (vertices.size() > kMaxPoints) {
    platform::log::Error("Convex hull of {} points refused: at most {} distinct points", vertices.size(), kMaxPoints);
    return mesh.ToMesh();
  }
  const int count = static_cast<int>(vertices.size());
  std::vector<bool> complete(vertices.size(), false);
  std::vector<glm::ivec3> triangles;
  std::set<glm::ivec3, TriangleLess> known;
  for (int a = 0; a < count; ++a) {
    const std::vector<glm::ivec3> found = LookForTrianglesOnShell(vertices, a, complete);
    if (found.empty()) continue;
    // Later searches skip a finished point, so (0, 1, 2) does not come back as (1, 2, 0). Three
    // points alone give two triangles, (0, 1, 2) and (0, 2, 1), as no other point rules out either
    // side.
    complete[static_cast<std::size_t>(a)] = true;
    for (const glm::ivec3& t : found)
      if (known.insert(t).second) triangles.push_back(t);
  }
  for (const glm::ivec3& t : triangles) {
    const glm::vec3 n = NormalOf(vertices, t.x, t.y, t.z);
    mesh.AddTris({0, 1, 2});
    mesh.AddVertices({vertices[static_cast<std::size_t>(t.x)], vertices[static_cast<std::size_t>(t.y)],
                      vertices[static_cast<std::size_t>(t.z)]});
    mesh.AddNormals({n, n, n});
  }
  return mesh.ToMesh();
}

}  // namespace game::techart::geometry
