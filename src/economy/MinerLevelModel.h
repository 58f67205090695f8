#pragma once
// The miner's level, held as a threshold of idle income that grows geometrically. The saved economy
// record keeps the threshold of the current level (previousIdleProfitForTapIncomeBoost) and of the next
// one (requiredIdleProfitForTapIncomeBoost); the tunables are the live balance's "tap_parameters",
// read at the moment of use.
//
// What a caller may rely on:
//   - Initialize gives a fresh player the first threshold (startRequiredIdleProfit) when the saved next
//     threshold is 0.
//   - GetLevelData(r): r != 0 gives {r, tapIncomeCoefficient x r, minerBoostCostCoefficient x r};
//     r == 0 gives {0, startTapIncome, 0} (the level before the first upgrade).
//   - CurrentLevelData is the level of the current threshold, GetNextLevelData that of the next one,
//     GetLevelDataAfterCurrent(n) that of the next threshold times the upgrade factor n - 1 times (n = 1
//     is the next level; n below 1 counts as 1).
//   - IncreaseLevel: the next threshold becomes the current one, the next one is multiplied by
//     requiredIdleProfitCoefficientWhenTapBoosted, then LevelIncreased is raised.
//   - OnLevelFinished (a model was finished): only the next threshold is multiplied, by
//     requiredIdleProfitCoefficientWhenModelFinished; the tap income stays.
// A Game-scene service, bound before the economy controller. Main thread only.
#include "economy/MinerLevelData.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::config {
class GameRemoteConfig;
}
namespace game::gameplay {
class DataController;
class EconomyData;
}  // namespace game::gameplay

namespace game::economy {

class MinerLevelModel : public platform::di::IInitializable {
 public:
  using Deps = platform::di::Deps<gameplay::DataController&, config::GameRemoteConfig&>;
  MinerLevelModel(gameplay::DataController& dataController, config::GameRemoteConfig& remoteConfig);

  platform::Event<> LevelIncreased;

  void Initialize() override;

  MinerLevelData CurrentLevelData() const;
  MinerLevelData GetNextLevelData() const;
  double RequiredIdleProfit() const;
  MinerLevelData GetLevelData(double requiredIdleProfit) const;
  MinerLevelData GetLevelDataAfterCurrent(int countLevelsAhead) const;

  void IncreaseLevel();
  void OnLevelFinished();

 private:
  gameplay::EconomyData& Economy() const;

  gameplay::DataController& dataController_;
  config::GameRemoteConfig& remoteConfig_;
};

}  // namespace game::economy
