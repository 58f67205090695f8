/*
 * Copies one submesh of a source into a growing mesh, converting positions and normals to the
 * patch object's local space. Batch takes the source's whole vertex list, while BatchSplit cuts
 * the triangle list into pieces that each fit a mesh. Both describe their part as a Piece and
 * leave the writing to Append. Append checks no limits, so its callers must do so first.
 */
#include "techart/batching/MeshBatcher.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <unordered_map>
#include <vector>

#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "techart/geometry/SimpleMesh.h"

namespace game::techart::batching {

namespace {

using geometry::SimpleMesh;
using platform::engine::Color;
using platform::engine::Mesh;
using platform::engine::MeshFilter;
using platform::engine::Transform;

// One piece of a source: the source vertices it takes (in order) and its triangles as indexes into
// that list.
struct Piece {
  std::vector<std::uint32_t> vertices;  // empty: all of them
  std::vector<std::uint32_t> triangles;
};

// The result has one entry per source vertex in all cases, which keeps the merged channel aligned
// with the vertex list.
std::vector<glm::vec4> Channel(const Mesh& mesh, int channel) {
  std::vector<glm::vec4> uv;
  if (mesh.UvDimension(channel) != 0) uv = mesh.GetUVs4(channel);
  uv.resize(static_cast<std::size_t>(mesh.VertexCount()), glm::vec4(0.0f));
  return uv;
}

void Append(const BatchSettings& settings, SimpleMesh& into, const Mesh& mesh, const Transform& source,
            const Transform& parent, const Piece& piece) {
  const glm::mat4 toParent = parent.WorldToLocalMatrix() * source.LocalToWorldMatrix();
  const glm::mat3 linear(toParent);
  // A negative determinant means an odd number of mirrored axes: scale (-1, 1, 1) gives -1,
  // whereas (-1, -1, 1) gives +1 and is merely a half turn.
  const bool mirrored = glm::determinant(linear) < 0.0f;
  const glm::mat3 normalMatrix = glm::inverseTranspose(linear);

  const auto& positions = mesh.Vertices();
  const auto& normals = mesh.Normals();
  const std::size_t all = positions.size();
  const std::size_t count = piece.vertices.empty() ? all : piece.vertices.size();
  auto sourceIndex = [&](std::size_t i) { return piece.vertices.empty() ? i : std::size_t{piece.vertices[i]}; };

  std::vector<int> tris(piece.triangles.begin(), piece.triangles.end());
  // Swapping two corners reverses the winding, so (0, 1, 2) becomes (0, 2, 1). Without it the
  // mirrored triangles would face the other way.
  if (mirrored)
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) std::swap(tris[t + 1], tris[t + 2]);

  std::vector<glm::vec3> outPositions(count), outNormals(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t s = sourceIndex(i);
    outPositions[i] = parent.InverseTransformPoint(source.TransformPoint(positions[s]));
    const glm::vec3 n = s < normals.size() ? normals[s] : glm::vec3(0.0f);
    if (mirrored) {
      // The inverse transpose keeps normals perpendicular under uneven scale but changes their
      // length, so the result is brought back to the source normal's length. The threshold avoids
      // dividing by zero for a zero normal.
      const glm::vec3 m = normalMatrix * n;
      const float length = glm::length(m);
      outNormals[i] = length > 1e-12f ? m / length * glm::length(n) : glm::vec3(0.0f);
    } else {
      outNormals[i] = parent.InverseTransformDirection(source.TransformDirection(n));
    }
  }

  // Must be read before AddVertices enlarges the mesh, because the colour padding below needs the
  // number of vertices merged earlier.
  const int before = into.VCount();
  into.AddTris(tris);
  into.AddVertices(outPositions);
  into.AddNormals(outNormals);

  auto take = [&](const std::vector<glm::vec4>& full) {
    if (piece.vertices.empty()) return full;
    std::vector<glm::vec4> out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = full[sourceIndex(i)];
    return out;
  };
  if (settings.UV0) into.AddUV(take(Channel(mesh, 0)), 0);
  if (settings.UV1) into.AddUV(take(Channel(mesh, 1)), 1);

  // The colour list stays empty until a coloured source arrives. If 100 uncoloured vertices are
  // followed by a coloured source of 20, the list is first padded to 100 whites and then grows to
  // 120. An uncoloured source arriving later is padded up to the new vertex count.
  if (settings.Colors) {
    const auto& colors = mesh.Colors();
    const bool coloured = colors.size() == all && all > 0;
    if (coloured) {
      // Sources merged before without colours are white.
      into.colors.resize(static_cast<std::size_t>(before), Color::White());
      for (std::size_t i = 0; i < count; ++i) into.colors.push_back(colors[sourceIndex(i)]);
    } else if (!into.colors.empty()) {
      into.colors.resize(static_cast<std::size_t>(into.VCount()), Color::White());
    }
  }

  if (settings.Pivots.Write) {
    // All vertices of the source get the same value, its position in patch space, so the source's
    // origin can still be read per vertex after merging.
    const glm::vec3 pivot = parent.InverseTransformPoint(source.Position());
    into.AddUV(std::vector<glm::vec4>(count, glm::vec4(pivot, 0.0f)), settings.Pivots.UVIndex);
  }
}

}  // namespace

// All checks come before Append, so on false the caller can retry the same source with a fresh
// mesh. For example, 64,000 merged vertices plus a source of 1,500 exceed 65,000 and are refused.
bool MeshBatcher::Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const MeshFilter& filter,
                        int submeshIndex, const Transform& parent) {
  const Mesh* mesh = filter.SharedMesh().get();
  if (mesh == nullptr || !settings.IsValidChannelOrder()) return false;
  if (static_cast<long long>(simpleMesh.VCount()) + mesh->VertexCount() > kMaxPatchVertices) return false;
  // A channel the settings write must already be as long as the vertex list (it is, when every merge
  // used the same settings); otherwise adding would misalign it.
  const std::size_t channels = (settings.UV0 ? 1u : 0u) + (settings.UV1 ? 1u : 0u) + (settings.Pivots.Write ? 1u : 0u);
  if (simpleMesh.uvs.size() > channels) return false;
  for (const auto& channel : simpleMesh.uvs)
    if (channel.size() != static_cast<std::size_t>(simpleMesh.VCount())) return false;
  Piece piece;
  piece.triangles = mesh->GetTriangles(submeshIndex);
  Append(settings, simpleMesh, *mesh, filter.GetTransform(), parent, piece);
  return true;
}

// Fills pieces greedily in triangle order. One or two indexes left over at the end of the list
// form no triangle and are ignored.
int MeshBatcher::BatchSplit(const BatchSettings& settings, const MeshFilter& filter, int submeshIndex,
                            const NextPiece& next) {
  const Mesh* mesh = filter.SharedMesh().get();
  if (mesh == nullptr || !settings.IsValidChannelOrder() || !next) return 0;
  const auto& triangles = mesh->GetTriangles(submeshIndex);
  int pieces = 0;
  std::size_t t = 0;
  while (t + 2 < triangles.size()) {
    Piece piece;
    // Maps a source vertex to its place in the current piece. It starts empty for each piece, so a
    // vertex shared across a cut is copied into both pieces.
    std::unordered_map<std::uint32_t, std::uint32_t> local;
    for (; t + 2 < triangles.size(); t += 3) {
      const std::uint32_t c[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
      int fresh = 0;  // distinct corners not in the piece yet
      // Repeated corners count once: for a triangle (7, 7, 9) with neither vertex present, fresh
      // is 2.
      for (int k = 0; k < 3; ++k)
        if (!local.count(c[k]) && (k < 1 || c[k] != c[0]) && (k < 2 || c[k] != c[1])) ++fresh;
      // Leaves t on the triangle that did not fit, and the next piece starts there: 64,998
      // vertices plus 3 fresh ones would be 65,001. An empty piece always has room for a triangle,
      // so the outer loop moves forward each time.
      if (static_cast<int>(piece.vertices.size()) + fresh > kMaxPatchVertices) break;
      for (int k = 0; k < 3; ++k) {
        const std::uint32_t v = triangles[t + k];
        auto [it, added] = local.try_emplace(v, static_cast<std::uint32_t>(piece.vertices.size()));
        if (added) piece.vertices.push_back(v);
        piece.triangles.push_back(it->second);
      }
    }
    // Asked for after the piece is filled, so a submesh without triangles opens no mesh. A null
    // answer ends the split, and the return value counts the pieces written until then.
    auto [into, parent] = next();
    if (into == nullptr || parent == nullptr) break;
    Append(settings, *into, *mesh, filter.GetTransform(), *parent, piece);
    ++pieces;
  }
  return pieces;
}

}  // namespace game::techart::batching
