#pragma once
// The content checks of `morvell-content validate`: every shipped model and the catalogue around it.
//
// Per model: the structural checks of the game's loader; 150 to 1,500 details; 5 to 12 block types in
// distinct colours; stages stored in validated form (the block types' own Validate, run on the built
// template, changes nothing) and letting the model be finished. Per catalogue: at least 3 floors of at
// least 3 models, each model's file present with the catalogue's id, a model "House", the first
// model fit for the first quest chain (at least 4 block types, the one of index 3 with at least 30
// details), every sprite present, a balance record of both formulas for every block type that states
// the type's detail count and prices each of its blocks within the balance's limits, and a floor price
// for every floor when the remote defaults are there.
#include <filesystem>
#include <string>
#include <vector>

#include "economy/balance/BalanceLimits.h"
#include "gameplay/ModelFile.h"

namespace tools::content {

inline constexpr int kMinDetails = 150;
inline constexpr int kMaxDetails = 1500;
// The balance checks overrides of block types whose count it does not know up to its own limit.
static_assert(kMaxDetails <= game::economy::BalanceLimits::kMaxBlockCount);
inline constexpr int kMinBlockTypes = 5;
inline constexpr int kMaxBlockTypes = 12;

// Problems of one model file (`isFirst`: the first model of the catalogue). Needs a current engine
// World (the template is built to run its validation).
std::vector<std::string> ValidateModel(const game::gameplay::ModelFile& file, bool isFirst);

// Problems of the whole content folder; `notes` gets what could not be checked.
std::vector<std::string> ValidateContent(const std::filesystem::path& contentDir, std::vector<std::string>& notes);

}  // namespace tools::content
