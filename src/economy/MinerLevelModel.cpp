/*
 * Derives each miner level from a single number, its idle income threshold, so no table of levels
 * is kept. Two saved thresholds, current and next, are the whole state; tap income and cost are
 * worked out from them on each request. Changed tunables therefore also alter the income of a
 * level already reached.
 */
#include "economy/MinerLevelModel.h"

#include "config/GameRemoteConfig.h"
#include "gameplay/DataController.h"

namespace game::economy {

MinerLevelModel::MinerLevelModel(gameplay::DataController& dataController, config::GameRemoteConfig& remoteConfig)
    : dataController_(dataController), remoteConfig_(remoteConfig) {}

gameplay::EconomyData& MinerLevelModel::Economy() const { return dataController_.PlayerData().economyData; }

void MinerLevelModel::Initialize() {
  gameplay::EconomyData& economy = Economy();
  // Zero marks a player without a threshold yet; any other value is saved progress and is kept.
  if (economy.requiredIdleProfitForTapIncomeBoost == 0)
    economy.requiredIdleProfitForTapIncomeBoost = remoteConfig_.TapData().startRequiredIdleProfit;
}

MinerLevelData MinerLevelModel::CurrentLevelData() const {
  return GetLevelData(Economy().previousIdleProfitForTapIncomeBoost);
}

MinerLevelData MinerLevelModel::GetNextLevelData() const { return GetLevelData(RequiredIdleProfit()); }

double MinerLevelModel::RequiredIdleProfit() const { return Economy().requiredIdleProfitForTapIncomeBoost; }

MinerLevelData MinerLevelModel::GetLevelData(double requiredIdleProfit) const {
  const config::TapIncomeData tap = remoteConfig_.TapData();
  // The starting level needs its own income, since the proportional formula below would give 0
  // coins per tap.
  if (requiredIdleProfit == 0) return {0.0, tap.startTapIncome, 0.0};
  return {requiredIdleProfit, tap.tapIncomeCoefficient * requiredIdleProfit,
          tap.minerBoostCostCoefficient * requiredIdleProfit};
}

MinerLevelData MinerLevelModel::GetLevelDataAfterCurrent(int countLevelsAhead) const {
  const double factor = remoteConfig_.TapData().requiredIdleProfitCoefficientWhenTapBoosted;
  double required = RequiredIdleProfit();
  // Counting starts at 1 because the next threshold is already one level ahead: with 100, factor 2
  // and n = 3 it multiplies twice, giving 400.
  for (int i = 1; i < countLevelsAhead; ++i) required *= factor;
  return GetLevelData(required);
}

void MinerLevelModel::IncreaseLevel() {
  gameplay::EconomyData& economy = Economy();
  // Copy before multiplying: thresholds 100 and 300 with factor 3 become 300 and 900. The event
  // comes last so that listeners see both new values.
  economy.previousIdleProfitForTapIncomeBoost = economy.requiredIdleProfitForTapIncomeBoost;
  economy.requiredIdleProfitForTapIncomeBoost *= remoteConfig_.TapData().requiredIdleProfitCoefficientWhenTapBoosted;
  LevelIncreased.Raise();
}

void MinerLevelModel::OnLevelFinished() {
  Economy().requiredIdleProfitForTapIncomeBoost *=
      remoteConfig_.TapData().requiredIdleProfitCoefficientWhenModelFinished;
}

}  // namespace game::economy
