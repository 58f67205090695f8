/*
 * Drives the miner upgrade offer from the outside and checks which offer stands, what an upgrade
 * reports and how it moves the threshold. The first test goes through the economy controller with
 * real frames and wallet changes, so income, coins and offer affect one another. The others put an
 * offer straight into the boost model, which leaves income and coins out of the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "economy/EconomyWorld.h"
#include "economy/MinerBoostModel.h"

namespace {

using economytest::EconomyEnv;
using economytest::EconomyLaunch;
using game::economy::TapIncomeBoostData;
using Offer = std::optional<TapIncomeBoostData>;

// The offer through a player's first upgrades, with the rig's table (first threshold 10, then 20, 40;
// a level costs 30 times its threshold). Each step changes the idle income or the coins the way the
// game does (the income is recomputed, a one-second credit or a spend follows) and names the offer
// that must stand after it and whether TapBoostChange was raised.
TEST(MinerBoostModel, TheOfferFollowsTheIdleIncomeAndTheCoins) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.SetCoins(5000);
  game.Start();
  auto& economy = *game.economy;
  // Writing the saved income alone is not enough for a step: the offer is checked after the credit
  // frame that follows.
  const auto income = [&](double perSecond) { game.Economy().totalIdleIncome = perSecond; };
  const auto credit = [&] { game.Frame(1.0f); };  // one second of idle income reaches the wallet
  struct Step {
    const char* name;
    std::function<void()> act;
    Offer offer;
    bool changed;
  };
  // The steps share one launch and run in order, so each starts from the wallet, threshold and
  // offer the previous one left.
  const Step steps[] = {
      {"below the first threshold",
       [&] {
         income(9.99);
         credit();
       },
       std::nullopt, false},
      {"the credit that crosses it: the first is free whatever the coins",
       [&] {
         income(10);
         credit();
       },
       TapIncomeBoostData::Free(), true},
      {"a free offer stays",
       [&] {
         income(50);
         credit();
       },
       TapIncomeBoostData::Free(), false},
      {"used: the next threshold (20) is already reached, the coins cover 600", [&] { economy.BoostTapIncome(); },
       TapIncomeBoostData::ForGold(600), true},
      {"a coin offer keeps its price when the coins drop", [&] { game.SetCoins(10); }, TapIncomeBoostData::ForGold(600),
       false},
      {"used with too few coins: refused", [&] { economy.BoostTapIncome(); }, TapIncomeBoostData::ForGold(600), false},
      {"paid, and enough left for the next one at once",
       [&] {
         // Paying 600 leaves 1300, which covers 30 x 40 = 1200, and the income of 50 is already
         // past 40.
         game.SetCoins(1900);
         economy.BoostTapIncome();
       },
       TapIncomeBoostData::ForGold(1200), true},
      {"paid again: 80 is not reached",
       [&] {
         // Paying 1200 leaves 100 coins, and the next threshold of 80 is above the income of 50,
         // so no offer stands.
         game.SetCoins(1300);
         economy.BoostTapIncome();
       },
       std::nullopt, true},
      {"reached with too few coins: for an advertisement",
       [&] {
         game.SetCoins(0);
         income(80);
         credit();
       },
       TapIncomeBoostData::ForAd(), true},
      {"an advertisement offer stays while the coins are short", [&] { game.SetCoins(2399); },
       TapIncomeBoostData::ForAd(), false},
      {"and turns into a coin offer once they cover the price", [&] { game.SetCoins(2400); },
       TapIncomeBoostData::ForGold(2400), true},
  };
  int changes = 0;
  economy.TapBoostChange().Add([&] { ++changes; });
  for (const Step& s : steps) {
    const int before = changes;
    s.act();
    EXPECT_EQ(economy.TapIncomeBoostData(), s.offer) << s.name;
    // Checks that the event was raised at least once in the step, not how many times.
    EXPECT_EQ(changes > before, s.changed) << s.name;
  }
  EXPECT_FALSE(game.boost->IsFirstMinerBoost());
}

TEST(MinerBoostModel, AnUpgradeIsReportedAndCountedForTheQuests) {
  struct Case {
    // A free and an advertisement upgrade both report the price "0", so only is_rewarded tells
    // them apart.
    Offer offer;
    bool rewarded;
    const char* price;
  };
  const Case cases[] = {
      {TapIncomeBoostData::Free(), false, "0"},
      {TapIncomeBoostData::ForAd(), true, "0"},
      {TapIncomeBoostData::ForGold(1500), false, "1.5K"},
      {std::nullopt, false, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh environment per case keeps saves apart, so each starts at threshold 10.
    EconomyEnv env;
    EconomyLaunch game(env);
    game.Start();
    int boosted = 0;
    game.boost->MinerBoosted.Add([&] { ++boosted; });
    game.boost->SetTapIncomeBoostData(c.offer);
    game.boost->BoostTapIncome();
    const auto reports = game.analyticsService.Named("game_upgrade_miner");
    if (!c.price) {
      EXPECT_TRUE(reports.empty());
      EXPECT_EQ(boosted, 0);
      EXPECT_EQ(game.level->RequiredIdleProfit(), 10) << "no offer, no upgrade";
      // Must leave here: the checks below build a std::string from the price, which is null in
      // this case.
      continue;
    }
    ASSERT_EQ(reports.size(), 1u) << c.price;
    EXPECT_EQ(reports[0].params,
              (platform::core::ParamMap{{"coins_minus", std::string(c.price)}, {"is_rewarded", c.rewarded}}))
        << c.price;
    EXPECT_EQ(boosted, 1);
    EXPECT_EQ(game.level->RequiredIdleProfit(), 20);
    EXPECT_FALSE(game.boost->IsFirstMinerBoost());
  }
}

// The tutorial shows the upgrade with a free offer, whatever the income.
TEST(MinerBoostModel, TheTutorialSetsUpAFreeOffer) {
  EconomyEnv env;
  EconomyLaunch game(env);
  // With the first upgrade marked as used, the free offer can only come from SetupFreeBoost.
  game.Economy().isFirstMinerBoost = false;
  game.Start();
  int changes = 0;
  game.boost->TapBoostChange.Add([&] { ++changes; });
  bool hinted = false;
  game.boost->IsTutorialActive.OnValueChanged.Add([&](bool active) { hinted = active; });
  game.boost->SetupFreeBoost();
  game.boost->IsTutorialActive.SetValue(true);
  EXPECT_TRUE(game.boost->HasFreeBoost());
  // Still one after IsTutorialActive was set, so that switch does not raise TapBoostChange.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(hinted);
  game.economy->BoostTapIncome();
  // The new level taps for half the threshold just passed, 0.5 x 10 = 5, not half of the next one,
  // 20.
  EXPECT_EQ(game.level->CurrentLevelData().TapIncome(), 0.5 * 10);
}

}  // namespace
