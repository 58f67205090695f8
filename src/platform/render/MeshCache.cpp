/*
 * Get compares a fingerprint of the mesh with the one stored beside its GPU copy and runs Upload
 * when they differ or the mesh is new. Upload interleaves the vertex channels, joins the submesh
 * indices into one buffer and records the attribute layout in the vertex array. Get also stamps
 * the entry with the frame number, which Collect reads later to free what has gone unused. Every
 * GL name is released through Free, from Collect or the destructor.
 */
#include "platform/render/MeshCache.h"

#include "platform/engine/Mesh.h"
#include "platform/render/Shaders.h"

namespace platform::render {

namespace {

// Interleaved layout of the vertex buffer: 20 floats, so the stride is 80 bytes and uv1 starts at
// byte 48. Upload takes its offsets from this struct, but the component counts there are written
// by hand and must follow a change here.
struct Vertex {
  float position[3];
  float normal[3];
  float color[4];
  float uv[2];
  float uv1[4];
  float uv3[4];
};

// A channel's entries as four components, or nothing when the channel is not one per vertex.
const std::vector<glm::vec4>* ChannelOf(const engine::Mesh& mesh, int channel) {
  const auto& uvs = mesh.GetUVs4(channel);
  // A partly filled channel counts as missing: 3 entries for 4 vertices give nullptr, and Upload
  // then writes zeros.
  return mesh.UvDimension(channel) != 0 && static_cast<int>(uvs.size()) == mesh.VertexCount() ? &uvs : nullptr;
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [mesh, entry] : entries_) Free(entry.gpu);
}

// Sums sizes without reading vertex data, as it runs on every Get. An edit that keeps the counts
// and bounds is noticed through Revision() alone.
MeshCache::Fingerprint MeshCache::FingerprintOf(const engine::Mesh& mesh) {
  Fingerprint f;
  f.revision = mesh.Revision();
  f.vertices = mesh.VertexCount();
  f.submeshes = mesh.SubMeshCount();
  for (int s = 0; s < f.submeshes; ++s) f.indices += mesh.GetTriangles(s).size();
  f.bounds = mesh.GetBounds();
  return f;
}

const GpuMesh& MeshCache::Get(const engine::Mesh& mesh, std::int64_t frame) {
  const Fingerprint fingerprint = FingerprintOf(mesh);
  // Map elements stay in place when the table grows, so the returned reference holds until Collect
  // erases the entry.
  auto [it, inserted] = entries_.try_emplace(&mesh);
  Entry& entry = it->second;
  if (inserted || !(entry.fingerprint == fingerprint)) {
    Upload(mesh, entry.gpu);
    entry.fingerprint = fingerprint;
  }
  entry.lastUsed = frame;
  return entry.gpu;
}

void MeshCache::Collect(std::int64_t frame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 10 survives Collect(130), a gap of 120, and is freed by
    // Collect(131).
    if (frame - it->second.lastUsed > kKeepFrames) {
      Free(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshCache::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
  const int count = mesh.VertexCount();
  const auto& positions = mesh.Vertices();
  const auto& normals = mesh.Normals();
  const auto& colors = mesh.Colors();
  const bool hasNormals = static_cast<int>(normals.size()) == count;
  const bool hasColors = static_cast<int>(colors.size()) == count;
  const std::vector<glm::vec4>* uv0 = ChannelOf(mesh, 0);
  const std::vector<glm::vec4>* uv1 = ChannelOf(mesh, 1);
  const std::vector<glm::vec4>* uv3 = ChannelOf(mesh, 3);

  std::vector<Vertex> vertices(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Vertex& v = vertices[static_cast<std::size_t>(i)];
    const glm::vec3 p = positions[static_cast<std::size_t>(i)];
    const glm::vec3 n = hasNormals ? normals[static_cast<std::size_t>(i)] : glm::vec3(0.0f);
    const engine::Color c = hasColors ? colors[static_cast<std::size_t>(i)] : engine::Color::White();
    const auto at = [i](const std::vector<glm::vec4>* uvs) {
      return uvs ? (*uvs)[static_cast<std::size_t>(i)] : glm::vec4(0.0f);
    };
    const glm::vec4 uv = at(uv0), a = at(uv1), b = at(uv3);
    v = Vertex{{p.x, p.y, p.z}, {n.x, n.y, n.z},      {c.r, c.g, c.b, c.a},
               {uv.x, uv.y},    {a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w}};
  }
  std::vector<std::uint32_t> indices;
  gpu.submeshes.clear();
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    // Vertices set after the triangles may have left indices behind the end: such triangles are
    // dropped rather than read out of bounds on the GPU.
    const auto& tris = mesh.GetTriangles(s);
    const std::size_t first = indices.size();
    const auto limit = static_cast<std::uint32_t>(count);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3)
      if (tris[t] < limit && tris[t + 1] < limit && tris[t + 2] < limit)
        indices.insert(indices.end(), {tris[t], tris[t + 1], tris[t + 2]});
    // Pushed even when no triangle survived, so range s still belongs to submesh s. Submeshes of 6
    // and 3 indices give {0, 6} and {6, 3}.
    gpu.submeshes.push_back({first, static_cast<GLsizei>(indices.size() - first)});
  }
  gpu.bounds = mesh.GetBounds();

  // The names are generated once; a repeated upload refills the same buffers.
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The index buffer binding is stored in the bound vertex array, so this must come after
  // glBindVertexArray.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(attrib::kPosition);
  glVertexAttribPointer(attrib::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(attrib::kNormal);
  glVertexAttribPointer(attrib::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(attrib::kColor);
  glVertexAttribPointer(attrib::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(attrib::kUv0);
  glVertexAttribPointer(attrib::kUv0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(attrib::kUv1);
  glVertexAttribPointer(attrib::kUv1, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv1)));
  glEnableVertexAttribArray(attrib::kUv3);
  glVertexAttribPointer(attrib::kUv3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv3)));
  // Unbound so that a later index buffer binding cannot alter this mesh's vertex array.
  glBindVertexArray(0);
}

void MeshCache::Free(GpuMesh& gpu) {
  if (gpu.vao != 0) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vertexBuffer != 0) glDeleteBuffers(1, &gpu.vertexBuffer);
  if (gpu.indexBuffer != 0) glDeleteBuffers(1, &gpu.indexBuffer);
  // Zeroed names turn a second Free into a no-op and make Upload generate new ones.
  gpu = GpuMesh{};
}

}  // namespace platform::render
