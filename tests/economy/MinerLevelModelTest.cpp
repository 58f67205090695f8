#include <gtest/gtest.h>

#include "economy/EconomyWorld.h"
#include "economy/MinerLevelModel.h"
#include "platform/core/Log.h"

namespace {

using economytest::EconomyEnv;
using economytest::EconomyLaunch;
using platform::log::Level;
using platform::log::LogCapture;

// The rig's table: start tap income 2, first threshold 10, x2 per upgrade, x1.5 per finished model,
// a level taps for half its threshold and costs 30 times it.
TEST(MinerLevelModel, UpgradesRaiseTheTapIncomeAndAFinishedModelOnlyTheNextThreshold) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Start();
  auto& level = *game.level;
  struct Step {
    const char* name;
    void (game::economy::MinerLevelModel::*action)();
    double tapIncome;
    double nextThreshold;
    double nextCost;
  };
  const Step steps[] = {
      {"a fresh player", nullptr, 2, 10, 300},
      {"first upgrade", &game::economy::MinerLevelModel::IncreaseLevel, 5, 20, 600},
      {"second upgrade", &game::economy::MinerLevelModel::IncreaseLevel, 10, 40, 1200},
      {"a finished model", &game::economy::MinerLevelModel::OnLevelFinished, 10, 60, 1800},
      {"third upgrade", &game::economy::MinerLevelModel::IncreaseLevel, 30, 120, 3600},
  };
  int raised = 0;
  level.LevelIncreased.Add([&] { ++raised; });
  int upgrades = 0;
  for (const Step& s : steps) {
    if (s.action) (level.*s.action)();
    if (s.action == &game::economy::MinerLevelModel::IncreaseLevel) ++upgrades;
    EXPECT_EQ(level.CurrentLevelData().TapIncome(), s.tapIncome) << s.name;
    EXPECT_EQ(game.miner->TapIncome(), s.tapIncome) << s.name << ": an empty bar taps for the level's income";
    EXPECT_EQ(level.GetNextLevelData().RequiredIdleIncome(), s.nextThreshold) << s.name;
    EXPECT_EQ(level.GetNextLevelData().Cost(), s.nextCost) << s.name;
    EXPECT_EQ(raised, upgrades) << s.name;
  }
  EXPECT_EQ(level.GetLevelDataAfterCurrent(1).RequiredIdleIncome(), 120);
  EXPECT_EQ(level.GetLevelDataAfterCurrent(2).RequiredIdleIncome(), 240);
  EXPECT_EQ(level.GetLevelDataAfterCurrent(3).TapIncome(), 0.5 * 480);

  // The thresholds are saved; a restart keeps them and does not start over.
  game.container.Save();
  game.container.WaitForWrites();
  EconomyLaunch again(env);
  again.Start();
  EXPECT_EQ(again.level->CurrentLevelData().TapIncome(), 30);
  EXPECT_EQ(again.level->RequiredIdleProfit(), 120);
}

// Only broken content leaves "tap_parameters" without an entry (a remote one is refused): the miner
// then earns nothing and offers nothing, and the missing table is logged once.
TEST(MinerLevelModel, WithoutTapTunablesTheMinerEarnsAndOffersNothing) {
  EconomyEnv env;
  LogCapture log;
  EconomyLaunch game(env, {{"tap_parameters", std::string(R"({"value": []})")}}, R"({"tapIncomeData": ""})");
  game.Economy().totalIdleIncome = 1e6;
  game.SetCoins(1e9);
  game.Start();
  game.Run(3);
  for (int i = 0; i < 5; ++i) game.input.Tap();
  EXPECT_EQ(game.Coins(), 1e9 + 3 * 1e6) << "idle income only";
  EXPECT_FALSE(game.boost->TapIncomeBoostData());
  int missing = 0;
  for (const auto& entry : log.Entries()) missing += entry.text.find("has no entry; the miner") != std::string::npos;
  EXPECT_EQ(missing, 1);
}

}  // namespace
