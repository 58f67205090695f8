/*
 * Stores a mesh's vertex data and triangle lists, checks what is put in, and derives bounds and
 * normals from it. Setters take over or convert whole arrays and raise revision_, which is how a
 * reader notices the change. Set vertices before triangles, because SetTriangles checks indices
 * against the vertices held at that moment. RecalculateNormals needs both in place and replaces
 * any normals set earlier.
 */
#include "platform/engine/Mesh.h"

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace platform::engine {

// The revision goes up instead of back to zero, so a reader that remembers an earlier number still
// sees a change.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  for (auto& uv : uvs_) uv.clear();
  uvDimension_.fill(0);
  submeshes_.clear();
  bounds_ = Bounds();
  ++revision_;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  ++revision_;
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
  normals_ = std::move(normals);
  ++revision_;
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  ++revision_;
}

void Mesh::CheckChannel(int channel) const {
  if (channel < 0 || channel >= kUvChannels)
    throw std::out_of_range("UV channel " + std::to_string(channel) + " (0 to 3 exist)");
}

void Mesh::SetUVs(int channel, const std::vector<glm::vec2>& uvs) {
  CheckChannel(channel);
  auto& out = uvs_[static_cast<std::size_t>(channel)];
  out.resize(uvs.size());
  // Both widths share vec4 storage, so the channel's dimension is recorded separately to tell
  // padded pairs from real four-component data.
  for (std::size_t i = 0; i < uvs.size(); ++i) out[i] = glm::vec4(uvs[i], 0.0f, 0.0f);
  uvDimension_[static_cast<std::size_t>(channel)] = uvs.empty() ? 0 : 2;
  ++revision_;
}

void Mesh::SetUVs(int channel, std::vector<glm::vec4> uvs) {
  CheckChannel(channel);
  // The dimension must be worked out before the move below, which leaves uvs without its contents.
  uvDimension_[static_cast<std::size_t>(channel)] = uvs.empty() ? 0 : 4;
  uvs_[static_cast<std::size_t>(channel)] = std::move(uvs);
  ++revision_;
}

int Mesh::UvDimension(int channel) const {
  CheckChannel(channel);
  return uvDimension_[static_cast<std::size_t>(channel)];
}

std::vector<glm::vec2> Mesh::GetUVs2(int channel) const {
  CheckChannel(channel);
  std::vector<glm::vec2> out;
  for (const glm::vec4& v : uvs_[static_cast<std::size_t>(channel)]) out.emplace_back(v.x, v.y);
  return out;
}

// Returns the stored array itself, not a copy, so a later SetUVs or Clear on this channel changes
// what the caller sees.
const std::vector<glm::vec4>& Mesh::GetUVs4(int channel) const {
  CheckChannel(channel);
  return uvs_[static_cast<std::size_t>(channel)];
}

void Mesh::SetSubMeshCount(int count) {
  // A negative count acts as 0. Shrinking drops the last lists, and growing adds empty ones.
  submeshes_.resize(static_cast<std::size_t>(std::max(0, count)));
  ++revision_;
}

// All checks run before anything is stored, so a refused list leaves the submeshes and the
// revision as they were. With 2 submeshes, index 2 appends and index 3 is refused. An empty list
// passes and empties the submesh.
bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int submesh) {
  if (submesh < 0 || submesh > SubMeshCount()) {
    log::Error("mesh \"{}\": submesh {} out of range ({} submeshes)", name, submesh, SubMeshCount());
    return false;
  }
  if (indices.size() % 3 != 0) {
    log::Error("mesh \"{}\": {} indices are not whole triangles", name, indices.size());
    return false;
  }
  const std::size_t count = vertices_.size();
  for (std::uint32_t i : indices) {
    if (i >= count) {
      log::Error("mesh \"{}\": index {} refers past the {} vertices", name, i, count);
      return false;
    }
  }
  if (submesh == SubMeshCount()) submeshes_.emplace_back();
  submeshes_[static_cast<std::size_t>(submesh)] = std::move(indices);
  ++revision_;
  return true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int submesh) const {
  // Static, so the reference returned for a bad index stays valid after the call.
  static const std::vector<std::uint32_t> kNone;
  if (submesh < 0 || submesh >= SubMeshCount()) return kNone;
  return submeshes_[static_cast<std::size_t>(submesh)];
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex keeps the origin out of the box: x values 5 and 7 give 5 to 7, not
  // 0 to 7.
  glm::vec3 lo = vertices_.front(), hi = vertices_.front();
  for (const glm::vec3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  std::vector<glm::vec3> normals(vertices_.size(), glm::vec3(0.0f));
  for (const auto& tris : submeshes_) {
    // Written as i + 2 < size because size - 2 would wrap round for an empty list.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      const glm::vec3& a = vertices_[tris[i]];
      const glm::vec3& b = vertices_[tris[i + 1]];
      const glm::vec3& c = vertices_[tris[i + 2]];
      // Clockwise front faces (left-handed convention): the normal of a, b, c is (b - a) x (c - a).
      const glm::vec3 n = glm::cross(b - a, c - a);
      // The cross product's length is twice the triangle's area, so adding it unnormalised gives
      // larger triangles more weight. Smoothing follows shared indices, across submeshes too;
      // vertices that merely share a position stay separate.
      normals[tris[i]] += n;
      normals[tris[i + 1]] += n;
      normals[tris[i + 2]] += n;
    }
  }
  for (glm::vec3& n : normals) {
    const float len = glm::length(n);
    // A vertex with no triangles, or only degenerate ones, has a zero sum and gets straight up
    // instead of a division by zero.
    n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  normals_ = std::move(normals);
  ++revision_;
}

}  // namespace platform::engine
