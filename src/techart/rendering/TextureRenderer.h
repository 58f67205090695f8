#pragma once
// TextureRenderer: stamps textures into a square render texture through a blit material, so a surface
// can gather drawings. `rect` is the area of the surface the render texture covers, in the caller's
// units.
//
// What a caller may rely on:
//   - The render texture is textureSize x textureSize pixels without depth; a size outside
//     1 .. kMaxTextureSize is held to that range (logged). The material uses the props' blit shader
//     (logged when there is none) and has "_BlendTex" = the render texture, so every stamp is drawn over
//     what is there (the device copies the target first; it never samples what it writes).
//   - Render(texture, pos, scale, color): "_Color", "_RenderTex" and "_Texture_ST" =
//     CalculateST(pos, scale) on the material, then one blit of `texture` into the render texture; no
//     texture stamps nothing (logged).
//   - CalculateST(pos, scale) = ((pos - centre of rect) / size of rect, scale / width, scale / height);
//     an axis of size 0 gives 0 on that axis.
//   - Clear(background) makes the render texture the active one and clears its colour (depth stays).
//   - Dispose releases the render texture; later calls do nothing.
#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"

namespace platform::engine {
class Material;
class RenderTexture;
class Texture;
}  // namespace platform::engine

namespace game::techart::rendering {

struct TextureRendererProps;

class TextureRenderer {
 public:
  static constexpr int kMaxTextureSize = 4096;
  static constexpr const char* BlendTex = "_BlendTex";
  static constexpr const char* RenderTexture = "_RenderTex";
  static constexpr const char* RenderTextureSt = "_Texture_ST";
  static constexpr const char* ColorID = "_Color";

  TextureRenderer(platform::engine::Rect rect, const TextureRendererProps* props, int textureSize);
  ~TextureRenderer();
  TextureRenderer(const TextureRenderer&) = delete;
  TextureRenderer& operator=(const TextureRenderer&) = delete;

  const std::shared_ptr<platform::engine::RenderTexture>& Texture() const { return rt_; }
  const std::shared_ptr<platform::engine::Material>& BlitMaterial() const { return material_; }

  void Render(const std::shared_ptr<platform::engine::Texture>& texture, glm::vec2 pos, float scale,
              const platform::engine::Color& color);
  glm::vec4 CalculateST(glm::vec2 pos, float scale) const;
  void Clear(const platform::engine::Color& background);
  void Dispose();

 private:
  std::shared_ptr<platform::engine::RenderTexture> rt_;
  std::shared_ptr<platform::engine::Material> material_;
  platform::engine::Rect rect_;
};

}  // namespace game::techart::rendering
