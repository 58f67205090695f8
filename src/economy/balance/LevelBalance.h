#pragma once
// The balance of one model (LevelBalance) and of one of its block types (LevelBlockBalance): one
// balance record per formula. Ids are compared exactly (case-sensitive); the first match wins.
// Records are owned here; deques keep the addresses of entries stable as entries are added.
// A block type may state its number of details (BlockCount, 0 when not stated): the count its cost
// table is built for, against which remote parameter overrides are checked.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/balance/BaseBlockBalanceData.h"

namespace game::economy {

class LevelBlockBalance {
 public:
  LevelBlockBalance() = default;
  explicit LevelBlockBalance(std::string blockId) : blockId_(std::move(blockId)) {}
  LevelBlockBalance(LevelBlockBalance&&) = default;
  LevelBlockBalance& operator=(LevelBlockBalance&&) = default;

  const std::string& BlockId() const { return blockId_; }
  int BlockCount() const { return blockCount_; }
  void SetBlockCount(int count) { blockCount_ = count; }
  const std::vector<std::unique_ptr<BaseBlockBalanceData>>& BalanceDataList() const { return balanceDataList_; }
  LevelBlockBalance& Add(std::unique_ptr<BaseBlockBalanceData> record);

  // The first record whose GetBalanceId() equals balanceId, or null.
  BaseBlockBalanceData* GetBlockBalanceData(std::string_view balanceId) const;
  // A copy for another block type: the records' designer parameters under a new id.
  LevelBlockBalance CloneAs(std::string blockId) const;

 private:
  std::string blockId_;
  int blockCount_ = 0;
  std::vector<std::unique_ptr<BaseBlockBalanceData>> balanceDataList_;
};

class LevelBalance {
 public:
  LevelBalance() = default;
  explicit LevelBalance(std::string levelId) : levelId_(std::move(levelId)) {}

  const std::string& LevelId() const { return levelId_; }
  const std::deque<LevelBlockBalance>& LevelBlockBalances() const { return levelBlockBalances_; }
  LevelBlockBalance& Add(LevelBlockBalance block);

  // The first block type with this id, or null.
  LevelBlockBalance* GetLevelBlockBalance(std::string_view blockId);

 private:
  std::string levelId_;
  std::deque<LevelBlockBalance> levelBlockBalances_;
};

}  // namespace game::economy
