#include "platform/engine/RenderTexture.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace platform::engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture("RenderTexture", std::max(1, width), std::max(1, height)), depthBits_(depthBits), format_(format) {}

void RenderTexture::Release() {
  created_ = false;
  ++contentsGeneration_;
}

void Graphics::SetActiveRenderTexture(std::shared_ptr<RenderTexture> target) {
  active_ = std::move(target);
  if (active_) active_->Create();
  if (device_) device_->SetActive(active_.get());
}

void Graphics::Clear(bool clearDepth, bool clearColor, const Color& color) {
  if (device_) device_->Clear(active_.get(), clearDepth, clearColor, color);
}

void Graphics::Blit(const Texture* source, RenderTexture* target, const Material* material) {
  if (target) target->Create();
  if (device_) device_->Blit(source, target, material);
}

Graphics& GetGraphics() { return World::Current().GetGraphics(); }

}  // namespace platform::engine
