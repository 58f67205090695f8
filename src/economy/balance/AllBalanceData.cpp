/*
 * Builds the balance table from JSON and answers price and income look-ups from it. The text is
 * first read into plain asset structs, then Build checks each block and turns it into live
 * records, and one bad block rejects the whole table. Look-ups go through FindRecord and
 * PricingBlock, which may add a copy of the default block to `served_`, so even a price query can
 * change the table. Failures travel as text up to the public method, which logs them and returns a
 * fallback number.
 */
#include "economy/balance/AllBalanceData.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "economy/balance/BalanceIdContainer.h"
#include "economy/balance/NewBlockBalanceData.h"
#include "economy/balance/OldBlockBalanceData.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Readers.h"

namespace game::economy {

namespace {

// ---- the content file's form
struct RecordAsset {
  std::string balanceId;
  // Read as a double even for old records, which store floats, so that Build can check the range
  // before narrowing.
  double a = 1.0;
  double b = 1.0;
  double incomeValue = 1.0;
  static void Describe(platform::json::Members<RecordAsset>& m) {
    m.Field("balanceId", &RecordAsset::balanceId)
        .Field("a", &RecordAsset::a)
        .Field("b", &RecordAsset::b)
        .Field("incomeValue", &RecordAsset::incomeValue);
  }
};

struct BlockAsset {
  std::string blockId;
  int blockCount = 0;
  std::vector<RecordAsset> balanceDataList;
  static void Describe(platform::json::Members<BlockAsset>& m) {
    m.Field("blockId", &BlockAsset::blockId)
        .Field("blockCount", &BlockAsset::blockCount)
        .Field("balanceDataList", &BlockAsset::balanceDataList);
  }
};

struct LevelAsset {
  std::string levelId;
  std::vector<BlockAsset> levelBlockBalances;
  static void Describe(platform::json::Members<LevelAsset>& m) {
    m.Field("levelId", &LevelAsset::levelId).Field("levelBlockBalances", &LevelAsset::levelBlockBalances);
  }
};

struct TableAsset {
  // Empty when the text gives no default; blocks the table does not list then have no price
  // record, and their look-ups fall back with a logged error.
  std::optional<BlockAsset> defaultBlockBalance;
  std::vector<LevelAsset> levelBalances;
  static void Describe(platform::json::Members<TableAsset>& m) {
    m.Field("defaultBlockBalance", &TableAsset::defaultBlockBalance).Field("levelBalances", &TableAsset::levelBalances);
  }
};

// Converting a double beyond the float range is undefined behaviour, so this runs before the casts
// in Build. 1e39 and -1e39 are refused, and so is NaN, because its comparison is false.
bool FitsFloat(double v) { return std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()); }

// Stops at the first problem and drops the block built so far. The message names only the block;
// the caller puts the level in front, as in: level "House", block "roof": unknown balance id "x".
std::optional<LevelBlockBalance> Build(const BlockAsset& asset, std::string& error) {
  if (asset.blockCount < 0) {
    error = "block \"" + asset.blockId + "\": the block count is negative";
    return std::nullopt;
  }
  LevelBlockBalance block(asset.blockId);
  block.SetBlockCount(asset.blockCount);
  for (const RecordAsset& r : asset.balanceDataList) {
    if (r.balanceId == BalanceIdContainer::OldBalance) {
      if (!FitsFloat(r.a) || !FitsFloat(r.b)) {
        error = "block \"" + asset.blockId + "\": a balance_old parameter is outside the float range";
        return std::nullopt;
      }
      block.Add(std::make_unique<OldBlockBalanceData>(static_cast<float>(r.a), static_cast<float>(r.b), r.incomeValue));
    } else if (r.balanceId == BalanceIdContainer::NewBalance) {
      // These parameters stay doubles, so no float range check is needed here.
      block.Add(std::make_unique<NewBlockBalanceData>(r.a, r.b, r.incomeValue));
    } else {
      error = "block \"" + asset.blockId + "\": unknown balance id \"" + r.balanceId + "\"";
      return std::nullopt;
    }
  }
  return block;
}

}  // namespace

// Appending to a deque leaves references to its elements valid, so the returned level can still be
// filled after others are added. Ids are not checked for duplicates; GetLevelBalance finds the
// first.
LevelBalance& AllBalanceData::Add(LevelBalance level) { return levelBalances_.emplace_back(std::move(level)); }

LevelBalance* AllBalanceData::GetLevelBalance(std::string_view levelId) {
  for (auto& level : levelBalances_) {
    if (level.LevelId() == levelId) return &level;
  }
  return nullptr;
}

// A listed model can still need the default. If the table lists "House" with only "roof", then
// "roof" comes from the table, while "wall" gets a copy of the default under a "House" entry in
// `served_`. Later look-ups of "wall" return that same copy, with whatever its records have built
// up.
LevelBlockBalance* AllBalanceData::PricingBlock(std::string_view levelId, std::string_view blockId) {
  LevelBalance* listed = GetLevelBalance(levelId);
  if (listed) {
    if (LevelBlockBalance* block = listed->GetLevelBlockBalance(blockId)) return block;
  }
  if (!defaultBlockBalance_) return nullptr;
  LevelBalance* served = nullptr;
  for (auto& level : served_) {
    // No break is needed: an entry is added only when none matches, so an id occurs at most once
    // in `served_`.
    if (level.LevelId() == levelId) served = &level;
  }
  if (!served) served = &served_.emplace_back(std::string(levelId));
  if (LevelBlockBalance* block = served->GetLevelBlockBalance(blockId)) return block;
  return &served->Add(defaultBlockBalance_->CloneAs(std::string(blockId)));
}

BaseBlockBalanceData* AllBalanceData::FindRecord(std::string_view levelId, std::string_view blockId,
                                                 std::string_view balanceId, std::string& failure) {
  LevelBlockBalance* block = PricingBlock(levelId, blockId);
  if (!block) {
    // PricingBlock returns null only when there is no default, so the reason depends on whether
    // the model itself is listed.
    failure = GetLevelBalance(levelId) ? "The block has no balance" : "The level has no balance";
    return nullptr;
  }
  BaseBlockBalanceData* record = block->GetBlockBalanceData(balanceId);
  if (!record) failure = "The block has no balance record with this id";
  return record;
}

double AllBalanceData::GetCost(std::string_view levelId, std::string_view blockId, std::string_view balanceId,
                               int currentBlock, int maxBlockCount) {
  std::string failure;
  if (BaseBlockBalanceData* record = FindRecord(levelId, blockId, balanceId, failure)) {
    // The record writes its own reason into `failure` when it has no answer, so a missing record
    // and a refused count share the log line below.
    if (const std::optional<double> cost = record->GetCost(currentBlock, maxBlockCount, failure)) return *cost;
  }
  platform::log::Error("Balance Cost Error! LevelID: {}. BlockID: {}. BalanceID: {}. {}", levelId, blockId, balanceId,
                       failure);
  // One, not zero, because callers multiply it: with a finish income of 5 and a coefficient of 2
  // the price is still 10.
  return 1.0;
}

double AllBalanceData::GetIncome(std::string_view levelId, std::string_view blockId, std::string_view balanceId,
                                 int blockCount) {
  std::string failure;
  if (const BaseBlockBalanceData* record = FindRecord(levelId, blockId, balanceId, failure)) {
    return record->GetIncome(blockCount);
  }
  platform::log::Error("Balance Income Error! LevelID: {}. BlockID: {}. BalanceID: {}. {}", levelId, blockId, balanceId,
                       failure);
  return static_cast<double>(blockCount);
}

// The table is returned complete or not at all. `error` may be null, hence the test before each
// write.
std::unique_ptr<AllBalanceData> AllBalanceData::FromJson(std::string_view text, std::string* error) {
  TableAsset asset;
  const platform::json::Status status = platform::json::ReadExact(text, asset);
  if (!status) {
    if (error) *error = status.Error().ToString();
    return nullptr;
  }
  auto table = std::make_unique<AllBalanceData>();
  std::string problem;
  if (asset.defaultBlockBalance) {
    std::optional<LevelBlockBalance> block = Build(*asset.defaultBlockBalance, problem);
    if (!block) {
      if (error) *error = "default block balance: " + problem;
      return nullptr;
    }
    table->SetDefaultBlockBalance(std::move(*block));
  }
  for (const LevelAsset& levelAsset : asset.levelBalances) {
    // The reference stays good through the inner loop, which adds blocks to this level but no
    // levels to the table.
    LevelBalance& level = table->Add(LevelBalance(levelAsset.levelId));
    for (const BlockAsset& blockAsset : levelAsset.levelBlockBalances) {
      std::optional<LevelBlockBalance> block = Build(blockAsset, problem);
      if (!block) {
        if (error) *error = "level \"" + levelAsset.levelId + "\", " + problem;
        return nullptr;
      }
      level.Add(std::move(*block));
    }
  }
  return table;
}

// `error` serves both steps: first the reason the file could not be read, then the reason its text
// was refused. The log wording tells the two apart.
std::unique_ptr<AllBalanceData> AllBalanceData::Load(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::string> text = platform::core::ReadTextFile(file, &error);
  if (!text) {
    platform::log::Error("The balance table {} cannot be read: {}", file.string(), error);
    return nullptr;
  }
  std::unique_ptr<AllBalanceData> table = FromJson(*text, &error);
  if (!table) platform::log::Error("The balance table {} is not valid: {}", file.string(), error);
  return table;
}

}  // namespace game::economy
