#pragma once
// What the render tests do with pictures: colours compared channel by channel, pixels read from the
// bottom left like the engine's screen points, and screenshots kept for a look (with MORVELL_SHOTS set
// to a folder, the tests leave their pictures there); and the game's program run in its desktop window.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "platform/engine/Color.h"
#include "platform/render/Image.h"

namespace rendertest {

using Rgba = std::array<std::uint8_t, 4>;

// The largest difference of the red, green and blue channels (alpha is not compared).
inline int ChannelDistance(const Rgba& a, const Rgba& b) {
  int d = 0;
  for (int i = 0; i < 3; ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
  return d;
}

inline Rgba ToRgba(const platform::engine::Color& c) {
  const platform::engine::Color32 c32(c);
  return {c32.r, c32.g, c32.b, 255};
}

// The pixel at (x, y) counted from the bottom left, like the engine's screen points.
inline Rgba Pixel(const platform::render::Image& image, int x, int y) { return image.At(x, image.height - 1 - y); }

// The folder the screenshots of a test go to: $MORVELL_SHOTS when it is set, else `otherwise`.
std::filesystem::path ShotFolder(const std::filesystem::path& otherwise);

// A copy of `shot` as `fileName` in $MORVELL_SHOTS, when it is set.
void KeepShot(const platform::render::Image& shot, const std::string& fileName);

// The PNG the window wrote; an empty image, and a failure of the test, when it cannot be read.
platform::render::Image LoadShot(const std::filesystem::path& file);

// The frontend of app::RunProgram for a run with its window: the desktop window of the options' size.
app::FrontendFactory DesktopFrontend();

}  // namespace rendertest
