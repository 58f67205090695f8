#pragma once
// The sprites of the models, drawn from the model files by a small software rasterizer: a z-buffer,
// Lambert shading with flat shape normals, an orthographic camera from the front right above, and
// 3x3 supersampling for smooth edges. Pictures are RGBA with a transparent background; the same input
// always gives the same bytes.
//
//   RenderModel(file, 256, nullopt)          the finished model, in its colours
//   RenderModel(file, 256, blueprint)        the boxed look: the model in one colour
//   RenderDetail(file, blockIndex, 128)      one detail of a block type in its colour
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/ModelFile.h"

namespace tools::content {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
};

struct RasterTriangle {
  glm::vec3 p[3];
  glm::vec3 normal;
  glm::vec3 color;
};

Picture Rasterize(const std::vector<RasterTriangle>& triangles, int size);

// Every detail of the model (placed), optionally all in one colour.
std::vector<RasterTriangle> ModelTriangles(const game::gameplay::ModelFile& file,
                                           const std::optional<glm::vec3>& oneColor);

Picture RenderModel(const game::gameplay::ModelFile& file, int size, const std::optional<glm::vec3>& oneColor);
Picture RenderDetail(const game::gameplay::ModelFile& file, std::size_t blockIndex, int size);

bool WritePng(const std::filesystem::path& path, const Picture& picture, std::string& error);

}  // namespace tools::content
