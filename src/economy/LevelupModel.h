#pragma once
// Level-up progress: every placed detail counts toward the next level-up; once enough are placed a
// reward of coins (seconds of idle income) waits to be claimed by the level-up popup, which pays it
// and then closes the level-up here.
//
// What a caller may rely on:
//   - RequiredBlocksCount is "levelup_firstupgrade" while LevelupNumber is 1, else
//     "levelup_otherupgrade", read at the moment of use.
//   - Each BlockPlaced of the level flow adds one to BlocksCount and raises ProgressUpdated, unless the
//     count has reached the requirement: then nothing happens while the reward waits.
//   - BlocksCount's setter stores the value clamped to [0, RequiredBlocksCount] (0 when the requirement
//     is not above 0).
//   - HasReward: BlocksCount >= RequiredBlocksCount. ProgressPercent: min(1, BlocksCount /
//     RequiredBlocksCount) in single precision; 1 when the requirement is not above 0.
//   - SetupReward prepares Reward = the "levelup" seconds x the saved idle income without bonuses (a
//     number of seconds below 0 or not finite counts as 0); BoostRewardForAds multiplies it by
//     "new_levelup_reward_multiplier" once per prepared reward.
//   - ApplyReward: Reward 0 and the boost flag cleared, BlocksCount 0, LevelupNumber + 1,
//     LevelupIncreased, then "game_level_up" with the new number. It pays nothing itself.
//   - Count and number are saved (PlayerData.economyData); Reward is not.
//   - Initialize subscribes to the level flow's BlockPlaced and raises ProgressUpdated once; Dispose
//     unsubscribes.
// A Game-scene service, bound last of the economy. Main thread only.
#include <string>

#include "gameplay/IBlockPlacedSource.h"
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
namespace game::services {
class GameAnalytics;
}

namespace game::economy {

class LevelupModel : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<gameplay::IBlockPlacedSource&, gameplay::DataController&, config::GameRemoteConfig&,
                                  services::GameAnalytics&>;
  LevelupModel(gameplay::IBlockPlacedSource& blockPlacedSource, gameplay::DataController& dataController,
               config::GameRemoteConfig& remoteConfig, services::GameAnalytics& gameAnalytics);
  ~LevelupModel() override;
  LevelupModel(const LevelupModel&) = delete;
  LevelupModel& operator=(const LevelupModel&) = delete;

  double Reward = 0.0;

  platform::Event<> ProgressUpdated;
  platform::Event<> LevelupIncreased;

  void Initialize() override;
  void Dispose() override;

  int LevelupNumber() const;
  void SetLevelupNumber(int value);
  int RequiredBlocksCount() const;
  int BlocksCount() const;
  void SetBlocksCount(int value);
  bool HasReward() const;
  float ProgressPercent() const;
  int AdsBoostMultiplier() const;

  void OnBlockPlaced(std::string blockId, gameplay::BlockIndexes indexes);
  void CheckProgress();
  double CalculateReward() const;
  void SetupReward();
  void BoostRewardForAds();
  void ApplyReward();

 private:
  gameplay::EconomyData& Economy() const;

  gameplay::IBlockPlacedSource& blockPlacedSource_;
  gameplay::DataController& dataController_;
  config::GameRemoteConfig& remoteConfig_;
  services::GameAnalytics& gameAnalytics_;
  bool isBoostApply = false;
  platform::EventToken blockPlacedToken_;
};

}  // namespace game::economy
