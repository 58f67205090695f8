#pragma once
// SimpleMesh: a list-based mesh builder. The batcher merges into it, the generators and the convex
// hull build with it, and ToMesh turns it into an engine mesh of one submesh.
//
// What a caller may rely on:
//   - AddTris offsets every index by VCount() unless told otherwise, so a piece's triangles are added
//     before its vertices.
//   - UV channels are made only as the next one: AddUV(uv, i) appends a channel when there are at most
//     i channels, then appends to channel i. A channel index that would skip one (or is negative) is
//     refused with std::out_of_range before anything changes.
//   - ToMesh writes every channel as a four-component channel; the engine mesh holds channels 0 to 3, so
//     further channels are left out (logged). Triangles the engine mesh refuses (an index past the
//     vertices) leave the mesh without triangles, logged by the mesh.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace platform::engine {
class Mesh;
}

namespace game::techart::geometry {

class SimpleMesh {
 public:
  explicit SimpleMesh(std::string name = "") : name(std::move(name)) {}

  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<int> tris;
  std::vector<platform::engine::Color> colors;
  std::vector<std::vector<glm::vec4>> uvs;

  int VCount() const { return static_cast<int>(vertices.size()); }

  void AddTris(const std::vector<int>& t, bool absoluteIndex = false);
  void AddVertices(const std::vector<glm::vec3>& v);
  void AddNormals(const std::vector<glm::vec3>& n);
  void AddColors(const std::vector<platform::engine::Color>& c);
  void AddUV(const std::vector<glm::vec4>& uv, int index);

  std::vector<glm::vec3> Vertices() const { return vertices; }
  std::vector<glm::vec3> Normals() const { return normals; }
  std::vector<int> Tris() const { return tris; }
  // A copy of channel `index` (std::out_of_range when it does not exist).
  std::vector<glm::vec4> GetUV(int index) const;

  // Fills `mesh` (cleared first), or a new mesh, and returns it.
  std::shared_ptr<platform::engine::Mesh> ToMesh(std::shared_ptr<platform::engine::Mesh> mesh = nullptr) const;
};

}  // namespace game::techart::geometry
