/*
 * Checks content on disk and returns the problems as text; an empty list means none were found.
 * ValidateContent starts from the catalogue, follows each entry to its model file, hands that to
 * ValidateModel, and compares sprites, block balance and floor prices with what the model files
 * and catalogue say. A bad model does not stop the run, so one pass reports problems from several
 * models. Only an unusable catalogue ends it early, because the models are reached through it. A
 * missing file of remote defaults becomes a note, not a problem.
 */
#include "Validate.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "Balance.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/BalanceLimits.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelAsset.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "gameplay/RequiredData.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"

namespace tools::content {

using game::gameplay::ModelBlockData;
using game::gameplay::ModelFile;

namespace {

// Runs every block type's Validate on a built copy of the template; a change means the file does not
// hold the validated form.
void CheckValidatedForm(const ModelFile& file, std::vector<std::string>& problems) {
  std::string error;
  auto data = game::gameplay::MakeModelAssetData(file, file.id, error);
  if (!data) {
    problems.push_back(error);
    return;
  }
  // Building through ModelAsset puts the game's own Validate to work, so its rules for stages need
  // no second copy here.
  game::gameplay::ModelAsset asset(data, std::make_shared<platform::engine::Material>(nullptr));
  platform::engine::GameObject& root = platform::engine::GameObject::Create(file.id);
  asset.Build(root);
  for (game::gameplay::OneTypeBlockView* block : root.GetComponent<game::gameplay::ModelView>()->BlockDatas()) {
    // Validate can change the stages in place, so the values from the file are noted first.
    std::vector<std::pair<int, int>> before;
    for (const auto& stage : block->RequiredDataList())
      before.emplace_back(stage.RequiredCount, stage.TotalAvailableBlocksCount);
    const std::size_t details = block->Details().size();
    block->Validate();
    if (block->GetGameObject().GetName() != block->id)
      problems.push_back("block type \"" + block->id + "\": its object is not named after its id");
    if (block->Details().size() != details)
      problems.push_back("block type \"" + block->id + "\": validation changed its details");
    for (std::size_t i = 0; i < before.size(); ++i) {
      const auto& stage = block->RequiredDataList()[i];
      if (before[i] != std::pair(stage.RequiredCount, stage.TotalAvailableBlocksCount))
        problems.push_back(fmt::format("block type \"{}\": stage {} is not in validated form ({}/{} becomes {}/{})",
                                       block->id, i, before[i].first, before[i].second, stage.RequiredCount,
                                       stage.TotalAvailableBlocksCount));
    }
  }
  // Nothing returns between Create and this line. An early return added there would leave the
  // built objects behind.
  platform::engine::DestroyImmediate(&root);
}

// The block type's balance states its detail count, and every record prices each of its blocks with
// a usable number.
std::vector<std::string> CheckBlockBalance(const game::economy::LevelBlockBalance& balance, int details) {
  std::vector<std::string> problems;
  const std::string where = "balance of block type \"" + balance.BlockId() + "\"";
  if (balance.BlockCount() != details)
    problems.push_back(fmt::format("{} states {} blocks, the model has {}", where, balance.BlockCount(), details));
  for (const auto& record : balance.BalanceDataList()) {
    const auto copy = record->Clone();  // its own cost table
    for (int k = 0; k < details; ++k) {
      std::string failure;
      const std::optional<double> cost = copy->GetCost(k, details, failure);
      // isfinite is needed beside the range test because NaN compares false with both limits and
      // would pass them.
      if (!cost || !std::isfinite(*cost) || *cost < 0.0 || *cost > game::economy::BalanceLimits::kMaxCost) {
        problems.push_back(fmt::format("{}: {} prices block {} at {}", where, record->GetBalanceId(), k,
                                       cost ? fmt::format("{}", *cost) : failure));
        // One message per record is enough; a faulty formula could otherwise fill the list with a
        // line for each block.
        break;
      }
    }
  }
  return problems;
}

}  // namespace

std::vector<std::string> ValidateModel(const ModelFile& file, bool isFirst) {
  std::vector<std::string> problems = game::gameplay::ValidateModelStructure(file);
  // The checks below build the model and follow its stages, so they run only on a file whose
  // structure holds.
  if (!problems.empty()) return problems;

  const int details = file.DetailCount();
  if (details < kMinDetails || details > kMaxDetails)
    problems.push_back(fmt::format("{} details, outside {}..{}", details, kMinDetails, kMaxDetails));
  const int types = static_cast<int>(file.blocks.size());
  if (types < kMinBlockTypes || types > kMaxBlockTypes)
    problems.push_back(fmt::format("{} block types, outside {}..{}", types, kMinBlockTypes, kMaxBlockTypes));
  // insert returns false in second for a colour already present. Colours are compared as written,
  // so the same colour in different letter case counts as two.
  std::set<std::string> colors;
  for (const ModelBlockData& block : file.blocks)
    if (!colors.insert(block.color).second)
      problems.push_back("block type \"" + block.id + "\": colour " + block.color + " is not its own");
  CheckValidatedForm(file, problems);
  if (!CanFinish(file)) problems.push_back("the stages never let the model be finished");
  if (isFirst) {
    // This test must come first: index 3 below exists only when there are at least 4 block types.
    if (types < 4)
      problems.push_back("the first model needs at least 4 block types for its quests");
    else if (file.blocks[3].details.size() < 30)
      problems.push_back("the first model's block type of index 3 needs at least 30 details for its quests");
  }
  return problems;
}

std::vector<std::string> ValidateContent(const std::filesystem::path& contentDir, std::vector<std::string>& notes) {
  std::vector<std::string> problems;
  auto add = [&](const std::string& where, const std::vector<std::string>& found) {
    for (const std::string& p : found) problems.push_back(where + ": " + p);
  };

  std::shared_ptr<game::gameplay::LocationData> location;
  {
    std::string why;
    const auto text = platform::core::ReadTextFile(contentDir / game::gameplay::LocationData::kContentPath, &why);
    if (!text) return {std::string("catalogue: ") + why};
    location = game::gameplay::LocationData::FromJson(*text, &why);
    if (!location) return {"catalogue: " + why};
  }
  if (location->FloorData().size() < 3) problems.push_back("catalogue: fewer than 3 floors");

  // Without a balance the walk still goes on: one problem is reported here, and the balance checks
  // of each block type are skipped further down.
  std::string balanceWhy;
  std::unique_ptr<game::economy::AllBalanceData> balance;
  if (const auto text = platform::core::ReadTextFile(contentDir / game::economy::AllBalanceData::kContentPath))
    balance = game::economy::AllBalanceData::FromJson(*text, &balanceWhy);
  else
    balanceWhy = "the file cannot be read";
  if (!balance) problems.push_back("balance: " + balanceWhy);

  // A name may contain folders: models/Tree_box is looked for as sprites/models/Tree_box.png.
  auto spriteExists = [&](const std::string& name) {
    return std::filesystem::is_regular_file(contentDir / "sprites" / (name + ".png"));
  };

  bool house = false;
  // Marks the first model of the catalogue, which ValidateModel holds to extra rules. The failure
  // paths clear it too, or the next model would be held to them in its place.
  bool first = true;
  for (std::size_t f = 0; f < location->FloorData().size(); ++f) {
    const auto& floor = location->FloorData()[f];
    if (floor.LevelDatas().size() < 3)
      problems.push_back(fmt::format("catalogue: floor {} has fewer than 3 models", f));
    for (const auto& level : floor.LevelDatas()) {
      const std::string where = "model " + level->ModelId();
      // Taken from the catalogue entry before its file is read, so a broken House file is not also
      // reported as a missing model.
      house = house || level->ModelId() == "House";
      for (const auto* sprite : {&level->BoxFloorSprite(), &level->FinishFloorSprite()})
        if (!spriteExists(sprite->name)) problems.push_back(where + ": sprite " + sprite->name + " is missing");

      std::string why;
      const auto text = platform::core::ReadTextFile(contentDir / level->reference, &why);
      if (!text) {
        problems.push_back(where + ": " + why);
        first = false;
        continue;
      }
      ModelFile file;
      if (const auto status = game::gameplay::ReadModelFile(*text, file); !status) {
        problems.push_back(where + ": " + status.Error().ToString());
        first = false;
        continue;
      }
      // A wrong id does not stop the checks, but the balance below is then looked up under the id
      // in the file.
      if (file.id != level->ModelId()) problems.push_back(where + ": its file is model \"" + file.id + "\"");
      add(where, ValidateModel(file, first));
      first = false;
      for (const ModelBlockData& block : file.blocks) {
        if (!spriteExists(block.viewSprite)) problems.push_back(where + ": sprite " + block.viewSprite + " is missing");
        if (!balance) continue;
        auto* levelBalance = balance->GetLevelBalance(file.id);
        auto* blockBalance = levelBalance ? levelBalance->GetLevelBlockBalance(block.id) : nullptr;
        // Both records are required, so a block type with no balance at all is reported twice,
        // once for each id.
        for (const char* id : {"balance_old", "balance_new"})
          if (!blockBalance || !blockBalance->GetBlockBalanceData(id))
            problems.push_back(where + ": no " + id + " balance for block type \"" + block.id + "\"");
        if (blockBalance) add(where, CheckBlockBalance(*blockBalance, static_cast<int>(block.details.size())));
      }
    }
  }
  if (!house) problems.push_back("catalogue: no model \"House\"");

  // The floor prices live in the remote defaults, under the record's field "floorsUnlockCost" (or the
  // key "floors_unlock_cost"): the text {"value": [...]}, or that object itself.
  const auto remote = platform::core::ReadTextFile(contentDir / "Common/GameRemoteSO.json");
  if (!remote) {
    notes.push_back("Common/GameRemoteSO.json is not there: floor prices not checked");
  } else {
    // Exceptions are switched off, so broken text gives a discarded value. That is neither object
    // nor array, the search finds nothing in it, and the missing key is reported.
    const nlohmann::json doc = nlohmann::json::parse(*remote, nullptr, false);
    const nlohmann::json* found = nullptr;
    // The field may sit at any depth, so the search is recursive, and std::function lets the
    // lambda call itself. found points into doc, which must stay alive and unchanged until the
    // prices are counted.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& j) {
      if (found) return;
      if (j.is_object()) {
        for (const char* key : {"floors_unlock_cost", "floorsUnlockCost"})
          if (auto it = j.find(key); it != j.end() && !found) found = &*it;
        for (const auto& v : j) find(v);
      } else if (j.is_array()) {
        for (const auto& v : j) {
          // The third form is a list entry that holds the key and its value as two separate
          // fields.
          if (v.is_object() && v.value("key", std::string()) == "floors_unlock_cost" && v.contains("value"))
            found = &v["value"];
          find(v);
        }
      }
    };
    find(doc);
    if (!found) {
      problems.push_back("remote defaults: no \"floors_unlock_cost\"");
    } else {
      // A string holds JSON of its own and needs a second parse. The text {"value": [0, 25, 60]}
      // counts as 3 prices; anything without such an array counts as 0.
      const nlohmann::json value =
          found->is_string() ? nlohmann::json::parse(found->get<std::string>(), nullptr, false) : *found;
      const std::size_t prices =
          value.is_object() && value.contains("value") && value["value"].is_array() ? value["value"].size() : 0;
      // Extra prices are accepted. Three prices are enough for three floors, while a fourth floor
      // would be reported.
      if (prices < location->FloorData().size())
        problems.push_back(fmt::format("remote defaults: \"floors_unlock_cost\" prices {} of {} floors", prices,
                                       location->FloorData().size()));
    }
  }
  return problems;
}

}  // namespace tools::content
