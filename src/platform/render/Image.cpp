/*
 * Loads and saves PNG pictures through stb and reads framebuffers back from GL. Pictures are held
 * as tightly packed RGBA bytes with the top row first, and ReadPixels turns GL's bottom-up rows
 * round to match. Both framebuffer readers go through it and need a current GL context. File
 * errors are returned, with a message if the caller passes a string, while At throws on a bad
 * position.
 */
#include "platform/render/Image.h"

#include <epoxy/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>

namespace platform::render {

std::array<std::uint8_t, 4> Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("Image::At outside the picture");
  // Four bytes per pixel, row by row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4
  // = 92.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error) {
  int w = 0, h = 0, channels = 0;
  // The flip setting is global to stb_image, so it is set before the load to keep the top row
  // first.
  stbi_set_flip_vertically_on_load(0);
  // The final 4 makes stb convert to RGBA; `channels` receives the file's own count, which is not
  // needed.
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) {
    if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "cannot read";
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  image.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return image;
}

bool WritePng(const Image& image, const std::filesystem::path& file, std::string* error) {
  // The byte count must match the dimensions, because stb reads width * height * 4 bytes without
  // knowing the buffer's size.
  if (image.Empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    if (error) *error = "empty picture";
    return false;
  }
  if (file.has_parent_path()) {
    std::error_code ec;
    // The error code only stops this from throwing; if the folder is unusable, the write below
    // fails and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
  }
  if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

namespace {

Image ReadPixels(GLuint framebuffer, GLenum buffer, int width, int height) {
  Image image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadBuffer(buffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows start at the bottom; a picture's at the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in. With height 5, rows 0 and 4 then 1 and 3 change places, and
  // the middle row stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = image.pixels.data() + static_cast<std::size_t>(y) * row;
    std::uint8_t* b = image.pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  return image;
}

}  // namespace

// Call after drawing and before the buffers are swapped, since the back buffer's contents are
// undefined after a swap.
Image ReadBackBuffer(int width, int height) {
  Image image = ReadPixels(0, GL_BACK, width, height);
  // The screen is opaque, whatever the blending left in the back buffer's alpha.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

// Unlike ReadBackBuffer, this keeps the alpha as it was rendered.
Image ReadFramebuffer(unsigned framebuffer, int width, int height) {
  return ReadPixels(framebuffer, GL_COLOR_ATTACHMENT0, width, height);
}

}  // namespace platform::render
