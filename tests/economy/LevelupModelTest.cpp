#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/EconomyWorld.h"
#include "economy/LevelupModel.h"
#include "platform/core/Log.h"

namespace {

using economytest::EconomyEnv;
using economytest::EconomyLaunch;

// The first level-up needs 10 blocks, later ones 25 (set here). Blocks past the requirement wait with
// the reward; ApplyReward closes the level-up and switches to the later requirement.
TEST(LevelupModel, CountsPlacedBlocksUpToTheRequirementAndClosesTheLevelup) {
  EconomyEnv env;
  EconomyLaunch game(env, {{"levelup_firstupgrade", 10}, {"levelup_otherupgrade", 25}});
  auto& levelup = *game.levelup;
  int progress = 0;
  std::vector<std::string> order;
  levelup.ProgressUpdated.Add([&] { ++progress; });
  levelup.LevelupIncreased.Add([&] { order.push_back("LevelupIncreased " + std::to_string(levelup.LevelupNumber())); });
  game.Start();
  EXPECT_EQ(progress, 1) << "once at start";

  game.placed.Place(9);
  EXPECT_FALSE(levelup.HasReward());
  EXPECT_FLOAT_EQ(levelup.ProgressPercent(), 0.9f);
  game.placed.Place();
  EXPECT_TRUE(levelup.HasReward());
  EXPECT_EQ(levelup.ProgressPercent(), 1.0f);
  EXPECT_EQ(progress, 11);
  game.placed.Place();
  EXPECT_EQ(levelup.BlocksCount(), 10) << "the block past the requirement changes nothing";
  EXPECT_EQ(progress, 11) << "and raises nothing";

  levelup.ApplyReward();
  EXPECT_EQ(order, std::vector<std::string>{"LevelupIncreased 2"});
  const auto reports = game.analyticsService.Named("game_level_up");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].params, (platform::core::ParamMap{{"levelup_number", 2}}));
  EXPECT_EQ(levelup.BlocksCount(), 0);
  EXPECT_EQ(levelup.RequiredBlocksCount(), 25);
  EXPECT_FALSE(levelup.HasReward());
  game.placed.Place(5);
  EXPECT_FLOAT_EQ(levelup.ProgressPercent(), 0.2f);

  // Count and number are saved with the player record.
  game.container.Save();
  game.container.WaitForWrites();
  EconomyLaunch again(env, {{"levelup_firstupgrade", 10}, {"levelup_otherupgrade", 25}});
  again.Start();
  EXPECT_EQ(again.levelup->LevelupNumber(), 2);
  EXPECT_EQ(again.levelup->BlocksCount(), 5);
}

// The reward is seconds of the saved idle income, whatever bonus runs; an advertisement multiplies
// it once per prepared reward.
TEST(LevelupModel, TheRewardIsSecondsOfIdleIncomeBoostedOnce) {
  EconomyEnv env;
  EconomyLaunch game(env, {{"reward_inseconds", std::string(R"({"timetravel": [60], "levelup": 50})")},
                           {"new_levelup_reward_multiplier", 3}});
  auto& levelup = *game.levelup;
  game.Start();
  game.Economy().totalIdleIncome = 2.0;
  game.Economy().AddNewBonusDataInOrder(5, 100);
  game.Frame(0.1f);
  EXPECT_EQ(game.economy->CurrentIdleMultiplier(), 5.0);
  levelup.SetupReward();
  EXPECT_EQ(levelup.Reward, 100.0);
  levelup.BoostRewardForAds();
  levelup.BoostRewardForAds();
  EXPECT_EQ(levelup.Reward, 300.0);
  EXPECT_EQ(levelup.AdsBoostMultiplier(), 3);
  levelup.ApplyReward();
  EXPECT_EQ(levelup.Reward, 0.0);
  levelup.SetupReward();
  levelup.BoostRewardForAds();
  EXPECT_EQ(levelup.Reward, 300.0) << "the next reward can be boosted again";
}

// A requirement lowered below the saved count gives the reward at once and clamps the count at its
// next change; a requirement of 0 or less (from an asset) is reached at once and never counts.
TEST(LevelupModel, ALoweredOrZeroRequirementIsReachedAtOnce) {
  struct Case {
    int requirement;
    int savedCount;
    float percent;
    int countAfterSet;  // after BlocksCount = savedCount + 1
  };
  const Case cases[] = {{5, 8, 1.0f, 5}, {0, 3, 1.0f, 0}, {-4, 0, 1.0f, 0}, {20, 8, 0.4f, 9}};
  for (const Case& c : cases) {
    EconomyEnv env;
    EconomyLaunch game(env);
    game.Economy().countPlacedBlocksOnThisLevelup = c.savedCount;
    game.Start();
    game.remote.levelupFirstupgrade = c.requirement;
    auto& levelup = *game.levelup;
    EXPECT_EQ(levelup.HasReward(), c.savedCount >= c.requirement) << c.requirement;
    EXPECT_FLOAT_EQ(levelup.ProgressPercent(), c.percent) << c.requirement;
    levelup.SetBlocksCount(c.savedCount + 1);
    EXPECT_EQ(levelup.BlocksCount(), c.countAfterSet) << c.requirement;
    levelup.SetBlocksCount(-7);
    EXPECT_EQ(levelup.BlocksCount(), 0) << "never below zero";
  }
}

TEST(LevelupModel, AfterDisposeNothingCounts) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Start();
  game.Stop();
  game.placed.Place();
  EXPECT_EQ(game.levelup->BlocksCount(), 0) << "no longer listening after Dispose";
}

}  // namespace
