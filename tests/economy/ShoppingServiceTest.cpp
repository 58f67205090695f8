#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "economy/BaseProduct.h"
#include "economy/ShopWorld.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace {

using economytest::EconomyEnv;
using game::economy::PurchaseResult;
using shoptest::Assets;
using shoptest::Documents;
using shoptest::ShopLaunch;

// A bonus queue as {multiplier, seconds left} pairs, front first.
using Queue = std::vector<std::pair<double, double>>;

Queue GetQueue(ShopLaunch& shop) {
  Queue queue;
  for (const auto& b : shop.game.Economy().allIncomeBonusData.IncomeBonusDataList)
    queue.emplace_back(b.multiplier, b.expireTime);
  return queue;
}

nlohmann::json ReadSave(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// A coin pack of 1 hour for 10 rubies and two multipliers (x2 for 20 rubies, x3 for 35), 30 minutes.
Documents SmallShop() {
  Documents docs;
  docs.Coins("pack", 10, 1)
      .Multiplier("x2", 20, 2, false)
      .Multiplier("x3", 35, 3, false)
      .Duration("x2", 1800)
      .Duration("x3", 1800);
  return docs;
}

// A product whose grant throws.
class ThrowingProduct : public game::economy::LocalForGemsProduct {
 public:
  ThrowingProduct(game::economy::PurchaseController& purchases, bool& called, bool rewarded = false)
      : LocalForGemsProduct({"Broken", "broken"}, purchases, Remote()), called_(called), rewarded_(rewarded) {}
  bool IsRewarded() const override { return rewarded_; }
  void ProcessPurchase() const override {
    called_ = true;
    throw std::runtime_error("the grant broke");
  }

 private:
  static game::config::LocalForGemsProductRD Remote() {
    game::config::LocalForGemsProductRD rd;
    rd.Id = "broken";
    rd.CrystalPrice = 7;
    return rd;
  }
  bool& called_;
  bool rewarded_;
};

// The ruby price is paid when the rubies cover it (equal is enough); the product then grants itself
// and the payment is reported. Short, nothing changes, the economy raises NotEnoughCrystals and the
// result says "Not enough gems!" (not for the player's eyes).
TEST(ShoppingService, PaysWithRubiesWhenTheyCoverThePrice) {
  struct Case {
    const char* name;
    const char* product;
    double rubies;
    bool success;
    const char* error;
    double rubiesAfter;
    double coinsGained;  // idle income 2 coins/s
    Queue queue;
    bool notEnough;
    const char* reported;  // the gems_minus of "game_decrease_currency", "" for none
  };
  const Case cases[] = {
      {"rubies equal to the price", "pack", 10, true, "", 0, 7200, {}, false, "10"},
      {"one ruby short", "pack", 9, false, "Not enough gems!", 9, 0, {}, true, ""},
      {"no rubies", "x2", 0, false, "Not enough gems!", 0, 0, {}, true, ""},
      {"a multiplier with rubies to spare", "x2", 25, true, "", 5, 0, {{2, 1800}}, false, "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EconomyEnv env;
    const Documents docs = SmallShop();
    ShopLaunch shop(env, Assets({"pack", "x2", "x3"}), &docs);
    shop.game.Economy().totalIdleIncome = 2.0;
    shop.game.economy->UpdateRubyCount(c.rubies);
    int notEnough = 0;
    shop.game.economy->NotEnoughCrystals.Add([&] { ++notEnough; });
    const double coins = shop.game.Coins();

    const PurchaseResult result = shop.Buy(shop.Product(c.product));
    EXPECT_EQ(result.IsSuccess(), c.success);
    EXPECT_EQ(result.Error(), c.error);
    EXPECT_FALSE(result.ShowErrorToUser());
    EXPECT_EQ(shop.game.Rubies(), c.rubiesAfter);
    EXPECT_DOUBLE_EQ(shop.game.Coins() - coins, c.coinsGained);
    EXPECT_EQ(GetQueue(shop), c.queue);
    EXPECT_EQ(notEnough, c.notEnough ? 1 : 0);
    const auto reports = shop.game.analyticsService.Named("game_decrease_currency");
    ASSERT_EQ(reports.size(), std::string(c.reported).empty() ? 0u : 1u);
    for (const auto& report : reports) {
      EXPECT_EQ(platform::core::ParamMap::TextOf(*report.params.Find("item_name")), "coins");
      EXPECT_EQ(platform::core::ParamMap::TextOf(*report.params.Find("gems_minus")), c.reported);
    }
  }
}

// A coin pack pays its hours of the idle income as it is at the purchase, bonus included: 2 hours at
// 10 coins a second is 72000, and five times that while a x5 bonus runs.
TEST(ShoppingService, ACoinPackPaysItsHoursOfTheCurrentIdleIncome) {
  struct Case {
    const char* name;
    Queue bonuses;
    double paid;
  };
  const Case cases[] = {{"no bonus", {}, 72000}, {"a running x5", {{5, 300}}, 360000}};
  for (const Case& c : cases) {
    EconomyEnv env;
    Documents docs;
    docs.Coins("two_hours", 50, 2);
    ShopLaunch shop(env, Assets({"two_hours"}), &docs);
    shop.game.Economy().totalIdleIncome = 10.0;
    for (const auto& [multiplier, seconds] : c.bonuses) shop.game.Economy().AddNewBonusDataInOrder(multiplier, seconds);
    shop.game.Frame(0.1f);  // the economy picks up the front bonus
    shop.game.economy->UpdateRubyCount(50);
    const double coins = shop.game.Coins();
    ASSERT_TRUE(shop.Buy(shop.Product("two_hours")).IsSuccess()) << c.name;
    EXPECT_DOUBLE_EQ(shop.game.Coins() - coins, c.paid) << c.name;
  }
}

// Two multipliers bought in a row wait in the queue and run one after the other.
TEST(ShoppingService, MultipliersBoughtInARowRunOneAfterTheOther) {
  EconomyEnv env;
  Documents docs;
  docs.Multiplier("x2", 1, 2, false).Multiplier("x3", 1, 3, false).Duration("x2", 60).Duration("x3", 120);
  ShopLaunch shop(env, Assets({"x2", "x3"}), &docs);
  shop.game.economy->UpdateRubyCount(2);
  ASSERT_TRUE(shop.Buy(shop.Product("x2")).IsSuccess());
  ASSERT_TRUE(shop.Buy(shop.Product("x3")).IsSuccess());
  EXPECT_EQ(GetQueue(shop), (Queue{{2, 60}, {3, 120}}));

  // The multiplier over time (the economy's frames of 0.1 s): x2 for its minute, then x3 for two.
  const std::vector<std::pair<double, double>> expected = {{30, 2}, {59, 2}, {61, 3}, {179, 3}, {181, 1}};
  const double start = platform::core::GetClock().TimeSinceStart();
  for (const auto& [at, multiplier] : expected) {
    shop.game.Run(start + at - platform::core::GetClock().TimeSinceStart());
    EXPECT_EQ(shop.game.economy->CurrentIdleMultiplier(), multiplier) << "at " << at << " s";
  }
}

// Every grant reaches the save files at once: the coins of a pack, the bonus of a multiplier.
TEST(ShoppingService, EveryGrantIsSavedAtOnce) {
  EconomyEnv env;
  const Documents docs = SmallShop();
  ShopLaunch shop(env, Assets({"pack", "x2", "x3"}), &docs);
  shop.game.economy->UpdateRubyCount(100);
  const auto saves = env.dir.Path() / "Saves";

  ASSERT_TRUE(shop.Buy(shop.Product("pack")).IsSuccess());
  shop.game.container.WaitForWrites();  // the files as the save left them
  const nlohmann::json wallet = ReadSave(saves / "UserInventory.sav");
  ASSERT_TRUE(wallet.is_object());
  EXPECT_NE(wallet.dump().find("\"coins\""), std::string::npos) << wallet.dump();
  EXPECT_NE(wallet.dump().find("3600"), std::string::npos) << "an hour at the new player's 1 coin/s";

  ASSERT_TRUE(shop.Buy(shop.Product("x3")).IsSuccess());
  shop.game.container.WaitForWrites();  // the files as the save left them
  const nlohmann::json player = ReadSave(saves / "PlayerData.sav");
  ASSERT_TRUE(player.is_object());
  const auto& queue = player["economyData"]["allIncomeBonusData"]["IncomeBonusDataList"];
  ASSERT_FALSE(queue.empty()) << player["economyData"].dump();
  EXPECT_NE(queue.dump().find("1800"), std::string::npos) << queue.dump();
}

// A grant that throws after the rubies were taken: they come back, the error is logged and the result
// is the unknown-error failure, never a thrown error.
TEST(ShoppingService, AGrantThatThrowsGivesTheRubiesBack) {
  EconomyEnv env;
  ShopLaunch shop(env);
  platform::log::LogCapture log;
  bool called = false;
  const ThrowingProduct product(shop.purchases, called);
  shop.game.economy->UpdateRubyCount(10);

  const PurchaseResult result = shop.Buy(product);
  EXPECT_TRUE(called);
  EXPECT_FALSE(result.IsSuccess());
  EXPECT_EQ(result.Error(), "Unknown error with purchase. Please try again later");
  EXPECT_FALSE(result.ShowErrorToUser());
  EXPECT_EQ(shop.game.Rubies(), 10.0);
  EXPECT_TRUE(log.Contains("the grant broke", platform::log::Level::Error));
}

// A rewarded product is paid by watching an advertisement at "shop_incomex5" (its ruby price is not
// charged): granted only when the reward was earned; nothing is granted while the advertisement runs.
TEST(ShoppingService, ARewardedProductIsPaidByAWatchedAdvertisement) {
  using Outcome = shoptest::FakeAdsAdapter::Outcome;
  struct Case {
    const char* name;
    bool available;
    bool sdkThrows;
    Outcome outcome;
    bool grantThrows;
    bool success;
    const char* error;
    bool shown;
    Queue queue;
  };
  const Case cases[] = {
      {"watched to the end", true, false, Outcome::RewardThenClose, false, true, "", false, {{5, 300}}},
      {"closed early",
       true,
       false,
       Outcome::CloseOnly,
       false,
       false,
       "Reward cancelled by user, or unknown error.",
       false,
       {}},
      {"the SDK fails",
       true,
       false,
       Outcome::Fail,
       false,
       false,
       "Reward cancelled by user, or unknown error.",
       false,
       {}},
      {"none available",
       false,
       false,
       Outcome::RewardThenClose,
       false,
       false,
       "No reward available! Please try later.",
       true,
       {}},
      {"the advertisement service throws",
       true,
       true,
       Outcome::RewardThenClose,
       false,
       false,
       "Unknown error with purchase. Please try again later",
       false,
       {}},
      {"the grant throws",
       true,
       false,
       Outcome::RewardThenClose,
       true,
       false,
       "Unknown error with purchase. Please try again later",
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EconomyEnv env;
    Documents docs = SmallShop();
    docs.Multiplier("x5", 40, 5, true).Duration("x5", 300);
    ShopLaunch shop(env, Assets({"pack", "x2", "x3", "x5"}), &docs);
    shop.game.economy->UpdateRubyCount(3);
    int notEnough = 0;
    shop.game.economy->NotEnoughCrystals.Add([&] { ++notEnough; });
    shop.adapter.rewardedAvailable = c.available;
    shop.adapter.throwOnAvailability = c.sdkThrows;
    shop.adapter.outcome = c.outcome;
    bool grantCalled = false;
    const ThrowingProduct broken(shop.purchases, grantCalled, true);
    const game::economy::BaseProduct& product = c.grantThrows ? broken : shop.Product("x5");

    auto task = shop.shop.RequestPurchaseAsync(product);
    if (shop.adapter.shows > 0) {
      EXPECT_FALSE(task.IsCompleted()) << "the advertisement runs";
      EXPECT_TRUE(GetQueue(shop).empty());
      shop.adapter.End();
      env.runtime.RunFrame();
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const PurchaseResult& result = task.Result();
    EXPECT_EQ(result.IsSuccess(), c.success);
    EXPECT_EQ(result.Error(), c.error);
    EXPECT_EQ(result.ShowErrorToUser(), c.shown);
    EXPECT_EQ(GetQueue(shop), c.queue);
    EXPECT_EQ(shop.game.Rubies(), 3.0);
    EXPECT_EQ(notEnough, 0);
    EXPECT_EQ(grantCalled, c.grantThrows);
    const bool asked = c.available && !c.sdkThrows;
    EXPECT_EQ(shop.adapter.shows, asked ? 1 : 0);
    const auto taps = shop.game.analyticsService.Named("ad_rewarded_tap");
    ASSERT_EQ(taps.size(), asked ? 1u : 0u);
    for (const auto& tap : taps)
      EXPECT_EQ(platform::core::ParamMap::TextOf(*tap.params.Find("placement")), "shop_incomex5");
  }
}

}  // namespace
