#pragma once
// GL textures for what the engine and the UI name: render textures, textures from content, sprites.
//
//   - A RenderTexture gets a colour texture and a framebuffer of its size on first use (its pixels live
//     on the GPU from then on); when the engine side is released (IsCreated false) or resized, the GPU
//     storage is freed or made again at the next use. GPU storage of a render texture that is destroyed
//     without Release stays until the cache ends (the engine gives no notice).
//   - Any other engine Texture is a picture from content, found by its name: "textures/<name>.png",
//     else "sprites/<name>.png" under the content folder, loaded once.
//   - Files by path (the UI's sprites outside the atlas), loaded once.
// Something that cannot be found or read is logged once (the name and the file) and drawn as the
// caller's fallback: white for material textures; the UI draws its placeholder.
// Every texture is stored bottom row first, so texture coordinate (0, 0) is the picture's bottom left,
// as mesh UVs expect. Linear filtering, clamped edges. Needs the GL context current.
#include <epoxy/gl.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Image.h"

namespace platform::engine {
class Texture;
class RenderTexture;
}  // namespace platform::engine

namespace platform::render {

struct RenderTarget {
  GLuint framebuffer = 0;
  GLuint texture = 0;
  int width = 0;
  int height = 0;
  int generation = 0;  // the engine texture's ContentsGeneration when the storage was made
};

struct LoadedTexture {
  GLuint texture = 0;
  int width = 0;
  int height = 0;
};

class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path contentRoot);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  GLuint White();
  // The texture to sample for an engine texture (0 for nullptr; White() when it cannot be loaded).
  GLuint Resolve(const engine::Texture* texture);
  // The framebuffer of a render texture, made when needed.
  RenderTarget& Target(const engine::RenderTexture& texture);
  // The picture in `file`, or nullopt (logged once) when it cannot be read.
  std::optional<LoadedTexture> File(const std::filesystem::path& file);

  // Uploads a top-row-first picture (stored bottom row first).
  static GLuint Upload(const Image& image);

 private:
  std::optional<LoadedTexture> LoadNamed(const std::string& key, std::string_view name,
                                         const std::filesystem::path& first, const std::filesystem::path& second,
                                         std::string_view what);
  static void FreeTarget(RenderTarget& target);

  std::filesystem::path contentRoot_;
  GLuint white_ = 0;
  std::unordered_map<const engine::RenderTexture*, RenderTarget> targets_;
  std::unordered_map<std::string, std::optional<LoadedTexture>> named_;
};

}  // namespace platform::render
