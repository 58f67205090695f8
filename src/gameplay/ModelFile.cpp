/*
 * Parses a model file, checks its structure and converts its grid cells and colour text to engine
 * values. Reading only fills the structs; ValidateModelStructure then runs CheckShape and
 * CheckBlock over the contents and gathers the problems in one list instead of stopping at the
 * first. The mesh builder indexes shapes, details and ranges without checks of its own, so it may
 * only run after that list came back empty.
 */
#include "gameplay/ModelFile.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <set>
#include <unordered_set>

#include "platform/json/Readers.h"

namespace game::gameplay {

int ModelFile::DetailCount() const {
  int n = 0;
  for (const ModelBlockData& b : blocks) n += static_cast<int>(b.details.size());
  return n;
}

// Linear search that gives the first match, so with a repeated id the later block type is not
// found. The pointer goes into blocks and dangles once that vector reallocates.
const ModelBlockData* ModelFile::FindBlock(std::string_view blockId) const {
  for (const ModelBlockData& b : blocks)
    if (b.id == blockId) return &b;
  return nullptr;
}

platform::json::Status ReadModelFile(std::string_view text, ModelFile& out) {
  return platform::json::ReadExact(text, out);
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// Drops at most one "#", then needs exactly six hex digits of either case: "#1A2B3C" gives 26, 43,
// 60, while "#FFF" and an eight-digit text give nullopt.
std::optional<platform::engine::Color> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  int channel[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(text[2 * i]);
    const int lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channel[i] = hi * 16 + lo;
  }
  return platform::engine::Color(platform::engine::Color32(static_cast<std::uint8_t>(channel[0]),
                                                           static_cast<std::uint8_t>(channel[1]),
                                                           static_cast<std::uint8_t>(channel[2])));
}

// With detailSize 0.5 and origin (2, 2, 0), cell (2, 5, 1) lands at x 0.25, y 0.75, z 1.75: height
// comes from the cell's third number. The origin is in grid units, so it is subtracted before
// scaling.
glm::vec3 DetailLocalPosition(const ModelFile& file, const GridCell& cell) {
  const float s = file.detailSize;
  return {(static_cast<float>(cell[0]) + 0.5f - file.origin[0]) * s,
          (static_cast<float>(cell[2]) + 0.5f - file.origin[2]) * s,
          (static_cast<float>(cell[1]) + 0.5f - file.origin[1]) * s};
}

std::string DetailName(const GridCell& cell) { return fmt::format("{},{},{}", cell[0], cell[1], cell[2]); }

namespace {

void CheckShape(const ModelShapeData& shape, std::size_t index, std::vector<std::string>& problems) {
  const std::string where = fmt::format("shape {} (\"{}\")", index, shape.name);
  if (shape.positions.empty() || shape.positions.size() % 3 != 0)
    problems.push_back(where + ": positions must hold x, y, z per vertex");
  if (shape.normals.size() != shape.positions.size()) problems.push_back(where + ": one normal per vertex needed");
  if (shape.triangles.empty() || shape.triangles.size() % 3 != 0)
    problems.push_back(where + ": triangles must hold three indices each");
  // Rounds down, so 7 floats count as 2 vertices and an empty list as 0; the index check below
  // still works on a shape already reported.
  const auto vertices = static_cast<std::uint32_t>(shape.positions.size() / 3);
  for (std::uint32_t i : shape.triangles) {
    if (i >= vertices) {
      problems.push_back(fmt::format("{}: triangle index {} is not below the vertex count {}", where, i, vertices));
      break;
    }
  }
  for (float v : shape.positions) {
    if (!std::isfinite(v)) {
      problems.push_back(where + ": a position is not a finite number");
      break;
    }
  }
}

void CheckBlock(const ModelFile& file, const ModelBlockData& block, std::size_t index,
                std::vector<std::string>& problems) {
  const std::string where = fmt::format("block type {} (\"{}\")", index, block.id);
  if (block.id.empty()) problems.push_back(where + ": the id is empty");
  if (!ParseHexColor(block.color)) problems.push_back(where + ": colour \"" + block.color + "\" is not #RRGGBB");
  if (block.shape < 0 || static_cast<std::size_t>(block.shape) >= file.shapes.size())
    problems.push_back(fmt::format("{}: shape {} does not exist", where, block.shape));
  if (block.details.empty()) problems.push_back(where + ": no details");
  const int count = static_cast<int>(block.details.size());

  for (std::size_t s = 0; s < block.stages.size(); ++s) {
    const ModelStageData& stage = block.stages[s];
    const std::string at = fmt::format("{}, stage {}", where, s);
    // Stays 0 when the stage names no block type, so such a stage must have a required count of
    // exactly 0.
    int requiredDetails = 0;
    if (!stage.requiredBlock.empty()) {
      const ModelBlockData* required = file.FindBlock(stage.requiredBlock);
      if (!required) {
        problems.push_back(at + ": required block type \"" + stage.requiredBlock + "\" is not in the model");
        // Without the required type there is no upper limit for the required count, so both counts
        // of this stage go unchecked; the problem just added rejects the model anyway.
        continue;
      }
      requiredDetails = static_cast<int>(required->details.size());
    }
    if (stage.requiredCount < 0 || stage.requiredCount > requiredDetails)
      problems.push_back(fmt::format("{}: required count {} outside 0..{}", at, stage.requiredCount, requiredDetails));
    if (stage.totalAvailable < 0 || stage.totalAvailable > count)
      problems.push_back(fmt::format("{}: available count {} outside 0..{}", at, stage.totalAvailable, count));
  }

  int previousFinish = -1;
  for (std::size_t r = 0; r < block.merges.size(); ++r) {
    const ModelMergeData& merge = block.merges[r];
    const std::string at = fmt::format("{}, merge range {}", where, r);
    // Ranges must ascend without overlap, though gaps are fine: in a type of 10 details, after
    // 0..3 a range 3..5 is reported and 5..7 passes. The starting -1 lets the first range begin at
    // 0.
    if (merge.start < 0 || merge.finish >= count || merge.start > merge.finish)
      problems.push_back(
          fmt::format("{}: {}..{} is not a range of the type's {} details", at, merge.start, merge.finish, count));
    else if (merge.start <= previousFinish)
      problems.push_back(fmt::format("{}: starts at {}, inside or before the previous range", at, merge.start));
    // The maximum keeps a reversed range from lowering the limit: after 0..5, a bad 4..2 leaves it
    // at 5, so a following 3..4 is still reported.
    previousFinish = std::max(previousFinish, merge.finish);
  }
}

}  // namespace

std::vector<std::string> ValidateModelStructure(const ModelFile& file) {
  std::vector<std::string> problems;
  if (file.format != kModelFileFormat)
    problems.push_back(fmt::format("format {} is not the supported {}", file.format, kModelFileFormat));
  if (file.id.empty()) problems.push_back("the model id is empty");
  // NaN compares false with <= 0, so the finite test is what catches it.
  if (!std::isfinite(file.detailSize) || file.detailSize <= 0.0f) problems.push_back("detailSize must be positive");
  for (float o : file.origin)
    if (!std::isfinite(o)) problems.push_back("origin is not finite");
  if (file.shapes.empty()) problems.push_back("no detail shapes");
  for (std::size_t i = 0; i < file.shapes.size(); ++i) CheckShape(file.shapes[i], i, problems);
  if (file.blocks.empty()) problems.push_back("no block types");

  // Both sets span the whole model: a cell may hold one detail across all block types, not just
  // within one.
  std::set<std::string> ids;
  std::set<GridCell> cells;
  for (std::size_t i = 0; i < file.blocks.size(); ++i) {
    const ModelBlockData& block = file.blocks[i];
    // Empty ids are left to CheckBlock, so two of them are not also reported as repeated.
    if (!block.id.empty() && !ids.insert(block.id).second)
      problems.push_back("block type id \"" + block.id + "\" is used twice");
    CheckBlock(file, block, i, problems);
    for (const GridCell& cell : block.details)
      if (!cells.insert(cell).second)
        problems.push_back(
            fmt::format("block type \"{}\": cell {} holds another detail already", block.id, DetailName(cell)));
  }
  return problems;
}

}  // namespace game::gameplay
