#pragma once
// "tap_parameters": the miner's tunables, one set per balance id, read with the general reader:
//   {"value": [{"BalanceId": "balance_new", "TapIncomeData": {"startTapIncome": ..., ...}}]}
#include <string>
#include <vector>

#include "platform/json/Members.h"

namespace game::config {

struct TapIncomeData {
  float startTapIncome = 0;                          // tap income at level 0
  float startRequiredIdleProfit = 0;                 // idle income that unlocks the first upgrade
  int minerUpgradeDelayWhenUserJoinedFirstTime = 0;  // seconds
  int minerUpgradeFrequency = 0;                     // seconds
  int minerBoostCostCoefficient = 0;                 // upgrade cost = this x the level's threshold
  float requiredIdleProfitCoefficientWhenModelFinished = 0;
  float requiredIdleProfitCoefficientWhenTapBoosted = 0;
  float tapIncomeCoefficient = 0;  // tap income = this x the level's threshold

  static void Describe(platform::json::Members<TapIncomeData>& m) {
    using T = TapIncomeData;
    m.Field("startTapIncome", &T::startTapIncome)
        .Field("startRequiredIdleProfit", &T::startRequiredIdleProfit)
        .Field("minerUpgradeDelayWhenUserJoinedFirstTime", &T::minerUpgradeDelayWhenUserJoinedFirstTime)
        .Field("minerUpgradeFrequency", &T::minerUpgradeFrequency)
        .Field("minerBoostCostCoefficient", &T::minerBoostCostCoefficient)
        .Field("requiredIdleProfitCoefficientWhenModelFinished", &T::requiredIdleProfitCoefficientWhenModelFinished)
        .Field("requiredIdleProfitCoefficientWhenTapBoosted", &T::requiredIdleProfitCoefficientWhenTapBoosted)
        .Field("tapIncomeCoefficient", &T::tapIncomeCoefficient);
  }
};

struct TapIncomeBalanceData {
  std::string BalanceId;
  config::TapIncomeData TapIncomeData;

  static void Describe(platform::json::Members<TapIncomeBalanceData>& m) {
    m.Field("BalanceId", &TapIncomeBalanceData::BalanceId).Field("TapIncomeData", &TapIncomeBalanceData::TapIncomeData);
  }
};

struct AllTapData {
  std::vector<TapIncomeBalanceData> value;

  static void Describe(platform::json::Members<AllTapData>& m) { m.Field("value", &AllTapData::value); }
};

}  // namespace game::config
