/*
 * Draws flat coloured triangles into a square picture and saves pictures as PNG. RenderModel and
 * RenderDetail turn template data into placed triangles through AppendShape and hand them to
 * Rasterize. That measures their projection, fills a grid of samples finer than the picture, and
 * averages each group of samples into a pixel. The scale comes from the triangles themselves, so a
 * single detail fills its picture as fully as a whole model does, and sizes cannot be compared
 * between pictures.
 */
#include "Raster.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tools::content {

using game::gameplay::ModelFile;

namespace {

constexpr int kSupersample = 3;
constexpr float kMargin = 0.06f;  // of the picture's side, on every edge

// The camera looks from the front right, above; the light comes from the front left, above.
const glm::vec3 kForward = glm::normalize(glm::vec3(-0.55f, -0.62f, 1.0f));
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.45f, 0.85f, -0.55f));

// An infinite depth marks a sample that no triangle has reached; the averaging step uses it to
// tell background from model.
struct Sample {
  float depth = std::numeric_limits<float>::infinity();
  glm::vec3 color{0.0f};
};

// Twice the signed area of the triangle a, b, p. The sign tells on which side of the line p lies,
// and ratios of these areas give the barycentric weights.
float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

Picture Rasterize(const std::vector<RasterTriangle>& triangles, int size) {
  const int w = size * kSupersample;
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), kForward));
  const glm::vec3 up = glm::cross(kForward, right);

  // With no triangles the extent falls back to its tiny minimum and the picture comes out fully
  // transparent.
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const RasterTriangle& t : triangles)
    for (const glm::vec3& p : t.p) {
      const glm::vec2 s(glm::dot(p, right), glm::dot(p, up));
      lo = glm::min(lo, s);
      hi = glm::max(hi, s);
    }
  const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-6f));
  // One scale for both axes keeps the proportions. At size 256 the grid is 768 samples wide and
  // the longer side takes 88% of it, about 676.
  const float scale = static_cast<float>(w) * (1.0f - 2.0f * kMargin) / std::max(extent.x, extent.y);
  const glm::vec2 centre = (lo + hi) * 0.5f;

  std::vector<Sample> samples(static_cast<std::size_t>(w) * w);
  for (const RasterTriangle& t : triangles) {
    glm::vec2 s[3];
    float depth[3];
    for (int k = 0; k < 3; ++k) {
      const glm::vec2 v(glm::dot(t.p[k], right), glm::dot(t.p[k], up));
      s[k] = glm::vec2((v.x - centre.x) * scale + w * 0.5f, w * 0.5f - (v.y - centre.y) * scale);
      depth[k] = glm::dot(t.p[k], kForward);
    }
    const float area = Edge(s[0], s[1], s[2]);
    // A triangle seen edge-on covers nothing, and the weights below divide by this area.
    if (std::fabs(area) < 1e-9f) continue;
    // Sides turned away from the light keep 0.42 of their colour and one facing it squarely gets
    // all of it, provided the normal has unit length.
    const float shade = 0.42f + 0.58f * std::max(0.0f, glm::dot(t.normal, kLight));
    const glm::vec3 color = glm::clamp(t.color * shade, glm::vec3(0.0f), glm::vec3(1.0f));
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    const int y1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const glm::vec2 p(x + 0.5f, y + 0.5f);
        // Dividing by the signed area makes the weights positive inside for either winding, so no
        // triangle is dropped for facing away; the depth test hides the far sides.
        const float b0 = Edge(s[1], s[2], p) / area;
        const float b1 = Edge(s[2], s[0], p) / area;
        const float b2 = 1.0f - b0 - b1;
        if (b0 < 0 || b1 < 0 || b2 < 0) continue;
        const float d = b0 * depth[0] + b1 * depth[1] + b2 * depth[2];
        Sample& sample = samples[static_cast<std::size_t>(y) * w + x];
        // At equal depth the earlier triangle stays, so the order of the input decides ties.
        if (d < sample.depth) {
          sample.depth = d;
          sample.color = color;
        }
      }
    }
  }

  Picture out;
  out.width = out.height = size;
  out.rgba.resize(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      glm::vec3 sum(0.0f);
      int covered = 0;
      for (int sy = 0; sy < kSupersample; ++sy)
        for (int sx = 0; sx < kSupersample; ++sx) {
          const Sample& s = samples[static_cast<std::size_t>(y * kSupersample + sy) * w + x * kSupersample + sx];
          if (std::isinf(s.depth)) continue;
          sum += s.color;
          ++covered;
        }
      std::uint8_t* px = &out.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      if (covered == 0) {
        px[0] = px[1] = px[2] = px[3] = 0;
        continue;
      }
      // Only covered samples are averaged and their share goes into alpha; counting the empty ones
      // would darken the edges. With 4 of 9 covered, alpha is 113.
      const glm::vec3 c = sum / static_cast<float>(covered);
      px[0] = static_cast<std::uint8_t>(std::lround(c.r * 255.0f));
      px[1] = static_cast<std::uint8_t>(std::lround(c.g * 255.0f));
      px[2] = static_cast<std::uint8_t>(std::lround(c.b * 255.0f));
      px[3] = static_cast<std::uint8_t>(std::lround(255.0f * covered / (kSupersample * kSupersample)));
    }
  }
  return out;
}

namespace {

void AppendShape(std::vector<RasterTriangle>& out, const game::gameplay::ModelShapeData& shape, glm::vec3 offset,
                 glm::vec3 color) {
  auto vertex = [&](std::uint32_t i) {
    return glm::vec3(shape.positions[3 * i], shape.positions[3 * i + 1], shape.positions[3 * i + 2]);
  };
  for (std::size_t k = 0; k + 2 < shape.triangles.size(); k += 3) {
    RasterTriangle t;
    for (int v = 0; v < 3; ++v) t.p[v] = vertex(shape.triangles[k + v]) + offset;
    // The first corner's normal stands for the whole triangle, which fits MakeBrickShape because
    // all vertices of a polygon there share one normal. Placement only moves the shape, so normals
    // need no change.
    const std::uint32_t first = shape.triangles[k];
    t.normal =
        glm::normalize(glm::vec3(shape.normals[3 * first], shape.normals[3 * first + 1], shape.normals[3 * first + 2]));
    t.color = color;
    out.push_back(t);
  }
}

glm::vec3 BlockColor(const game::gameplay::ModelBlockData& block) {
  const auto c = game::gameplay::ParseHexColor(block.color).value_or(platform::engine::Color::White());
  return {c.r, c.g, c.b};
}

}  // namespace

std::vector<RasterTriangle> ModelTriangles(const ModelFile& file, const std::optional<glm::vec3>& oneColor) {
  std::vector<RasterTriangle> out;
  for (const auto& block : file.blocks) {
    const auto& shape = file.shapes.at(static_cast<std::size_t>(block.shape));
    const glm::vec3 color = oneColor.value_or(BlockColor(block));
    for (const auto& cell : block.details)
      AppendShape(out, shape, game::gameplay::DetailLocalPosition(file, cell), color);
  }
  return out;
}

Picture RenderModel(const ModelFile& file, int size, const std::optional<glm::vec3>& oneColor) {
  return Rasterize(ModelTriangles(file, oneColor), size);
}

Picture RenderDetail(const ModelFile& file, std::size_t blockIndex, int size) {
  const auto& block = file.blocks.at(blockIndex);
  std::vector<RasterTriangle> triangles;
  // The detail can stay at the origin, since Rasterize centres and scales whatever it is given.
  AppendShape(triangles, file.shapes.at(static_cast<std::size_t>(block.shape)), glm::vec3(0.0f), BlockColor(block));
  return Rasterize(triangles, size);
}

bool WritePng(const std::filesystem::path& path, const Picture& picture, std::string& error) {
  std::error_code ec;
  // A failure here is not reported by itself; if the folder is really missing, the write below
  // fails and sets the error.
  std::filesystem::create_directories(path.parent_path(), ec);
  if (!stbi_write_png(path.string().c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                      picture.width * 4)) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace tools::content
