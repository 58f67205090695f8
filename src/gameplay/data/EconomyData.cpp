/*
 * Fills the economy record's starting times, manages its bonus queue and names its saved members.
 * Nothing here counts bonus time down: the caller shortens the front entry and decides when to
 * remove it.
 */
#include "gameplay/data/EconomyData.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Clock.h"

namespace game::gameplay {

EconomyData::EconomyData() {
  // One clock reading is shared, so all four times start exactly equal.
  const DateTime localNow = platform::core::GetClock().Now();
  lastOnlineTime = localNow;
  resetTimeTravelTime = localNow;
  wheelResetTime = localNow;
  wheelAdsResetTime = localNow;
}

void EconomyData::AddNewBonusDataInOrder(double multiplier, double bonusTime) {
  allIncomeBonusData.IncomeBonusDataList.push_back({multiplier, bonusTime});
  // Raised after the append, so listeners already find the new bonus in the queue.
  IncomeBonusAdded.Raise();
}

void EconomyData::RemoveExpiredBonusData() {
  auto& list = allIncomeBonusData.IncomeBonusDataList;
  // pop_front on an empty deque is undefined behaviour, so the check turns a caller's mistake into
  // an exception.
  if (list.empty()) throw std::logic_error("RemoveExpiredBonusData on an empty bonus queue");
  list.pop_front();
}

bool EconomyData::HasBonusDataInOrder(double multiplier) const {
  const auto& list = allIncomeBonusData.IncomeBonusDataList;
  // Exact comparison of doubles: a multiplier matches only if it has the very same value as the
  // one queued.
  return std::any_of(list.begin(), list.end(), [&](const IncomeBonusData& b) { return b.multiplier == multiplier; });
}

double EconomyData::GetBonusTimeInOrder(double multiplier) const {
  for (const auto& b : allIncomeBonusData.IncomeBonusDataList) {
    // Times of equal multipliers are not added up: with {5, 60}, {2, 30}, {5, 10} queued, asking
    // for 5 answers 60.
    if (b.multiplier == multiplier) return b.expireTime;
  }
  throw std::logic_error("GetBonusTimeInOrder: no queued bonus with this multiplier");
}

void EconomyData::Describe(platform::json::Members<EconomyData>& m) {
  // The strings are the keys in the save file; after renaming one, existing saves no longer fill
  // that member.
  m.Field("lastOnlineTime", &EconomyData::lastOnlineTime);
  m.Field("totalIdleIncome", &EconomyData::totalIdleIncome);
  m.Field("finishedIncome", &EconomyData::finishedIncome);
  m.Field("isProfitShown", &EconomyData::isProfitShown);
  m.Field("resetTimeTravelTime", &EconomyData::resetTimeTravelTime);
  m.Field("isTimeTravelUsed", &EconomyData::isTimeTravelUsed);
  m.Field("timeTravelStage", &EconomyData::timeTravelStage);
  m.Field("hasUsedFreeStage", &EconomyData::hasUsedFreeStage);
  m.Field("isFirstMinerBoost", &EconomyData::isFirstMinerBoost);
  m.Field("previousIdleProfitForTapIncomeBoost", &EconomyData::previousIdleProfitForTapIncomeBoost);
  m.Field("requiredIdleProfitForTapIncomeBoost", &EconomyData::requiredIdleProfitForTapIncomeBoost);
  m.Field("levelupNumber", &EconomyData::levelupNumber);
  m.Field("countPlacedBlocksOnThisLevelup", &EconomyData::countPlacedBlocksOnThisLevelup);
  m.Field("levelupReward", &EconomyData::levelupReward);
  m.Field("wheelResetTime", &EconomyData::wheelResetTime);
  m.Field("wheelAdsResetTime", &EconomyData::wheelAdsResetTime);
  m.Field("allIncomeBonusData", &EconomyData::allIncomeBonusData);
}

}  // namespace game::gameplay
