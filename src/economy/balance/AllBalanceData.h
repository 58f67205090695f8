#pragma once
// The designer's balance table: one LevelBalance per model, one LevelBlockBalance per block type, one
// record per balance formula; and optionally a default block balance that prices every model and
// block type the table does not list.
//
// What a caller may rely on:
//   - GetLevelBalance(levelId): the first listed model with that id, or null. Only listed models and
//     block types are found there (remote overrides apply to those alone); the default never adds one.
//   - The default serves the price and income look-ups below: a model or block type the table does not
//     list is priced by a copy of the default made on its first look-up and kept apart from the listed
//     ones (each such block type has records of its own, so each builds its own cost table).
//   - GetCost(levelId, blockId, balanceId, currentBlock, maxBlockCount): the record's cost. A missing
//     model, block type or record, or a record that cannot answer, logs "Balance Cost Error! LevelID: "
//     + levelId + ". BlockID: " + blockId + ". BalanceID: " + balanceId + ". " + the reason, and gives 1.
//   - GetIncome(levelId, blockId, balanceId, blockCount): the record's income; when it cannot be found,
//     "Balance Income Error! ..." (same form) is logged and the income is blockCount.
//   - FromJson / Load read the content file (Balance/AllBalanceData.json under the content folder):
//       {"defaultBlockBalance": {"balanceDataList": [record...]},            (optional)
//        "levelBalances": [{"levelId": "House", "levelBlockBalances":
//                            [{"blockId": "roof", "blockCount": 24, "balanceDataList": [record...]}]}]}
//     with records {"balanceId": "balance_old" | "balance_new", "a": 1, "b": 1, "incomeValue": 1}
//     (absent numbers are 1). An unknown balance id, a parameter an old record cannot hold or a
//     negative "blockCount" (the block type's number of details; absent or 0: not stated) is an error.
// The table is neither copied nor moved (its entries hold addresses of each other). Main thread only.
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "economy/balance/LevelBalance.h"

namespace game::economy {

class AllBalanceData {
 public:
  static constexpr const char* kContentPath = "Balance/AllBalanceData.json";

  AllBalanceData() = default;
  AllBalanceData(const AllBalanceData&) = delete;
  AllBalanceData& operator=(const AllBalanceData&) = delete;

  const std::deque<LevelBalance>& LevelBalances() const { return levelBalances_; }
  LevelBalance& Add(LevelBalance level);
  void SetDefaultBlockBalance(LevelBlockBalance block) { defaultBlockBalance_ = std::move(block); }
  const LevelBlockBalance* DefaultBlockBalance() const {
    return defaultBlockBalance_ ? &*defaultBlockBalance_ : nullptr;
  }

  LevelBalance* GetLevelBalance(std::string_view levelId);

  double GetCost(std::string_view levelId, std::string_view blockId, std::string_view balanceId, int currentBlock,
                 int maxBlockCount);
  double GetIncome(std::string_view levelId, std::string_view blockId, std::string_view balanceId, int blockCount);

  // Null with the reason in `error` when the text is not a balance table.
  static std::unique_ptr<AllBalanceData> FromJson(std::string_view text, std::string* error = nullptr);
  // Null, with the reason logged, when the file cannot be read or is not a balance table.
  static std::unique_ptr<AllBalanceData> Load(const std::filesystem::path& file);

 private:
  // The record, or null with the reason in `failure`.
  BaseBlockBalanceData* FindRecord(std::string_view levelId, std::string_view blockId, std::string_view balanceId,
                                   std::string& failure);

  // The listed block type, else the default's copy for it (made now), else null.
  LevelBlockBalance* PricingBlock(std::string_view levelId, std::string_view blockId);

  std::deque<LevelBalance> levelBalances_;
  std::optional<LevelBlockBalance> defaultBlockBalance_;
  std::deque<LevelBalance> served_;  // the default's copies, by model, for what the table does not list
};

}  // namespace game::economy
