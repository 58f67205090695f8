// make_techart_textures: draws the textures of the tech-art scenes into PNG files (deterministic; the
// files are committed). Usage: make_techart_textures [OUTPUT_FOLDER] (default: content/textures).
//   techart_lut_warm.png    a 32-colour grading strip (1024 x 32): slice b = x / 32, red = x % 32, green
//                           grows upwards; a warm look (reds lifted, blues lowered, a gentle S-curve);
//   techart_frame.png       the vignette's frame (256 x 4) along u: opaque at the outer edge (u 0),
//                           fading to clear at the inner edge (u 1); white, the vignette's tint colours it;
//   techart_stamp_*.png     white stamps with soft edges on clear (128 x 128): a star, a ring, a drop.
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

struct Picture {
  int width;
  int height;
  std::vector<std::uint8_t> rgba;
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}
  void Set(int x, int y, float r, float g, float b, float a) {
    const auto at = static_cast<std::size_t>((y * width + x) * 4);
    for (int i = 0; i < 4; ++i) {
      const float v = std::clamp(i == 0 ? r : i == 1 ? g : i == 2 ? b : a, 0.0f, 1.0f);
      rgba[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(v * 255.0f));
    }
  }
  bool Write(const std::filesystem::path& file) const {
    return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
  }
};

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

Picture WarmLut() {
  constexpr int n = 32;
  Picture p(n * n, n);
  // A gentle S-curve: darks a little darker, lights a little lighter.
  auto curve = [](float v) { return v + 0.3f * (v - 0.5f) * (1.0f - std::abs(2.0f * v - 1.0f)); };
  for (int row = 0; row < n; ++row)
    for (int x = 0; x < n * n; ++x) {
      const float r = static_cast<float>(x % n) / (n - 1);
      const float g = static_cast<float>(n - 1 - row) / (n - 1);
      const float b = static_cast<float>(x / n) / (n - 1);
      p.Set(x, row, curve(r) * 1.06f + 0.03f, curve(g) * 1.01f + 0.01f, curve(b) * 0.86f, 1.0f);
    }
  return p;
}

Picture Frame() {
  Picture p(256, 4);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / p.width;
      p.Set(x, y, 1.0f, 1.0f, 1.0f, std::pow(1.0f - u, 1.6f));
    }
  return p;
}

// A stamp from a signed distance (negative inside, in units of the half size), with a soft edge.
Picture Stamp(const std::function<float(float, float)>& distance) {
  Picture p(128, 128);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / 64.0f - 1.0f;
      const float v = 1.0f - (static_cast<float>(y) + 0.5f) / 64.0f;
      p.Set(x, y, 1.0f, 1.0f, 1.0f, 1.0f - Smooth(-0.03f, 0.03f, distance(u, v)));
    }
  return p;
}

float StarDistance(float u, float v) {
  const float angle = std::atan2(v, u);
  const float radius = std::sqrt(u * u + v * v);
  const float spike = 0.5f + 0.5f * std::cos(5.0f * (angle - kPi * 0.5f));
  return radius - (0.42f + 0.46f * std::pow(spike, 3.0f));
}

float RingDistance(float u, float v) { return std::abs(std::sqrt(u * u + v * v) - 0.65f) - 0.2f; }

float DropDistance(float u, float v) {
  // A round body with a pointed top.
  const float body = std::sqrt(u * u + (v + 0.25f) * (v + 0.25f)) - 0.6f;
  const float tip = std::abs(u) * 1.25f + (v - 0.9f) * 0.62f;
  return std::max(std::min(body, std::max(tip, -(v + 0.25f))), -1.0f);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path(MORVELL_TEXTURES_DIR);
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "make_techart_textures: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
    return 1;
  }
  const std::pair<const char*, Picture> pictures[] = {
      {"techart_lut_warm", WarmLut()},
      {"techart_frame", Frame()},
      {"techart_stamp_star", Stamp(StarDistance)},
      {"techart_stamp_ring", Stamp(RingDistance)},
      {"techart_stamp_drop", Stamp(DropDistance)},
  };
  for (const auto& [name, picture] : pictures) {
    const fs::path file = out / (std::string(name) + ".png");
    if (!picture.Write(file)) {
      std::fprintf(stderr, "make_techart_textures: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  std::printf("make_techart_textures: %zu textures in %s\n", std::size(pictures), out.string().c_str());
  return 0;
}
