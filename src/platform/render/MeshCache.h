#pragma once
// GPU copies of engine meshes, uploaded on first use and again when the mesh changes.
//
// A mesh is known by its address plus a fingerprint (revision, vertex and index counts, bounds): a
// changed fingerprint uploads again, so an edited mesh, or a new mesh that happens to reuse a freed
// one's address, is never drawn with stale buffers. Entries not drawn for kKeepFrames frames are freed.
// Each entry has one vertex array with the mesh attributes (position, normal, colour, UV0, and UV1
// and UV3 as four components each; white colours, zero normals and zero UVs where the mesh has none or
// a channel is not one per vertex) and one index buffer holding every submesh in
// order. The per-instance attributes (model matrix and two tints) are pointed at by the caller.
// Needs the GL context current; destroy the cache while it still is.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Geometry.h"

namespace platform::engine {
class Mesh;
}

namespace platform::render {

struct GpuMesh {
  struct Range {
    std::size_t firstIndex = 0;
    GLsizei count = 0;
  };
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  std::vector<Range> submeshes;
  engine::Bounds bounds;
};

class MeshCache {
 public:
  static constexpr std::int64_t kKeepFrames = 120;

  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // The GPU mesh for `mesh`, uploading when needed; marks it used in `frame`.
  const GpuMesh& Get(const engine::Mesh& mesh, std::int64_t frame);
  // Frees the entries unused for kKeepFrames frames before `frame`.
  void Collect(std::int64_t frame);

 private:
  struct Fingerprint {
    std::uint64_t revision = 0;
    int vertices = 0;
    std::size_t indices = 0;
    int submeshes = 0;
    engine::Bounds bounds;
    bool operator==(const Fingerprint&) const = default;
  };
  struct Entry {
    GpuMesh gpu;
    Fingerprint fingerprint;
    std::int64_t lastUsed = 0;
  };
  static Fingerprint FingerprintOf(const engine::Mesh& mesh);
  static void Upload(const engine::Mesh& mesh, GpuMesh& gpu);
  static void Free(GpuMesh& gpu);

  std::unordered_map<const engine::Mesh*, Entry> entries_;
};

}  // namespace platform::render
