/*
 * Keeps one render texture and one blit material for the object's life and draws each stamp
 * through them. The constructor binds the render texture to the material once; Render sets only
 * the values that differ per stamp. rt_ also serves as the alive flag: Dispose resets it, and
 * Render, Clear and a second Dispose return early without it.
 */
#include "techart/rendering/TextureRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/World.h"
#include "techart/rendering/TextureRendererProps.h"

namespace game::techart::rendering {

namespace engine = platform::engine;

namespace {
// The finite check also covers a size so small that the division overflows; such an axis gives 0
// instead of infinity.
float Fraction(float value, float size) {
  const float t = size != 0.0f ? value / size : 0.0f;
  return std::isfinite(t) ? t : 0.0f;
}
}  // namespace

TextureRenderer::TextureRenderer(engine::Rect rect, const TextureRendererProps* props, int textureSize) : rect_(rect) {
  if (textureSize < 1 || textureSize > kMaxTextureSize) {
    platform::log::Warning("Texture renderer: a size of {} is outside 1..{}; it is held to that range", textureSize,
                           kMaxTextureSize);
    textureSize = std::clamp(textureSize, 1, kMaxTextureSize);
  }
  rt_ = std::make_shared<engine::RenderTexture>(textureSize, textureSize, 0);
  std::shared_ptr<engine::Shader> shader = props ? props->Shader() : nullptr;
  if (!shader) platform::log::Error("Texture renderer: no blit shader in its props; stamps will not blend");
  material_ = std::make_shared<engine::Material>(std::move(shader), "TextureRenderer");
  material_->SetTexture(BlendTex, rt_);
}

TextureRenderer::~TextureRenderer() { Dispose(); }

// For a rect 10 wide and 20 high with its centre at (5, 10), pos (7.5, 10) and scale 5 give (0.25,
// 0, 0.5, 0.25): one scale covers different fractions of unequal sides.
glm::vec4 TextureRenderer::CalculateST(glm::vec2 pos, float scale) const {
  const glm::vec2 centre = rect_.Center();
  return {Fraction(pos.x - centre.x, rect_.width), Fraction(pos.y - centre.y, rect_.height),
          Fraction(scale, rect_.width), Fraction(scale, rect_.height)};
}

void TextureRenderer::Render(const std::shared_ptr<engine::Texture>& texture, glm::vec2 pos, float scale,
                             const engine::Color& color) {
  if (!rt_) return;
  if (!texture) {
    platform::log::Warning("Texture renderer: no texture to stamp");
    return;
  }
  const glm::vec4 st = CalculateST(pos, scale);
  material_->SetColor(ColorID, color);
  material_->SetTexture(RenderTexture, texture);
  material_->SetVector(RenderTextureSt, st);
  engine::GetGraphics().Blit(texture.get(), rt_.get(), material_.get());
}

void TextureRenderer::Clear(const engine::Color& background) {
  if (!rt_) return;
  engine::GetGraphics().SetActiveRenderTexture(rt_);
  engine::GetGraphics().Clear(false, true, background);
}

void TextureRenderer::Dispose() {
  if (!rt_) return;
  // The render texture is taken off the device before its release, so it does not stay the active
  // target. The world is checked first because the destructor also comes through here and may run
  // when no world is current.
  if (engine::World::HasCurrent() && engine::GetGraphics().ActiveRenderTexture() == rt_.get())
    engine::GetGraphics().SetActiveRenderTexture(nullptr);
  rt_->Release();
  rt_.reset();
}

}  // namespace game::techart::rendering
