#pragma once
// From descriptions to content: the model template files, the catalogue and the balance table.
//
// BuildModelFile orders each block type's cells ground up (layer by layer; within a layer a walk from
// neighbour to neighbour, starting next to where the layer below started), resolves the stages to
// counts in validated form, cuts the details into merge ranges and adds the shared brick shape.
#include <filesystem>
#include <string>
#include <vector>

#include "Description.h"
#include "gameplay/ModelFile.h"

namespace tools::content {

// The floors of the catalogue (tools/content/models/location.txt):
//   floor House Tree Car          one line per floor, its models left to right
//   cost 0 25 60                  the "ruby" price of each floor (floor 0's is never asked)
struct LocationSpec {
  std::vector<std::vector<std::string>> floors;
  std::vector<double> floorCosts;
};

bool ParseLocation(const std::string& text, LocationSpec& out, std::string& error);

// The width of the largest model side in world units; detail sizes are chosen to fit it.
inline constexpr float kModelExtent = 8.0f;

game::gameplay::ModelFile BuildModelFile(const Description& d);
game::gameplay::ModelShapeData MakeBrickShape(float size);

// Sprite names (under content/sprites, without ".png").
std::string FinishSpriteName(const std::string& modelId);
std::string BoxSpriteName(const std::string& modelId);
std::string BlockSpriteName(const std::string& modelId, const std::string& blockId);

std::string ModelFileJson(const game::gameplay::ModelFile& file);
std::string LocationJson(const LocationSpec& location);

// The order of one block type's cells.
std::vector<Cell> BuildOrder(std::vector<Cell> cells);

}  // namespace tools::content
