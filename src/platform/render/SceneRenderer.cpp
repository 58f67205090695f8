// Sections: helpers (numbers from properties, view frustum) · set-up · per-material and per-frame
// uniforms · Render (gather, batch, upload, draw in queue order) · sky · instanced and blended meshes ·
// particles.
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/core/Clock.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Canvas.h"

namespace platform::render {

namespace {

glm::vec4 ToVec(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// A number stored as a float or an int (designer data uses either).
float Number(const engine::PropertyBlock& block, std::string_view name, float fallback) {
  const auto& values = block.Values();
  auto it = values.find(name);
  if (it == values.end()) return fallback;
  if (const float* f = std::get_if<float>(&it->second)) return *f;
  if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
  return fallback;
}

// The whole-number counterpart of Number. A float is rounded to the nearest integer, halves away
// from zero, so 2.5 becomes 3; a missing name or a value of another type gives the fallback.
int Integer(const engine::PropertyBlock& block, std::string_view name, int fallback) {
  const auto& values = block.Values();
  auto it = values.find(name);
  if (it == values.end()) return fallback;
  if (const int* i = std::get_if<int>(&it->second)) return *i;
  if (const float* f = std::get_if<float>(&it->second)) return static_cast<int>(std::lround(*f));
  return fallback;
}

using Planes = std::array<glm::vec4, 6>;

// Takes the six clip planes straight from the combined matrix. After the transpose m[i] is row i,
// and a point is inside when w + x, w - x and the same sums for y and z are not negative. Dividing
// by the normal's length turns the plane equation into a world-space distance; the floor of 1e-12
// prevents a division by zero.
Planes FrustumPlanes(const glm::mat4& viewProjection) {
  const glm::mat4 m = glm::transpose(viewProjection);
  Planes planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (auto& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  return planes;
}

// Tests the world-space box around the transformed bounds against each plane. The absolute basis
// gives extents large enough for any rotation or mirroring. The test errs towards drawing: a box
// near a frustum corner can lie outside without being wholly behind a single plane.
bool Visible(const Planes& planes, const glm::mat4& model, const engine::Bounds& local) {
  const glm::vec3 center = glm::vec3(model * glm::vec4(local.center, 1.0f));
  const glm::mat3 basis(model);
  const glm::mat3 absBasis(glm::abs(basis[0]), glm::abs(basis[1]), glm::abs(basis[2]));
  const glm::vec3 extents = absBasis * local.extents;
  for (const auto& p : planes) {
    const float distance = glm::dot(glm::vec3(p), center) + p.w;
    const float radius = glm::dot(glm::abs(glm::vec3(p)), extents);
    // The radius is the box's reach along the plane normal. A centre 3 behind the plane with a
    // radius of 2 gives -1 and is rejected; with a radius of 4 the box still pokes through.
    if (distance + radius < 0.0f) return false;
  }
  return true;
}

}  // namespace

// Mixes every field that separates one batch from another. A field added to the key should be
// mixed in here as well, or keys differing only in it will collide.
std::size_t SceneRenderer::BatchKeyHash::operator()(const BatchKey& k) const {
  std::size_t h = std::hash<const void*>{}(k.mesh);
  h = h * 31u + static_cast<std::size_t>(k.submesh);
  h = h * 31u + static_cast<std::size_t>(k.kind);
  h = h * 31u + static_cast<std::size_t>(k.texture);
  h = h * 31u + std::hash<const void*>{}(k.material);
  return h * 2u + (k.twoSided ? 1u : 0u);
}

SceneRenderer::SceneRenderer(TextureCache& textures) : textures_(textures) {}

// Needs the GL context that made these names to be current. Names still at zero are skipped.
SceneRenderer::~SceneRenderer() {
  if (emptyVao_ != 0) glDeleteVertexArrays(1, &emptyVao_);
  if (particleVao_ != 0) glDeleteVertexArrays(1, &particleVao_);
  if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
  if (particleCorners_ != 0) glDeleteBuffers(1, &particleCorners_);
  if (particleBuffer_ != 0) glDeleteBuffers(1, &particleBuffer_);
}

// Builds the programs and the buffers shared by all frames; it has to run before Render. The
// result is false if any program failed, but the GL objects are generated either way.
bool SceneRenderer::Initialize() {
  bool ok = mesh_.Build("mesh", glsl::kMeshVertex, glsl::kMeshFragment);
  // Build stands left of && so that it runs even after an earlier failure, and one start attempts
  // every program.
  ok = sky_.Build("sky", glsl::kSkyVertex, glsl::kSkyFragment) && ok;
  ok = particle_.Build("particles", glsl::kParticleVertex, glsl::kParticleFragment) && ok;
  ok = vignette_.Build("vignette", glsl::kVignetteVertex, glsl::kVignetteFragment) && ok;
  ok = vertexAnimation_.Build("vertex animation", glsl::kVertexAnimationVertex, glsl::kMeshFragment) && ok;
  ok = gasFire_.Build("gas fire", glsl::kGasFireVertex, glsl::kGasFireFragment) && ok;
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &instanceBuffer_);

  // Particles: a unit square as a triangle strip, and the per-particle stream.
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleCorners_);
  glGenBuffers(1, &particleBuffer_);
  glBindVertexArray(particleVao_);
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // glVertexAttribPointer records the buffer bound at that moment, so the corners must be
  // described before this binding and the per-particle attributes after it.
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, centerSize)));
  // A divisor of 1 advances the attribute once per particle, while the corner at location 0
  // advances per vertex.
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, color)));
  glVertexAttribDivisor(2, 1);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, rotation)));
  glVertexAttribDivisor(3, 1);
  glBindVertexArray(0);
  return ok;
}

// Looks a material up once per frame: Render clears the table at its start, so changed colours,
// textures or queues show in the next frame. The material must not be null.
const SceneRenderer::MaterialInfo& SceneRenderer::InfoOf(const engine::Material* material) {
  auto [it, inserted] = materialInfo_.try_emplace(material);
  if (!inserted) return it->second;
  MaterialInfo& info = it->second;
  info.kind = KindOfShader(material->GetShader().get());
  // A negative renderQueue means the material sets none, and the queue follows from the program
  // kind.
  info.queue = material->renderQueue >= 0 ? material->renderQueue : DefaultQueue(info.kind);
  info.texture = textures_.Resolve(material->GetTexture("_MainTex").get());
  info.tint = material->Has("_Color") ? ToVec(material->GetColor("_Color")) : glm::vec4(1.0f);
  // The mere presence of _ColorBack makes a material two-sided. Without it the back tint repeats
  // the front one, so both instance fields are filled in either case.
  info.twoSided = material->Has("_ColorBack");
  info.tintBack = info.twoSided ? ToVec(material->GetColor("_ColorBack")) : info.tint;
  return info;
}

// Sets the values shared by all draws of a frame on one program. Both callers make the program
// current first and have view_ and projection_ filled in by Render.
void SceneRenderer::SetFrameUniforms(GlProgram& program, int width, int height) {
  const engine::Light* sun = engine::Light::Sun();
  const auto& settings = engine::GetRenderSettings();
  const auto& globals = engine::GetShaderGlobals();
  const engine::Camera* camera = engine::Camera::Main();
  program.Set("uView", view_);
  program.Set("uProjection", projection_);
  // With no sun the direction is still a unit vector and the light colour below is black, so the
  // shader gets valid numbers but no sunlight.
  program.Set("uLightDirection", sun ? glm::normalize(sun->Direction()) : glm::vec3(0.0f, -1.0f, 0.0f));
  program.Set("uLightColor", sun ? glm::vec3(ToVec(sun->color)) * sun->intensity : glm::vec3(0.0f));
  program.Set("uAmbient", glm::vec3(ToVec(settings.ambientLight)));
  program.Set("uNear", camera ? camera->nearClipPlane : 0.3f);
  program.Set("uFar", camera ? camera->farClipPlane : 1000.0f);
  program.Set("uViewport", glm::vec4(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)));

  const bool fog = globals.IsKeywordEnabled("SCREENSPACE_FOG");
  program.Set("uFog", fog ? 1 : 0);
  if (fog) {
    program.Set("uFogTop", ToVec(globals.GetColor("_FogTopColor")));
    program.Set("uFogBottom", ToVec(globals.GetColor("_FogBottomColor")));
    program.Set("uFogStart", Number(globals, "_FogStart", 0.0f));
    program.Set("uFogLength", Number(globals, "_FogLength", 1.0f));
  }
  const engine::Texture* lut = globals.GetTexture("_ColorGrade_LUT").get();
  const bool grade = globals.IsKeywordEnabled("LUT") && lut != nullptr;
  program.Set("uLut", grade ? 1 : 0);
  if (grade) {
    const int colors = Integer(globals, "_LutColors", 32);
    // A grid needs at least 2 colours a side; a stored 0 or 1 is replaced by 32.
    program.Set("uLutColors", static_cast<float>(colors >= 2 ? colors : 32));
    program.Set("uLutIntensity", Number(globals, "_LutIntensity", 1.0f));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures_.Resolve(lut));
    // Back to unit 0, where the main texture is bound; the lookup texture stays on unit 1,
    // matching the sampler numbers set below.
    glActiveTexture(GL_TEXTURE0);
  }
  program.Set("uMainTex", 0);
  program.Set("uLutTex", 1);

  program.Set("uTime", static_cast<float>(core::GetClock().TimeSinceStart()));
  program.Set("uCameraPosition", camera ? camera->GetTransform().Position() : glm::vec3(0.0f));
  const glm::vec3 towardsLight = glm::vec3(globals.GetVector("_SpecDir"));
  const float length = glm::length(towardsLight);
  // The length test comes before the division below: a zero or non-finite _SpecDir turns the
  // highlight off instead of sending NaN to the shader.
  const bool highlight = Integer(globals, "_UseCustomSpecDir", 0) == 1 && std::isfinite(length) && length > 1e-6f;
  program.Set("uSpecDirOn", highlight ? 1 : 0);
  if (highlight) {
    program.Set("uSpecDir", towardsLight / length);
    program.Set("uSpecColor", (sun ? glm::vec3(ToVec(sun->color)) * sun->intensity : glm::vec3(1.0f)) * 0.6f);
  }
}

GlProgram& SceneRenderer::ProgramOf(ProgramKind kind) {
  switch (kind) {
    case ProgramKind::VertexAnimation:
      return vertexAnimation_;
    case ProgramKind::GasFire:
      return gasFire_;
    case ProgramKind::Vignette:
      return vignette_;
    // Lit and Unlit share the mesh program; the draw methods tell them apart through uLit.
    default:
      return mesh_;
  }
}

// Sets what belongs to one material and cannot travel in the instance data. Kinds other than the
// two handled here need nothing. Non-finite numbers become 0 so that bad data does not reach the
// shader.
void SceneRenderer::SetMaterialUniforms(GlProgram& program, ProgramKind kind, const engine::Material& material) {
  const auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
  if (kind == ProgramKind::VertexAnimation) {
    const glm::vec4 amplitude = material.GetVector("_WaveAmplitude");
    program.Set("uWaveAmplitude", glm::vec3(finite(amplitude.x), finite(amplitude.y), finite(amplitude.z)));
    program.Set("uWaveSpeed", finite(Number(material, "_WaveSpeed", 1.0f)));
  } else if (kind == ProgramKind::GasFire) {
    program.Set("uFlicker", std::clamp(finite(Number(material, "_Flicker", 0.15f)), 0.0f, 1.0f));
  }
}

// Draws one frame into the default framebuffer: clear, sky, gather, a single instance upload,
// opaque batches, then blended items with the particles among them. The order matters because
// blended surfaces mix with what is already in the colour buffer and are tested against the opaque
// depth.
void SceneRenderer::Render(int width, int height) {
  ++frame_;
  stats_ = SceneStats{};
  materialInfo_.clear();
  // Batches keep their slots and vector capacity from the previous frame, so a steady scene
  // refills them without new allocations.
  for (auto& b : batches_) {
    b.instances.clear();
    b.depths.clear();
  }
  blended_.clear();
  uploads_.clear();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // glClear obeys the scissor box and the colour and depth masks, so state left by other drawing
  // has to be reset before it.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  engine::Camera* camera = engine::Camera::Main();
  const engine::Color background = camera ? camera->backgroundColor : engine::Color::Black();
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const auto& renderers = engine::MeshRenderer::All();
  if (camera == nullptr) {
    // Without a camera nothing is drawn but the clear to black, so no renderer may keep the
    // visible mark of an earlier frame.
    for (engine::MeshRenderer* r : renderers) r->SetVisible(false);
    meshes_.Collect(frame_);
    return;
  }
  view_ = camera->WorldToCameraMatrix();
  projection_ = camera->ProjectionMatrix();
  const Planes planes = FrustumPlanes(projection_ * view_);

  DrawSky(width, height);

  // Gather.
  for (engine::MeshRenderer* r : renderers) {
    r->SetVisible(false);
    if (!r->IsActiveAndEnabled()) continue;
    const auto* filter = r->GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->DrawnMesh() : nullptr;
    if (mesh == nullptr || mesh->VertexCount() == 0 || r->SharedMaterials().empty()) continue;
    const glm::mat4 model = r->GetTransform().LocalToWorldMatrix();
    // A submesh without a material slot is not drawn, nor is a slot without a submesh: 3 submeshes
    // with 2 materials draw 2.
    const int slots = std::min(mesh->SubMeshCount(), static_cast<int>(r->SharedMaterials().size()));
    // The vignette sits in screen space whatever its transform says.
    const engine::Material* first = r->DrawnMaterial(0);
    const ProgramKind firstKind = first ? KindOfShader(first->GetShader().get()) : ProgramKind::Lit;
    const bool screenSpace = firstKind == ProgramKind::Vignette;
    // Gas-fire quads stand where UV1 puts them and animated vertices swing out of the mesh's bounds:
    // neither can be culled by them.
    const bool unbounded =
        screenSpace || firstKind == ProgramKind::GasFire || firstKind == ProgramKind::VertexAnimation;
    if (!unbounded && !Visible(planes, model, mesh->GetBounds())) {
      ++stats_.culled;
      continue;
    }
    // Batches and blended items keep the address of this entry until they are drawn, so
    // meshes_.Collect must wait until the end of Render.
    const GpuMesh& gpu = meshes_.Get(*mesh, frame_);
    const glm::vec3 center = glm::vec3(model * glm::vec4(mesh->GetBounds().center, 1.0f));
    // The camera looks down negative z in view space; negating gives a depth that grows with
    // distance, which both sorts below rely on.
    const float depth = -(view_ * glm::vec4(center, 1.0f)).z;
    bool drawn = false;
    for (int s = 0; s < slots; ++s) {
      const engine::Material* material = r->DrawnMaterial(s);
      if (material == nullptr || s >= static_cast<int>(gpu.submeshes.size()) || gpu.submeshes[s].count == 0) continue;
      const MaterialInfo& info = InfoOf(material);
      const Instance instance{model, info.tint, info.tintBack};
      drawn = true;
      // The vignette goes to the blended list whatever its queue, because DrawBlended is where its
      // program and uniforms are set.
      if (info.queue < kTransparentQueue && info.kind != ProgramKind::Vignette) {
        // Wave settings are uniforms and cannot differ within one draw call, so animated materials
        // get a batch each. Otherwise materials that agree on the rest of the key share a batch,
        // since their tints travel per instance.
        const engine::Material* perCall = info.kind == ProgramKind::VertexAnimation ? material : nullptr;
        const BatchKey key{&gpu, s, info.kind, info.texture, info.twoSided, perCall};
        // The size before the push is the index the new batch is about to get.
        auto [it, inserted] = batchIndex_.try_emplace(key, batches_.size());
        if (inserted) batches_.push_back(Batch{key, {}, {}});
        Batch& batch = batches_[it->second];
        batch.instances.push_back(instance);
        batch.depths.push_back(depth);
      } else {
        blended_.push_back(Blended{&gpu, s, material, info, depth, instance});
      }
    }
    r->SetVisible(drawn);
  }

  // Upload every instance of the frame into one buffer: opaque batches first, then blended items.
  std::vector<std::size_t> firsts;
  firsts.reserve(batches_.size());
  for (const Batch& b : batches_) {
    // Remembers where each batch starts in the shared buffer. Batches of 3 and 2 instances start
    // at 0 and 3, and the blended items follow at 5.
    firsts.push_back(uploads_.size());
    order_.resize(b.instances.size());
    for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Sorts small indices instead of whole instances, nearest first, so that the depth test can
    // reject hidden pixels early. Depths 9, 2, 5 give the order 1, 2, 0.
    std::sort(order_.begin(), order_.end(),
              [&](std::uint32_t x, std::uint32_t y) { return b.depths[x] < b.depths[y]; });
    for (std::uint32_t i : order_) uploads_.push_back(b.instances[i]);
  }
  // Lower queues come first and, within a queue, farther items, so nearer surfaces blend over
  // those behind them. The stable sort keeps ties in gather order, which avoids flicker between
  // frames. It must run before the upload loop, because item n is later drawn from slot
  // blendedFirst + n.
  std::stable_sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
    if (a.info.queue != b.info.queue) return a.info.queue < b.info.queue;
    return a.depth > b.depth;
  });
  const std::size_t blendedFirst = uploads_.size();
  for (const Blended& b : blended_) uploads_.push_back(b.instance);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploads_.size() * sizeof(Instance)), uploads_.data(),
               GL_STREAM_DRAW);

  // Opaque. The engine's front faces are clockwise as seen by the camera.
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  GlProgram* current = nullptr;
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    if (batches_[i].instances.empty()) continue;
    GlProgram& program = ProgramOf(batches_[i].key.kind);
    // Frame uniforms are sent again only when the program changes; neighbouring batches of the
    // same program reuse them.
    if (&program != current) {
      program.Use();
      SetFrameUniforms(program, width, height);
      current = &program;
    }
    if (batches_[i].key.material) SetMaterialUniforms(program, batches_[i].key.kind, *batches_[i].key.material);
    DrawBatch(batches_[i], firsts[i]);
  }

  // Blended, with the particles between queues below 3000 and the rest.
  std::size_t next = 0;
  // The list is sorted by queue, so this stops at the first item of 3000 or more: 2999 is drawn
  // before the particles, 3000 after them. The second loop goes on from the same position.
  for (; next < blended_.size() && blended_[next].info.queue < 3000; ++next)
    DrawBlended(blended_[next], blendedFirst + next, width, height);
  DrawParticles();
  for (; next < blended_.size(); ++next) DrawBlended(blended_[next], blendedFirst + next, width, height);

  // Keep batch slots of keys that were used; forget the rest.
  std::vector<Batch> kept;
  // Removing empty slots shifts the later ones, so the index is rebuilt: if slot 1 of 0, 1, 2 is
  // empty, the batch at 2 moves to 1. The key is copied into the index before its batch is moved.
  batchIndex_.clear();
  for (Batch& b : batches_) {
    if (b.instances.empty()) continue;
    batchIndex_.emplace(b.key, kept.size());
    kept.push_back(std::move(b));
  }
  batches_ = std::move(kept);

  glBindVertexArray(0);
  // Returns to GL's default winding and switches off what this pass enabled, so that later drawing
  // does not inherit it.
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  meshes_.Collect(frame_);
}

// Runs before any mesh and writes no depth, so everything drawn afterwards covers it. With no
// skybox, or one with neither colour, the clear colour remains.
void SceneRenderer::DrawSky(int width, int height) {
  const auto& sky = engine::GetRenderSettings().skybox;
  if (!sky || !(sky->Has("_TopColor") || sky->Has("_BottomColor"))) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.Use();
  sky_.Set("uTop", ToVec(sky->GetColor("_TopColor")));
  sky_.Set("uBottom", ToVec(sky->GetColor("_BottomColor")));
  sky_.Set("uViewport", glm::vec4(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)));
  // The draw uses no vertex arrays, but a core profile context still requires a vertex array
  // object to be bound.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glDepthMask(GL_TRUE);
}

// Points the per-instance attributes of the bound vertex array at the slot firstInstance of the
// shared buffer, so the mesh's array must be bound first. The start is built into the pointers
// because the plain instanced draw call has no parameter for a first instance.
void SceneRenderer::PointInstances(std::size_t firstInstance) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const std::size_t base = firstInstance * sizeof(Instance);
  // A matrix attribute takes four consecutive locations, one for each column of four floats.
  for (unsigned column = 0; column < 4; ++column) {
    const unsigned location = attrib::kModel + column;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
    glVertexAttribDivisor(location, 1);
  }
  glEnableVertexAttribArray(attrib::kTint);
  glVertexAttribPointer(attrib::kTint, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(base + offsetof(Instance, tint)));
  glVertexAttribDivisor(attrib::kTint, 1);
  glEnableVertexAttribArray(attrib::kTintBack);
  glVertexAttribPointer(attrib::kTintBack, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(base + offsetof(Instance, tintBack)));
  glVertexAttribDivisor(attrib::kTintBack, 1);
}

// Draws the instances of one batch, which lie next to each other from firstInstance on. Render has
// already made the program current and set its frame uniforms.
void SceneRenderer::DrawBatch(const Batch& batch, std::size_t firstInstance) {
  const GpuMesh& gpu = *batch.key.mesh;
  const GpuMesh::Range& range = gpu.submeshes[static_cast<std::size_t>(batch.key.submesh)];
  if (batch.key.twoSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  GlProgram& program = ProgramOf(batch.key.kind);
  program.Set("uLit", batch.key.kind == ProgramKind::Unlit ? 0 : 1);
  program.Set("uHasTexture", batch.key.texture != 0 ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batch.key.texture != 0 ? batch.key.texture : textures_.White());
  glBindVertexArray(gpu.vao);
  const auto count = static_cast<GLsizei>(batch.instances.size());
  // With an index buffer bound, this argument is a byte offset: firstIndex 6 becomes 24.
  const auto* first = reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t));
  if (instancing_) {
    PointInstances(firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, first, count);
    ++stats_.drawCalls;
  } else {
    // Without instancing the same slots are drawn one at a time, so the picture is the same but
    // the draw call count differs: 5 instances count as 5 calls and still 1 batch.
    for (GLsizei i = 0; i < count; ++i) {
      PointInstances(firstInstance + static_cast<std::size_t>(i));
      glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, first, 1);
      ++stats_.drawCalls;
    }
  }
  ++stats_.batches;
  stats_.instances += count;
}

// Draws one item and sets all the state it depends on, because the previous draw may have been a
// particle pass, a vignette or another program.
void SceneRenderer::DrawBlended(const Blended& item, std::size_t instanceIndex, int width, int height) {
  const engine::Material& material = *item.material;
  const GpuMesh::Range& range = item.mesh->submeshes[static_cast<std::size_t>(item.submesh)];
  const GLenum src = BlendFactorToGl(Integer(material, "_BlendSrc", 5), GL_SRC_ALPHA);
  const GLenum dst = BlendFactorToGl(Integer(material, "_BlendDst", 10), GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);
  glBlendFunc(src, dst);
  // Blended surfaces are tested against depth but do not write it, so they cannot hide other
  // blended surfaces drawn later.
  glDepthMask(GL_FALSE);
  if (item.info.kind == ProgramKind::Vignette) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    vignette_.Use();
    vignette_.Set("uWidth", Number(material, "_Width", 0.0f));
    // The cast makes this a float division, about 1.78 for 1920 by 1080, and the floor of 1 covers
    // a height of zero.
    vignette_.Set("uRatio", Number(material, "_Ratio", static_cast<float>(width) / std::max(1, height)));
    // Portrait and square views default to 1, landscape views to 0.
    vignette_.Set("uVertical", Integer(material, "_Vertical", width <= height ? 1 : 0));
    vignette_.Set("uTint", material.Has("_Tint") ? ToVec(material.GetColor("_Tint")) : glm::vec4(1.0f));
    vignette_.Set("uTransparency", Number(material, "_Transparency", 1.0f));
    vignette_.Set("uHasTexture", item.info.texture != 0 ? 1 : 0);
    vignette_.Set("uMainTex", 0);
  } else {
    glEnable(GL_DEPTH_TEST);
    if (item.info.twoSided || item.info.kind == ProgramKind::GasFire) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
    }
    GlProgram& program = ProgramOf(item.info.kind);
    program.Use();
    SetFrameUniforms(program, width, height);
    SetMaterialUniforms(program, item.info.kind, material);
    program.Set("uLit", item.info.kind == ProgramKind::Unlit ? 0 : 1);
    program.Set("uHasTexture", item.info.texture != 0 ? 1 : 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, item.info.texture != 0 ? item.info.texture : textures_.White());
  glBindVertexArray(item.mesh->vao);
  PointInstances(instanceIndex);
  glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)), 1);
  ++stats_.drawCalls;
  ++stats_.transparent;
  ++stats_.instances;
  glDepthMask(GL_TRUE);
}

// Collects the particles of all active systems outside a canvas into one stream and draws them
// with a single call. They are not sorted by depth; they blend in system order.
void SceneRenderer::DrawParticles() {
  particles_.clear();
  for (const engine::ParticleSystem* system : engine::ParticleSystem::All()) {
    if (!system->IsActiveAndEnabled() || system->ParticleCount() == 0) continue;
    if (widgets::Canvas::CanvasOf(system->GetTransform())) continue;  // drawn with the UI
    const bool local = system->simulationSpace == engine::SimulationSpace::Local;
    const glm::mat4 model = system->GetTransform().LocalToWorldMatrix();
    for (const engine::Particle& p : system->Particles()) {
      // Local particles follow their system's transform, the others already hold world positions.
      // The transform moves the position only: the size is passed on unscaled.
      const glm::vec3 position = local ? glm::vec3(model * glm::vec4(p.position, 1.0f)) : p.position;
      particles_.push_back(ParticleInstance{glm::vec4(position, p.size), ToVec(p.color), glm::radians(p.rotation)});
    }
  }
  // Leaves before any GL state is touched when there is nothing to draw.
  if (particles_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  // New storage under the same buffer name, so the attribute pointers recorded in Initialize
  // remain valid.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particles_.size() * sizeof(ParticleInstance)),
               particles_.data(), GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  particle_.Use();
  particle_.Set("uView", view_);
  particle_.Set("uProjection", projection_);
  glBindVertexArray(particleVao_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles_.size()));
  ++stats_.drawCalls;
  stats_.particles = static_cast<int>(particles_.size());
  // Depth writes must be on again by the next frame, since a masked depth buffer is not cleared.
  glDepthMask(GL_TRUE);
}

}  // namespace platform::render
