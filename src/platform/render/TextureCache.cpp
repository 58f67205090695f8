/*
 * Hands out GL textures for engine textures and picture files, making each on first request and
 * keeping it for later ones. Resolve branches on the dynamic type: a render texture goes to
 * Target, which owns its texture and framebuffer, and anything else goes to LoadNamed, which File
 * uses too. Pictures and the white pixel are created by Upload. Targets are keyed by the engine
 * object's address, pictures by a prefixed string, and a failed load is remembered as an empty
 * entry. The destructor deletes GL objects as well, so the context must still be current then.
 */
#include "platform/render/TextureCache.h"

#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/RenderTexture.h"

namespace platform::render {

TextureCache::TextureCache(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

TextureCache::~TextureCache() {
  if (white_ != 0) glDeleteTextures(1, &white_);
  for (auto& [texture, target] : targets_) FreeTarget(target);
  // Entries of failed loads hold nullopt and own no GL texture, so they are skipped.
  for (auto& [name, loaded] : named_)
    if (loaded) glDeleteTextures(1, &loaded->texture);
}

// Copies the rows in reverse order before uploading: with a height of 3, stored row 0 comes from
// source row 2 and row 2 from source row 0. The pixels must hold width * height * 4 bytes, since
// memcpy reads whole rows. The caller owns the returned texture, which stays bound on the active
// unit.
GLuint TextureCache::Upload(const Image& image) {
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> flipped(image.pixels.size());
  for (int y = 0; y < image.height; ++y)
    std::memcpy(flipped.data() + static_cast<std::size_t>(y) * row,
                image.pixels.data() + static_cast<std::size_t>(image.height - 1 - y) * row, row);
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps; without this
  // setting the texture would be incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// One opaque white texel, clamped and therefore the same at any coordinate; multiplying by it
// leaves a colour unchanged. It is made on the first call and shared afterwards.
GLuint TextureCache::White() {
  if (white_ == 0) {
    Image image;
    image.width = image.height = 1;
    image.pixels = {255, 255, 255, 255};
    white_ = Upload(image);
  }
  return white_;
}

void TextureCache::FreeTarget(RenderTarget& target) {
  if (target.framebuffer != 0) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.texture != 0) glDeleteTextures(1, &target.texture);
  // Back to zero names, which Target reads as "no storage yet" and which makes a second call
  // harmless.
  target = RenderTarget{};
}

RenderTarget& TextureCache::Target(const engine::RenderTexture& texture) {
  // A first request inserts an entry with framebuffer 0, which leads to the creation below.
  // References into an unordered_map survive rehashing, so a returned target stays valid when
  // others are added.
  RenderTarget& target = targets_[&texture];
  // Released on the engine side since the storage was made: the pixels are gone, start afresh once.
  const bool released = !texture.IsCreated() && target.generation != texture.ContentsGeneration();
  if (target.framebuffer != 0 && (released || target.width != texture.Width() || target.height != texture.Height()))
    FreeTarget(target);
  if (target.framebuffer == 0) {
    target.width = texture.Width();
    target.height = texture.Height();
    // Recording the generation limits a release to one rebuild: while IsCreated stays false, the
    // next call finds equal generations and keeps the storage.
    target.generation = texture.ContentsGeneration();
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Made while a frame may be drawing (a material samples it): the caller's framebuffer, viewport
    // and clear colour are kept.
    GLint previousFramebuffer = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    GLfloat clearColor[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    // New storage starts transparent black rather than undefined.
    glViewport(0, 0, target.width, target.height);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  }
  return target;
}

// The second path is tried only when the first does not exist; a first file that exists but fails
// to decode does not fall through to it. `file` follows the path actually tried, so the warning
// names the right one.
std::optional<LoadedTexture> TextureCache::LoadNamed(const std::string& key, std::string_view name,
                                                     const std::filesystem::path& first,
                                                     const std::filesystem::path& second, std::string_view what) {
  auto it = named_.find(key);
  // A remembered failure is returned here as well, so the disk is not tried again and the warning
  // is not repeated.
  if (it != named_.end()) return it->second;
  std::optional<LoadedTexture> loaded;
  std::string error;
  std::filesystem::path file = first;
  std::optional<Image> image;
  std::error_code ec;
  if (std::filesystem::exists(first, ec))
    image = LoadPng(first, &error);
  else if (!second.empty() && std::filesystem::exists(second, ec))
    image = LoadPng(file = second, &error);
  else
    error = "no such file";
  if (image && !image->Empty()) {
    loaded = LoadedTexture{Upload(*image), image->width, image->height};
  } else {
    log::Warning("render: {} \"{}\" cannot be drawn ({}: {})", what, name, file.string(), error);
  }
  named_.emplace(key, loaded);
  return loaded;
}

GLuint TextureCache::Resolve(const engine::Texture* texture) {
  if (texture == nullptr) return 0;
  if (const auto* rt = dynamic_cast<const engine::RenderTexture*>(texture)) {
    return Target(*rt).texture;
  }
  const std::string& name = texture->name;
  // The "texture:" prefix keeps content names apart from the "file:" keys of File, which share the
  // same map.
  const auto loaded = LoadNamed("texture:" + name, name, contentRoot_ / "textures" / (name + ".png"),
                                contentRoot_ / "sprites" / (name + ".png"), "texture");
  return loaded ? loaded->texture : White();
}

std::optional<LoadedTexture> TextureCache::File(const std::filesystem::path& file) {
  return LoadNamed("file:" + file.string(), file.filename().string(), file, {}, "picture");
}

}  // namespace platform::render
