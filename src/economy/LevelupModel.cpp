/*
 * Counts placed blocks towards the next level-up and works out its reward. Each block event raises
 * a counter in the saved economy data until the required number is reached. The reward goes
 * through SetupReward, an optional BoostRewardForAds and then ApplyReward, which clears it and
 * starts the next level-up. ApplyReward does not touch the wallet, so a caller must read Reward
 * before calling it.
 */
#include "economy/LevelupModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/GameRemoteConfig.h"
#include "gameplay/DataController.h"
#include "platform/core/Log.h"
#include "services/analytics/GameAnalytics.h"

namespace game::economy {

LevelupModel::LevelupModel(gameplay::IBlockPlacedSource& blockPlacedSource, gameplay::DataController& dataController,
                           config::GameRemoteConfig& remoteConfig, services::GameAnalytics& gameAnalytics)
    : blockPlacedSource_(blockPlacedSource),
      dataController_(dataController),
      remoteConfig_(remoteConfig),
      gameAnalytics_(gameAnalytics) {}

LevelupModel::~LevelupModel() { Dispose(); }

gameplay::EconomyData& LevelupModel::Economy() const { return dataController_.PlayerData().economyData; }

void LevelupModel::Initialize() {
  // The token check keeps a repeated Initialize from subscribing twice, which would count each
  // block double.
  if (!blockPlacedToken_)
    blockPlacedToken_ = blockPlacedSource_.BlockPlaced().Add(
        [this](std::string blockId, gameplay::BlockIndexes indexes) { OnBlockPlaced(std::move(blockId), indexes); });
  ProgressUpdated.Raise();
}

// Clearing the token makes a second call harmless, which matters because the destructor calls this
// too. The block source must outlive the model.
void LevelupModel::Dispose() {
  if (blockPlacedToken_) blockPlacedSource_.BlockPlaced().Remove(blockPlacedToken_);
  blockPlacedToken_ = {};
}

int LevelupModel::LevelupNumber() const { return Economy().levelupNumber; }

void LevelupModel::SetLevelupNumber(int value) { Economy().levelupNumber = value; }

int LevelupModel::RequiredBlocksCount() const {
  return LevelupNumber() == 1 ? remoteConfig_.levelupFirstupgrade : remoteConfig_.levelupOtherupgrade;
}

int LevelupModel::BlocksCount() const { return Economy().countPlacedBlocksOnThisLevelup; }

void LevelupModel::SetBlocksCount(int value) {
  // The inner max keeps the upper bound from falling below 0, where std::clamp would be undefined.
  // With 5 required, 7 is stored as 5 and -1 as 0.
  Economy().countPlacedBlocksOnThisLevelup = std::clamp(value, 0, std::max(0, RequiredBlocksCount()));
}

bool LevelupModel::HasReward() const { return BlocksCount() >= RequiredBlocksCount(); }

// A requirement of 0 or less counts as full and avoids the division. A saved count of 6 against a
// requirement of 4 is limited to 1.
float LevelupModel::ProgressPercent() const {
  const int required = RequiredBlocksCount();
  if (required <= 0) return 1.0f;
  return std::min(1.0f, static_cast<float>(BlocksCount()) / static_cast<float>(required));
}

int LevelupModel::AdsBoostMultiplier() const { return remoteConfig_.newLevelupRewardMultiplier; }

void LevelupModel::OnBlockPlaced(std::string blockId, gameplay::BlockIndexes indexes) {
  (void)blockId;
  (void)indexes;
  // Blocks placed while a reward is waiting are not carried over to the next level-up, and raise
  // no event.
  if (BlocksCount() >= RequiredBlocksCount()) return;
  SetBlocksCount(BlocksCount() + 1);
  ProgressUpdated.Raise();
}

void LevelupModel::CheckProgress() { ProgressUpdated.Raise(); }

double LevelupModel::CalculateReward() const {
  double seconds = remoteConfig_.MonetizationRewardsRemoteData()->LevelupSeconds;
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0.0;
  return seconds * Economy().totalIdleIncome;
}

void LevelupModel::SetupReward() { Reward = CalculateReward(); }

// Works once per level-up: with a multiplier of 3, a reward of 100 becomes 300 and stays 300 on a
// second call. SetupReward must come first, as it overwrites Reward without clearing the flag.
void LevelupModel::BoostRewardForAds() {
  if (isBoostApply) return;
  isBoostApply = true;
  Reward *= remoteConfig_.newLevelupRewardMultiplier;
}

void LevelupModel::ApplyReward() {
  Reward = 0.0;
  isBoostApply = false;
  SetBlocksCount(0);
  // A saved number at the top of the int range stays there instead of overflowing.
  if (LevelupNumber() < std::numeric_limits<int>::max()) SetLevelupNumber(LevelupNumber() + 1);
  // Raised after the reward, count and number are updated, so listeners and the analytics see the
  // new level-up.
  LevelupIncreased.Raise();
  gameAnalytics_.TrackGameLevelUp(LevelupNumber());
}

}  // namespace game::economy
