#pragma once
// RGBA8 pictures in memory: what a screenshot reads back and what a PNG file holds.
//
// Rows are stored top row first (as in a PNG), so At(x, y) has its origin at the top left. LoadPng and
// WritePng report a failure as a value (nullopt / false with the reason in `error`), never by throwing;
// a file that is not a readable PNG (or another format stb_image knows) is a failure, not a crash.
// ReadBackBuffer reads the current GL context's default framebuffer back buffer: call it after the
// frame is drawn and before the buffers are swapped (the front buffer reads black under Xvfb).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4, top row first

  bool Empty() const { return width <= 0 || height <= 0; }
  // The pixel at (x, y), y counted from the top; a point outside the picture is a programming error
  // (std::out_of_range).
  std::array<std::uint8_t, 4> At(int x, int y) const;
};

std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
bool WritePng(const Image& image, const std::filesystem::path& file, std::string* error = nullptr);
Image ReadBackBuffer(int width, int height);
// The colour attachment of a framebuffer object, alpha as stored.
Image ReadFramebuffer(unsigned framebuffer, int width, int height);

}  // namespace platform::render
