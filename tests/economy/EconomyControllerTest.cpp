#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyController.h"
#include "economy/EconomyWorld.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/Log.h"

namespace {

using economytest::EconomyEnv;
using economytest::EconomyLaunch;
using game::economy::EconomyController;
using game::economy::MinerBoostState;
using game::gameplay::IncomeBonusData;
using platform::core::DateTime;
using platform::core::DateTimeKind;
using platform::log::Level;
using platform::log::LogCapture;

// A bonus queue as {multiplier, seconds left} pairs, front first.
using Queue = std::vector<std::pair<double, double>>;

void SetQueue(EconomyLaunch& game, const Queue& bonuses) {
  auto& list = game.Economy().allIncomeBonusData.IncomeBonusDataList;
  list.clear();
  for (const auto& [multiplier, seconds] : bonuses) list.push_back(IncomeBonusData{multiplier, seconds});
}

Queue GetQueue(EconomyLaunch& game) {
  Queue queue;
  for (const auto& b : game.Economy().allIncomeBonusData.IncomeBonusDataList)
    queue.emplace_back(b.multiplier, b.expireTime);
  return queue;
}

std::string Text(const economytest::TrackedEvent& event, std::string_view key) {
  const auto* value = event.params.Find(key);
  return value ? platform::core::ParamMap::TextOf(*value) : "<none>";
}

// A stand-in for the play screen's offline trigger: every TryActivateOfflinePopup pays at once.
struct OfflineProbe {
  explicit OfflineProbe(EconomyController& economy) : economy_(economy) {
    economy.TryActivateOfflinePopup.Add([this] { Trigger(); });
  }
  void Trigger() {
    const double before = economy_.CurrentMoneyCount();
    economy_.AddOfflineMoney();
    paid.push_back(economy_.CurrentMoneyCount() - before);
  }
  EconomyController& economy_;
  std::vector<double> paid;
};

// ---- money rules -----------------------------------------------------------------------------------

// Coins must exceed a block's cost (10 here); rubies need only cover a price. A refused payment
// changes nothing and runs the fail action, after NotEnoughCrystals for rubies.
TEST(EconomyController, PaysBlocksWithMoreCoinsThanTheCostAndPricesWithEnoughRubies) {
  struct Case {
    const char* name;
    bool rubies;  // a ruby price of 10, else the next block of "A" (cost 10)
    double funds;
    double left;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"coins equal to the cost", false, 10, 10, {"fail"}},
      {"one coin more", false, 11, 1, {"success"}},
      {"no coins", false, 0, 0, {"fail"}},
      {"rubies equal to the price", true, 10, 0, {"success"}},
      {"rubies short by one", true, 9, 9, {"NotEnoughCrystals", "fail"}},
      {"rubies to spare", true, 25, 15, {"success"}},
  };
  for (const Case& c : cases) {
    EconomyEnv env;
    EconomyLaunch game(env);
    game.ShowModel(3);
    game.Start();
    ASSERT_EQ(game.economy->GetCost("A"), 10.0) << "the rig's price of the fourth detail";
    std::vector<std::string> calls;
    game.economy->NotEnoughCrystals.Add([&] { calls.push_back("NotEnoughCrystals"); });
    const auto success = [&] { calls.push_back("success"); };
    const auto fail = [&] { calls.push_back("fail"); };
    if (c.rubies) {
      game.economy->UpdateRubyCount(c.funds);
      game.economy->TryBuyForRuby(10, success, fail);
      EXPECT_EQ(game.Rubies(), c.left) << c.name;
    } else {
      game.SetCoins(c.funds);
      game.economy->TryPurchaseBlock("A", success, fail);
      EXPECT_EQ(game.Coins(), c.left) << c.name;
    }
    EXPECT_EQ(calls, c.calls) << c.name;
  }
}

TEST(EconomyController, PricesFollowTheBalanceOfTheCurrentModel) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.ShowModel(3);
  game.Start();
  game.Economy().finishedIncome = 4.0;
  EXPECT_EQ(game.economy->GetCurrentIndex("A"), 3);
  EXPECT_EQ(game.economy->GetMaxIndex("A"), 10);
  EXPECT_EQ(game.economy->GetCost("A"), 40.0) << "x the finished-models base";
  // Indexes 0..3 cost 10 each, 4 and 5 cost 20 (the second quarter starts from the first's last price).
  auto& view = platform::engine::GameObject::Create("A").AddComponent<game::gameplay::OneTypeBlockView>();
  view.id = "A";
  EXPECT_EQ(game.economy->GetCostForMany(view, {3, 4, 5}), (10 + 20 + 20) * 4.0);
  EXPECT_EQ(game.economy->GetCurrentIndex("Z"), 0) << "a block type the model lacks";
}

// ---- offline income --------------------------------------------------------------------------------

// The absence's seconds, capped, paid at the saved idle income (2 here) with the queued bonuses
// applied to as much of it as they have left.
TEST(EconomyController, OfflineIncomeCapsTheAbsenceAndUsesUpQueuedBonuses) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    double away;  // seconds since lastOnlineTime (negative: in the future)
    double cap;
    Queue before;
    double paid;
    Queue after;
  };
  const Case cases[] = {
      {"two hours with a cap of one", 7200, 3600, {}, 3600 * 2.0, {}},
      {"x5 with 30 s left, then plain", 100, 7200, {{5, 30}}, (30 * 5 + 70) * 2.0, {}},
      {"x5 then x2", 100, 7200, {{5, 30}, {2, 300}}, (30 * 5 + 70 * 2) * 2.0, {{2, 230}}},
      {"inside the x5", 10, 7200, {{5, 30}}, 10 * 5 * 2.0, {{5, 20}}},
      {"a clock set back", -500, 7200, {{5, 30}}, 0, {{5, 30}}},
      {"a cap below zero (asset)", 100, -1, {{5, 30}}, 0, {{5, 30}}},
      {"a cap that is not a number", 100, nan, {}, 0, {}},
  };
  for (const Case& c : cases) {
    EconomyEnv env;
    EconomyLaunch game(env);
    game.Start();
    game.remote.maxOfflineSecCount = c.cap;
    game.Economy().totalIdleIncome = 2.0;
    SetQueue(game, c.before);
    const DateTime now = env.Clock().UtcNow();
    game.Economy().lastOnlineTime = now.AddSeconds(-c.away);
    EXPECT_DOUBLE_EQ(game.economy->OfflineIncome(), c.paid) << c.name;
    EXPECT_EQ(GetQueue(game), c.after) << c.name;
    EXPECT_TRUE(game.Economy().lastOnlineTime.Identical(now)) << c.name << ": renewed";
    EXPECT_EQ(game.economy->OfflineIncome(), 0.0) << c.name << ": the absence is paid once";
  }
}

TEST(EconomyController, ALastOnlineTimeWithoutAZonePaysNothingAndIsRenewed) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Start();
  const DateTime now = env.Clock().UtcNow();
  game.Economy().lastOnlineTime = now.AddSeconds(-600).WithKind(DateTimeKind::Unspecified);
  LogCapture log;
  EXPECT_EQ(game.economy->OfflineIncome(), 0.0);
  EXPECT_TRUE(log.Contains("no time zone", Level::Warning));
  EXPECT_TRUE(game.Economy().lastOnlineTime.Identical(now));

  // A local time is a moment too: measured in UTC.
  game.Minimise();
  game.Economy().lastOnlineTime = env.Clock().UtcNow().AddSeconds(-60).ToLocalTime();
  EXPECT_DOUBLE_EQ(game.economy->OfflineIncome(), 60.0);
}

// The play screen asks at every ShowWindow and every regain of focus; each absence pays once, and
// a minimise pays the time away, not the play time before it.
TEST(EconomyController, EachAbsencePaysOnceWhateverTheTriggers) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Economy().lastOnlineTime = env.Clock().UtcNow().AddSeconds(-300);  // the last run ended 5 min ago
  OfflineProbe probe(*game.economy);
  game.Start();     // raises the trigger once
  probe.Trigger();  // the play screen's first ShowWindow
  EXPECT_EQ(probe.paid, (std::vector<double>{300, 0}));

  game.Run(120);  // autosaves renew the last-online time meanwhile
  const double beforeAway = game.Coins();
  game.Minimise();
  env.Clock().JumpWall(600);
  game.Restore();
  probe.Trigger();
  EXPECT_EQ(probe.paid, (std::vector<double>{300, 0, 600, 0}));
  EXPECT_DOUBLE_EQ(game.Coins(), beforeAway + 600);
}

// A process killed without losing focus owes at most the time since its last autosave; an autosave
// while an absence is still unpaid does not shorten it.
TEST(EconomyController, ARestartPaysOnlyTheTimeSinceTheLastAutosave) {
  EconomyEnv env;
  {
    auto first = std::make_unique<EconomyLaunch>(env);
    OfflineProbe probe(*first->economy);
    first->Start();
    first->Run(3615, 0.5f);  // autosaves every 30 s; the last one 15 s before the end
    EXPECT_EQ(probe.paid, std::vector<double>{0.0});
  }  // killed: nothing saved on the way out
  env.Clock().JumpWall(100);

  EconomyLaunch second(env);
  second.Start();
  second.Run(31, 0.5f);  // an autosave while the absence is unpaid
  EXPECT_DOUBLE_EQ(second.economy->OfflineIncome(), 15 + 100 + 31);
}

// ---- the tick --------------------------------------------------------------------------------------

TEST(EconomyController, IdleIncomeIsCreditedOnceForEachSecondOfFrameTime) {
  struct Case {
    const char* name;
    std::vector<float> frames;
    std::vector<double> coinsAfterEach;
  };
  const Case cases[] = {
      {"a 2.5 s frame credits once and restarts the count", {2.5f, 0.9f, 0.1f}, {2, 2, 4}},
      {"ten 0.1 s frames reach a second", std::vector<float>(10, 0.1f), {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
      {"uneven frames", {0.7f, 0.7f, 0.7f}, {0, 2, 2}},
  };
  for (const Case& c : cases) {
    EconomyEnv env;
    EconomyLaunch game(env);
    game.Start();
    game.Economy().totalIdleIncome = 2.0;
    int ticks = 0;
    game.economy->EconomyTick.Add([&] { ++ticks; });
    std::vector<double> coins;
    for (const float dt : c.frames) {
      game.Frame(dt);
      coins.push_back(game.Coins());
    }
    EXPECT_EQ(coins, c.coinsAfterEach) << c.name;
    EXPECT_EQ(ticks, static_cast<int>(c.coinsAfterEach.back() / 2)) << c.name;
  }
}

TEST(EconomyController, TheFrontBonusRunsOutInFrameTimeAndTheNextStartsAFrameLater) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Start();
  SetQueue(game, {{5, 0.25}, {2, 10}});
  std::vector<double> multipliers;
  for (int i = 0; i < 4; ++i) {
    game.Frame(0.125f);
    multipliers.push_back(game.economy->CurrentIdleMultiplier());
  }
  EXPECT_EQ(multipliers, (std::vector<double>{5, 1, 2, 2}));
  EXPECT_EQ(GetQueue(game), (Queue{{2, 9.75}}));
  EXPECT_EQ(game.economy->CurrentIdleMultiplierTimer().TotalSeconds(), 9.75);
}

// A bonus ends once the single-precision 0.01 s or less is left of it.
TEST(EconomyController, ABonusEndsAtTheSinglePrecisionHundredth) {
  struct Case {
    double leftAfterFrame;
    bool ends;
  };
  const Case cases[] = {{static_cast<double>(0.01f), true},
                        {0.005, true},
                        {0.0, true},
                        {0.0099999999, false},  // above the single-precision 0.01, below the double one
                        {0.02, false}};
  for (const Case& c : cases) {
    EconomyEnv env;
    EconomyLaunch game(env);
    game.Start();
    SetQueue(game, {{3, 0.5 + c.leftAfterFrame}});
    game.Frame(0.5f);
    EXPECT_EQ(GetQueue(game).empty(), c.ends) << c.leftAfterFrame;
    EXPECT_EQ(game.economy->CurrentIdleMultiplier(), c.ends ? 1.0 : 3.0) << c.leftAfterFrame;
  }
}

TEST(EconomyController, ACreditUsesTheMultiplierOfThePreviousFrame) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Start();
  SetQueue(game, {{5, 10}});
  game.Frame(1.0f);
  EXPECT_EQ(game.Coins(), 1.0) << "the first frame has not seen the bonus yet";
  EXPECT_EQ(game.economy->IdleIncome(), 5.0);
  game.Frame(1.0f);
  EXPECT_EQ(game.Coins(), 1.0 + 5.0);
}

TEST(EconomyController, ReportsTheCreditedIdleIncomeEveryFifteenSeconds) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Start();
  game.Economy().totalIdleIncome = 2.0;
  game.Run(29.5, 0.5f);
  game.Economy().totalIdleIncome = 1000.0;
  game.Run(0.5, 0.5f);
  const auto reports = game.analyticsService.Named("game_increase_currency");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(Text(reports[0], "item_name"), "model_income");
  EXPECT_EQ(Text(reports[0], "coins_plus"), "30");
  EXPECT_EQ(Text(reports[1], "coins_plus"), "1.03K") << "14 s at 2, then 1000: a money text";
}

// ---- bad saved data --------------------------------------------------------------------------------

TEST(EconomyController, SavedBonusesThatCannotRunAreDropped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EconomyEnv env;
  EconomyLaunch game(env);
  SetQueue(game, {{nan, 10}, {5, -1}, {-2, 10}, {inf, 5}, {3, inf}, {2, 10}});
  LogCapture log;
  game.Start();
  EXPECT_EQ(GetQueue(game), (Queue{{2, 10}}));
  EXPECT_EQ(log.Count(Level::Error), 5);
  game.Frame(1.0f);
  game.Frame(1.0f);
  EXPECT_EQ(game.Coins(), 1.0 + 2.0);
}

TEST(EconomyController, NoIncomeThatIsNotAFiniteNumberReachesTheWallet) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Start();
  const double max = std::numeric_limits<double>::max();
  game.Economy().totalIdleIncome = max;
  SetQueue(game, {{5, 100}});
  game.Frame(1.0f);
  EXPECT_EQ(game.Coins(), max);
  game.SetCoins(0);
  game.Frame(1.0f);  // max x 5 overflows
  EXPECT_EQ(game.Coins(), 0.0);
  game.Minimise();
  env.Clock().JumpWall(10);
  LogCapture log;
  EXPECT_EQ(game.economy->OfflineIncome(), 0.0);
  EXPECT_TRUE(log.Contains("not a finite number", Level::Error));
}

// ---- taps and the miner's upgrade ------------------------------------------------------------------

// A tap credits exactly what TapIncome shows: five-fold while the front bonus is within 0.1 of x5.
TEST(EconomyController, ATapCreditsWhatTapIncomeShows) {
  struct Case {
    Queue bonuses;
    double factor;
  };
  const Case cases[] = {
      {{}, 1}, {{{5, 60}}, 5}, {{{4.95, 60}}, 5}, {{{5.05, 60}}, 5}, {{{4.8, 60}}, 1}, {{{2, 60}, {5, 60}}, 1},
  };
  for (const Case& c : cases) {
    EconomyEnv env;
    EconomyLaunch game(env);
    game.Start();
    SetQueue(game, c.bonuses);
    std::vector<double> shown;
    game.economy->Tap().Add([&](glm::vec2) { shown.push_back(game.economy->TapIncome()); });
    game.input.Tap();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(game.Coins(), shown[0]);
    EXPECT_EQ(shown[0], game.miner->TapIncome() * c.factor);
    game.economy->MineGold({1, 2});  // the mine button: the same tap
    EXPECT_EQ(game.Coins(), shown[0] + shown[1]);
  }
}

TEST(EconomyController, AnUpgradeIsPaidFromTheCoinsBeforeTheMinerLevelsUp) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Economy().isFirstMinerBoost = false;
  game.Economy().totalIdleIncome = 10.0;
  game.SetCoins(300);
  game.Start();
  ASSERT_EQ(game.economy->TapIncomeBoostData(), game::economy::TapIncomeBoostData::ForGold(300));

  game.SetCoins(299);  // a coin offer stays when the coins fall below its price...
  game.economy->BoostTapIncome();
  EXPECT_EQ(game.Coins(), 299) << "...and the wallet refuses the payment";
  EXPECT_EQ(game.level->RequiredIdleProfit(), 10.0) << "no upgrade";

  game.SetCoins(450);
  game.economy->BoostTapIncome();
  EXPECT_EQ(game.Coins(), 150);
  EXPECT_EQ(game.level->RequiredIdleProfit(), 20.0);
  EXPECT_FALSE(game.economy->TapIncomeBoostData()) << "the next threshold is not reached";
  const auto upgrades = game.analyticsService.Named("game_upgrade_miner");
  ASSERT_EQ(upgrades.size(), 1u);
  EXPECT_EQ(Text(upgrades[0], "coins_minus"), "300");
}

// ---- lifecycle -------------------------------------------------------------------------------------

TEST(EconomyController, FocusAndTheEndOfTheSceneKeepTheLastOnlineTime) {
  EconomyEnv env;
  EconomyLaunch game(env);
  int triggers = 0;
  game.economy->TryActivateOfflinePopup.Add([&] { ++triggers; });
  std::vector<double> money;
  game.economy->MoneyUpdated.Add([&](double coins) { money.push_back(coins); });
  game.Start();
  EXPECT_EQ(triggers, 1);

  game.Run(5);
  EXPECT_EQ(money, (std::vector<double>{1, 2, 3, 4, 5}));
  game.Minimise();
  EXPECT_TRUE(game.Economy().lastOnlineTime.Identical(env.Clock().UtcNow()));
  EXPECT_EQ(triggers, 1) << "a focus loss asks for nothing";
  game.Restore();
  EXPECT_EQ(triggers, 2);

  game.ShowModel(4);
  game.data->FindModelProgress("M")->state = game::gameplay::ModelState::InProgress;
  env.Clock().JumpWall(30);
  game.Stop();
  EXPECT_TRUE(game.Economy().lastOnlineTime.Identical(env.Clock().UtcNow()));
  EXPECT_EQ(game.Economy().totalIdleIncome, 1.0 + 4 * 1.0) << "the income of the placed details";
  game.Minimise();
  game.Restore();
  EXPECT_EQ(triggers, 2) << "no longer listening";
}

}  // namespace
