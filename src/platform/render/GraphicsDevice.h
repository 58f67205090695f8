#pragma once
// The GPU side of engine::Graphics: clears and blits into render textures (see RenderTexture.h).
//
// Blit(source, target, material) draws over the whole target:
//   - a material with "_RenderTex" is a stamp (Shaders.h): "_RenderTex" placed by "_Texture_ST" and
//     tinted by "_Color", over "_BlendTex";
//   - otherwise the source, tinted by the material's "_Color" when it has one.
// When "_BlendTex" is the target itself, the target is first copied to a scratch texture and the copy
// is read (ping-pong), so a stamp accumulates on what was there. A copy whose source is its own target
// is refused with an error. A null target means the screen, which the frame redraws anyway: Blit and
// Clear there do nothing. Clear(target, depth, colour) clears the colour only (render textures have no
// depth here). Calls are made between frames from game code and leave the default framebuffer bound.
#include <memory>

#include "platform/engine/RenderTexture.h"
#include "platform/render/GlProgram.h"
#include "platform/render/TextureCache.h"

namespace platform::render {

class GraphicsDevice final : public engine::IGraphicsDevice {
 public:
  explicit GraphicsDevice(TextureCache& textures);
  ~GraphicsDevice() override;
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  bool Initialize();

  // Every Clear and Blit names its target, so the active one needs no GPU state.
  void SetActive(engine::RenderTexture*) override {}
  void Clear(engine::RenderTexture* target, bool clearDepth, bool clearColor, const engine::Color& color) override;
  void Blit(const engine::Texture* source, engine::RenderTexture* target, const engine::Material* material) override;

  int BlitCount() const { return blits_; }

 private:
  RenderTarget& Scratch(int width, int height);

  TextureCache& textures_;
  GlProgram copy_;
  GlProgram stamp_;
  GLuint emptyVao_ = 0;
  RenderTarget scratch_;
  int blits_ = 0;
};

}  // namespace platform::render
