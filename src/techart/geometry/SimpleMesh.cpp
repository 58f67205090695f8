/*
 * Collects mesh data in plain lists and copies them into an engine mesh at the end. Pieces are
 * appended one after another, each with its triangles first, because AddTris reads the vertex
 * count to find where the piece will start. Nothing checks that the lists match in length while
 * they grow. ToMesh leaves the lists unchanged, so it can be called again after more has been
 * added.
 */
#include "techart/geometry/SimpleMesh.h"

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Mesh.h"

namespace game::techart::geometry {

void SimpleMesh::AddTris(const std::vector<int>& t, bool absoluteIndex) {
  // Absolute indices are stored as given, for triangles that refer to vertices by their place in
  // the whole mesh.
  const int offset = absoluteIndex ? 0 : VCount();
  tris.reserve(tris.size() + t.size());
  for (int i : t) tris.push_back(i + offset);
}

void SimpleMesh::AddVertices(const std::vector<glm::vec3>& v) { vertices.insert(vertices.end(), v.begin(), v.end()); }

void SimpleMesh::AddNormals(const std::vector<glm::vec3>& n) { normals.insert(normals.end(), n.begin(), n.end()); }

void SimpleMesh::AddColors(const std::vector<platform::engine::Color>& c) {
  colors.insert(colors.end(), c.begin(), c.end());
}

void SimpleMesh::AddUV(const std::vector<glm::vec4>& uv, int index) {
  const int count = static_cast<int>(uvs.size());
  if (index < 0 || index > count)
    throw std::out_of_range("UV channel " + std::to_string(index) + " of a mesh with " + std::to_string(count) +
                            " channels: channels are made in order");
  // An index equal to the count makes the next channel: with one channel present, 1 is accepted
  // and 2 throws.
  if (index == count) uvs.emplace_back();
  auto& channel = uvs[static_cast<std::size_t>(index)];
  channel.insert(channel.end(), uv.begin(), uv.end());
}

std::vector<glm::vec4> SimpleMesh::GetUV(int index) const {
  if (index < 0 || index >= static_cast<int>(uvs.size()))
    throw std::out_of_range("UV channel " + std::to_string(index) + " does not exist");
  return uvs[static_cast<std::size_t>(index)];
}

std::shared_ptr<platform::engine::Mesh> SimpleMesh::ToMesh(std::shared_ptr<platform::engine::Mesh> mesh) const {
  using platform::engine::Mesh;
  if (!mesh) mesh = std::make_shared<Mesh>();
  // A mesh passed in is overwritten in place, name included, so everyone holding it sees the new
  // content.
  mesh->Clear();
  mesh->name = name;
  mesh->SetVertices(vertices);
  std::vector<std::uint32_t> indices;
  indices.reserve(tris.size());
  bool negative = false;
  for (int i : tris) {
    // The cast would turn -1 into 4294967295, so the sign is noted first; a single negative index
    // drops all triangles, while vertices and the other data are still written.
    negative = negative || i < 0;
    indices.push_back(static_cast<std::uint32_t>(i));
  }
  if (negative)
    platform::log::Error("Mesh \"{}\": a negative triangle index; the mesh is left without triangles", name);
  else
    mesh->SetTriangles(std::move(indices), 0);
  mesh->SetNormals(normals);
  if (!colors.empty()) mesh->SetColors(colors);
  for (std::size_t c = 0; c < uvs.size(); ++c) {
    if (c >= static_cast<std::size_t>(Mesh::kUvChannels)) {
      platform::log::Warning("Mesh \"{}\": UV channels from {} on are left out (a mesh holds {})", name, c,
                             Mesh::kUvChannels);
      break;
    }
    mesh->SetUVs(static_cast<int>(c), uvs[c]);
  }
  return mesh;
}

}  // namespace game::techart::geometry
