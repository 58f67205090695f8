#pragma once
// Draws the current world's 3D scene as the main camera sees it (see Shaders.h for what the programs
// read from materials and globals).
//
// Order within a frame: clear to the camera's background colour; the sky gradient when
// RenderSettings::skybox is set; opaque meshes (render queue below 2500); blended meshes of queues
// below 3000; particles; blended meshes of queue 3000 and above (the vignette, 4000, last). Blended
// meshes are drawn back to front within a queue.
//
// Batching: every active and enabled MeshRenderer with a MeshFilter contributes one instance per
// submesh (slot i draws submesh i with material i; submeshes without a material are not drawn). Opaque
// instances that share mesh, submesh, program, "_MainTex" and sidedness are drawn with one instanced
// call, whatever material object they use, since the per-object values ("_Color", "_ColorBack") travel
// per instance (vertex-animated ones also share their material, which holds their swing). With
// instancing switched off (SetInstancing(false): benchmarks and comparisons) every instance is a draw
// call of its own, in the same order; within a call the near instances come first, so hidden pixels fail the depth test
// early. Renderers whose world bounds are outside the camera's view are skipped (not those drawn by the gas-fire or
// vertex-animation programs, whose vertices leave the mesh's bounds); IsVisible is set to whether the renderer was
// drawn in this frame. Without a main camera only the clear happens. Particles: every active, enabled system's live
// particles as camera-facing squares of their size, colour and rotation, all systems in one instanced call.
//
// Needs the GL context current. Stats() describes the last frame.
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/MeshCache.h"
#include "platform/render/Shaders.h"
#include "platform/render/TextureCache.h"

namespace platform::engine {
class Material;
}

namespace platform::render {

struct SceneStats {
  int drawCalls = 0;
  int batches = 0;      // opaque instanced calls
  int instances = 0;    // submesh instances drawn
  int transparent = 0;  // blended instances drawn
  int particles = 0;
  int culled = 0;  // renderers outside the view
};

class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Initialize();
  // Draws into the default framebuffer, `width` x `height` pixels.
  void Render(int width, int height);
  const SceneStats& Stats() const { return stats_; }
  void SetInstancing(bool on) { instancing_ = on; }
  bool Instancing() const { return instancing_; }

 private:
  struct Instance {
    glm::mat4 model;
    glm::vec4 tint;
    glm::vec4 tintBack;
  };
  struct MaterialInfo {
    ProgramKind kind = ProgramKind::Lit;
    int queue = 2000;
    GLuint texture = 0;
    bool twoSided = false;
    glm::vec4 tint{1.0f};
    glm::vec4 tintBack{1.0f};
  };
  struct BatchKey {
    const GpuMesh* mesh;
    int submesh;
    ProgramKind kind;
    GLuint texture;
    bool twoSided;
    const engine::Material* material;  // only for programs that read material values per call
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    std::size_t operator()(const BatchKey& k) const;
  };
  struct Batch {
    BatchKey key;
    std::vector<Instance> instances;
    std::vector<float> depths;  // eye depth of each instance, to draw near ones first
  };
  struct Blended {
    const GpuMesh* mesh;
    int submesh;
    const engine::Material* material;
    MaterialInfo info;
    float depth;
    Instance instance;
  };
  struct ParticleInstance {
    glm::vec4 centerSize;
    glm::vec4 color;
    float rotation;
  };

  const MaterialInfo& InfoOf(const engine::Material* material);
  void DrawSky(int width, int height);
  void SetFrameUniforms(GlProgram& program, int width, int height);
  GlProgram& ProgramOf(ProgramKind kind);
  void SetMaterialUniforms(GlProgram& program, ProgramKind kind, const engine::Material& material);
  void PointInstances(std::size_t firstInstance);
  void DrawBatch(const Batch& batch, std::size_t firstInstance);
  void DrawBlended(const Blended& item, std::size_t instanceIndex, int width, int height);
  void DrawParticles();

  TextureCache& textures_;
  MeshCache meshes_;
  GlProgram mesh_;
  GlProgram sky_;
  GlProgram particle_;
  GlProgram vignette_;
  GlProgram vertexAnimation_;
  GlProgram gasFire_;
  bool instancing_ = true;
  GLuint emptyVao_ = 0;
  GLuint instanceBuffer_ = 0;
  GLuint particleVao_ = 0;
  GLuint particleCorners_ = 0;
  GLuint particleBuffer_ = 0;

  std::int64_t frame_ = 0;
  glm::mat4 view_{1.0f};
  glm::mat4 projection_{1.0f};
  SceneStats stats_;
  std::unordered_map<const engine::Material*, MaterialInfo> materialInfo_;
  std::unordered_map<BatchKey, std::size_t, BatchKeyHash> batchIndex_;
  std::vector<Batch> batches_;
  std::vector<Blended> blended_;
  std::vector<Instance> uploads_;
  std::vector<std::uint32_t> order_;
  std::vector<ParticleInstance> particles_;
};

}  // namespace platform::render
