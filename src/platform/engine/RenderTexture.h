#pragma once
// Render textures and the draw commands that go straight to the graphics device.
//
// A RenderTexture is engine-side data: size, depth bits, format, and whether its GPU storage exists
// (Create on first use by the renderer, Release frees it, DiscardContents only drops the pixels).
// Graphics forwards Blit (source through a material into a target), Clear and the active render
// texture to the device the renderer installs (IGraphicsDevice). Without a device the calls only
// keep the active texture; the headless backend of the renderer records them. A target that is
// also the source of a Blit is a programming error the device may reject; callers ping-pong.
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Material.h"

namespace platform::engine {

enum class RenderTextureFormat { Default = 0, ARGB32 = 1 };

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::Default);

  int DepthBits() const { return depthBits_; }
  RenderTextureFormat Format() const { return format_; }
  bool IsCreated() const { return created_; }
  void Create() { created_ = true; }
  void Release();
  void DiscardContents() { ++contentsGeneration_; }
  // Grows with DiscardContents and Release (the pixels are gone).
  int ContentsGeneration() const { return contentsGeneration_; }

 private:
  int depthBits_;
  RenderTextureFormat format_;
  bool created_ = false;
  int contentsGeneration_ = 0;
};

class IGraphicsDevice {
 public:
  virtual ~IGraphicsDevice() = default;
  virtual void SetActive(RenderTexture* target) = 0;
  virtual void Clear(RenderTexture* target, bool clearDepth, bool clearColor, const Color& color) = 0;
  virtual void Blit(const Texture* source, RenderTexture* target, const Material* material) = 0;
};

class Graphics {
 public:
  void SetDevice(IGraphicsDevice* device) { device_ = device; }
  IGraphicsDevice* Device() const { return device_; }

  RenderTexture* ActiveRenderTexture() const { return active_.get(); }
  void SetActiveRenderTexture(std::shared_ptr<RenderTexture> target);
  // Clears the active render texture (or the screen when none).
  void Clear(bool clearDepth, bool clearColor, const Color& color);
  void Blit(const Texture* source, RenderTexture* target, const Material* material = nullptr);

 private:
  IGraphicsDevice* device_ = nullptr;
  std::shared_ptr<RenderTexture> active_;
};

Graphics& GetGraphics();

}  // namespace platform::engine
