#pragma once
// The model template file: one buildable model as the content tool writes it (content/models/<id>.json)
// and the template loader reads it. content/models/README.md describes the format.
//
// A model is a list of block types in the designer's order; each block type lists its details in build
// order as grid cells (x right, y depth, z up), one shared shape per block type, its unlock stages
// and its merge ranges (positions into its own detail list, both ends included).
//
// What a caller may rely on:
//   - ReadModelFile never throws: bad text, a wrong kind or a missing member gives a failed Status
//     naming the place, and `out` is left unchanged.
//   - ValidateModelStructure lists every structural problem (empty when the model is sound); the loader
//     only builds models without problems, so the builder can trust every index and reference.
//   - DetailLocalPosition maps a grid cell to the model's local space (engine axes: +Y up, the grid's
//     y to +Z), one detail size per cell, the cell's centre.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/json/Members.h"
#include "platform/json/Status.h"

namespace game::gameplay {

inline constexpr int kModelFileFormat = 1;

using GridCell = std::array<int, 3>;

// A detail shape: a small mesh shared by every detail of the block types that use it.
struct ModelShapeData {
  std::string name;
  std::vector<float> positions;  // x, y, z per vertex
  std::vector<float> normals;    // x, y, z per vertex
  std::vector<std::uint32_t> triangles;

  int VertexCount() const { return static_cast<int>(positions.size() / 3); }

  static void Describe(platform::json::Members<ModelShapeData>& m) {
    m.Field("name", &ModelShapeData::name);
    m.Field("positions", &ModelShapeData::positions);
    m.Field("normals", &ModelShapeData::normals);
    m.Field("triangles", &ModelShapeData::triangles);
  }
};

// One unlock stage: once requiredCount details of requiredBlock are placed, the block type may be built
// up to totalAvailable details. An empty requiredBlock names none.
struct ModelStageData {
  std::string requiredBlock;
  int requiredCount = 0;
  int totalAvailable = 0;

  static void Describe(platform::json::Members<ModelStageData>& m) {
    m.Field("requiredBlock", &ModelStageData::requiredBlock);
    m.Field("requiredCount", &ModelStageData::requiredCount);
    m.Field("totalAvailable", &ModelStageData::totalAvailable);
  }
};

// A merge range: details start..finish (positions in the block type's list) become one object.
struct ModelMergeData {
  int start = 0;
  int finish = 0;

  static void Describe(platform::json::Members<ModelMergeData>& m) {
    m.Field("start", &ModelMergeData::start);
    m.Field("finish", &ModelMergeData::finish);
  }
};

struct ModelBlockData {
  std::string id;
  std::string color;  // "#RRGGBB"
  int shape = 0;      // index into ModelFile::shapes
  std::string viewSprite;
  std::vector<GridCell> details;  // build order
  std::vector<ModelStageData> stages;
  std::vector<ModelMergeData> merges;

  static void Describe(platform::json::Members<ModelBlockData>& m) {
    m.Field("id", &ModelBlockData::id);
    m.Field("color", &ModelBlockData::color);
    m.Field("shape", &ModelBlockData::shape);
    m.Field("viewSprite", &ModelBlockData::viewSprite);
    m.Field("details", &ModelBlockData::details);
    m.Field("stages", &ModelBlockData::stages);
    m.Field("merges", &ModelBlockData::merges);
  }
};

struct ModelFile {
  int format = 0;
  std::string id;
  float detailSize = 1.0f;               // edge of one grid cell in world units
  std::array<float, 3> origin{0, 0, 0};  // grid point at the model's local origin
  std::vector<ModelShapeData> shapes;
  std::vector<ModelBlockData> blocks;

  int DetailCount() const;
  // The block type with this id, or null.
  const ModelBlockData* FindBlock(std::string_view blockId) const;

  static void Describe(platform::json::Members<ModelFile>& m) {
    m.Field("format", &ModelFile::format);
    m.Field("id", &ModelFile::id);
    m.Field("detailSize", &ModelFile::detailSize);
    m.Field("origin", &ModelFile::origin);
    m.Field("shapes", &ModelFile::shapes);
    m.Field("blocks", &ModelFile::blocks);
  }
};

platform::json::Status ReadModelFile(std::string_view text, ModelFile& out);

// "#RRGGBB" (the "#" optional) as a colour; nullopt for anything else.
std::optional<platform::engine::Color> ParseHexColor(std::string_view text);

glm::vec3 DetailLocalPosition(const ModelFile& file, const GridCell& cell);

// A detail's object name: its grid cell as "x,y,z".
std::string DetailName(const GridCell& cell);

std::vector<std::string> ValidateModelStructure(const ModelFile& file);

}  // namespace game::gameplay
