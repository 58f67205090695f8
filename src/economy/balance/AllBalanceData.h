#pragma once
// The designer's balance table: one LevelBalance per model, one LevelBlockBalance per block type, one
// record per balance formula; and optionally a default block balance that stands in for every model and
// block type the table does not list.
//
// What a caller may rely on:
//   - GetLevelBalance(levelId): the first listed model with that id, or null (the default plays no part).
//   - ResolveLevelBalance / ResolveBlockBalance: the same look-ups, except that with a default block
//     balance a missing model or block type is added on first use as a copy of the default (each block
//     type gets records of its own, so each builds its own cost table). Without a default they answer
//     null like the plain look-ups.
//   - GetCost(levelId, blockId, balanceId, currentBlock, maxBlockCount): the record's cost. A missing
//     model, block type or record, or a record that cannot answer, logs "Balance Cost Error! LevelID: "
//     + levelId + ". BlockID: " + blockId + ". BalanceID: " + balanceId + ". " + the reason, and gives 1.
//   - GetIncome(levelId, blockId, balanceId, blockCount): the record's income; when it cannot be found,
//     "Balance Income Error! ..." (same form) is logged and the income is blockCount.
//   - FromJson / Load read the content file (Balance/AllBalanceData.json under the content folder):
//       {"defaultBlockBalance": {"balanceDataList": [record...]},            (optional)
//        "levelBalances": [{"levelId": "House", "levelBlockBalances":
//                            [{"blockId": "roof", "balanceDataList": [record...]}]}]}
//     with records {"balanceId": "balance_old" | "balance_new", "a": 1, "b": 1, "incomeValue": 1}
//     (absent numbers are 1). An unknown balance id or a parameter an old record cannot hold is an error.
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
  LevelBalance* ResolveLevelBalance(std::string_view levelId);
  LevelBlockBalance* ResolveBlockBalance(LevelBalance& level, std::string_view blockId);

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

  std::deque<LevelBalance> levelBalances_;
  std::optional<LevelBlockBalance> defaultBlockBalance_;
};

}  // namespace game::economy
