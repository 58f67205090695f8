#pragma once
// Meshes: vertex data and one triangle list per submesh, as the renderer draws them.
//
// Vertices, normals and colours are per vertex; UV channels 0 to 3 hold 2 or 4 components each
// (SetUVs with vec2 or vec4; reading a 2-component channel as vec4 gives z = w = 0). Indices are 32-bit.
// SetTriangles refuses (logs, changes nothing) a list whose length is not a multiple of 3, an index
// that is not below the vertex count, or a submesh index outside 0..SubMeshCount (SubMeshCount itself
// appends a submesh); the renderer can therefore trust every index it is given. Setting vertices
// recalculates the bounds. Clear() removes all data (the name stays). Revision() grows with every change
// so the renderer knows when to upload again. A UV channel out of range is a programming error
// (std::out_of_range).
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"

namespace platform::engine {

class Mesh {
 public:
  static constexpr int kUvChannels = 4;

  explicit Mesh(std::string name = "Mesh") : name(std::move(name)) {}

  std::string name;

  void Clear();

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<glm::vec3>& Vertices() const { return vertices_; }
  void SetVertices(std::vector<glm::vec3> vertices);
  const std::vector<glm::vec3>& Normals() const { return normals_; }
  void SetNormals(std::vector<glm::vec3> normals);
  const std::vector<Color>& Colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);

  void SetUVs(int channel, const std::vector<glm::vec2>& uvs);
  void SetUVs(int channel, std::vector<glm::vec4> uvs);
  // 0 when the channel holds nothing, else 2 or 4.
  int UvDimension(int channel) const;
  std::vector<glm::vec2> GetUVs2(int channel) const;
  const std::vector<glm::vec4>& GetUVs4(int channel) const;

  int SubMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  bool SetTriangles(std::vector<std::uint32_t> indices, int submesh = 0);
  const std::vector<std::uint32_t>& GetTriangles(int submesh = 0) const;

  const Bounds& GetBounds() const { return bounds_; }
  void RecalculateBounds();
  // Smooth normals from the triangles (area-weighted).
  void RecalculateNormals();

  std::uint64_t Revision() const { return revision_; }

 private:
  void CheckChannel(int channel) const;

  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<Color> colors_;
  std::array<std::vector<glm::vec4>, kUvChannels> uvs_;
  std::array<int, kUvChannels> uvDimension_{};
  std::vector<std::vector<std::uint32_t>> submeshes_;
  Bounds bounds_;
  std::uint64_t revision_ = 0;
};

}  // namespace platform::engine
