/*
 * Stores and looks up balance records by linear scan, so among duplicate ids the one added first
 * hides the later ones.
 */
#include "economy/balance/LevelBalance.h"

namespace game::economy {

LevelBlockBalance& LevelBlockBalance::Add(std::unique_ptr<BaseBlockBalanceData> record) {
  balanceDataList_.push_back(std::move(record));
  return *this;
}

BaseBlockBalanceData* LevelBlockBalance::GetBlockBalanceData(std::string_view balanceId) const {
  for (const auto& record : balanceDataList_) {
    // Add accepts a null pointer, so the scans here skip empty entries before calling through
    // them.
    if (record && record->GetBalanceId() == balanceId) return record.get();
  }
  return nullptr;
}

// The stated block count is not carried over: the copy reports 0 until SetBlockCount is called on
// it.
LevelBlockBalance LevelBlockBalance::CloneAs(std::string blockId) const {
  LevelBlockBalance copy(std::move(blockId));
  for (const auto& record : balanceDataList_) {
    if (record) copy.Add(record->Clone());
  }
  return copy;
}

LevelBlockBalance& LevelBalance::Add(LevelBlockBalance block) {
  return levelBlockBalances_.emplace_back(std::move(block));
}

LevelBlockBalance* LevelBalance::GetLevelBlockBalance(std::string_view blockId) {
  for (auto& block : levelBlockBalances_) {
    if (block.BlockId() == blockId) return &block;
  }
  return nullptr;
}

}  // namespace game::economy
