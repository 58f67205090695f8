/*
 * Runs GameRemoteConfig with the shipped JSON asset and a fake provider, and checks which remote
 * values reach its fields and its parsed documents. Most tests call Start, which loads the asset
 * and runs the start update, and then Update, which puts values into the provider and calls
 * UpdateFields. Values stay in the provider until they are replaced or erased, so a later update
 * in the same test sees the earlier ones again. A refused number or document is expected to log
 * one error and keep the old value while the rest of the update goes through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <type_traits>
#include <variant>

#include "config/FakeRemoteConfigProvider.h"
#include "config/GameRemoteConfig.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Readers.h"
#include "platform/tasks/Scheduler.h"
#include "support/TestEnvironment.h"

using game::config::GameRemoteConfig;
using game::config::RemoteValue;
using platform::log::Level;
using platform::log::LogCapture;
using testsupport::FakeRemoteConfigProvider;

namespace {

// The shipped asset, read as the resource loader reads it.
std::unique_ptr<GameRemoteConfig> ReadAsset() {
  auto record = std::make_unique<GameRemoteConfig>();
  const auto text = platform::core::ReadTextFile(testsupport::ContentDir() / "Common/GameRemoteSO.json");
  // EXPECT is used because the ASSERT macros work only in functions that return void. If the file
  // can't be read, the test is marked as failed and the caller still gets a record, holding the
  // defaults of the class.
  EXPECT_TRUE(text);
  if (text) {
    EXPECT_TRUE(platform::json::ReadExact(*text, *record));
  }
  return record;
}

// The shipped asset without fetch attempts.
std::unique_ptr<GameRemoteConfig> LoadDefaults() {
  auto record = ReadAsset();
  // With zero attempts Construct starts no fetch, so after the start update a test sees just the
  // updates it runs itself.
  record->requeryAttemptsCount = 0;
  return record;
}

class GameRemoteConfigTest : public ::testing::Test {
 protected:
  // The shipped record bound to the fake provider (the start update has run).
  GameRemoteConfig& Start() {
    // Start can run many times in one test, as the case loops do. The assignment drops the
    // previous record, but provider.values and updates carry over, so a loop that compares the
    // whole of updates has to clear it first.
    record = LoadDefaults();
    record->OnUpdated.Add([this](bool fromServer) { updates.push_back(fromServer); });
    record->Construct(provider);
    return *record;
  }
  // Gives the provider these texts and runs an update.
  void Update(std::initializer_list<std::pair<const char*, RemoteValue>> values, bool fromServer = true) {
    // Replaces the value of a key that is already there, and leaves the other keys as earlier
    // calls set them.
    for (const auto& [key, value] : values) provider.values.insert_or_assign(key, value);
    record->UpdateFields(fromServer);
  }

  // Members are destroyed in reverse order, so the record goes before the provider it was
  // constructed with, and both go before the scheduler.
  platform::tasks::ScopedScheduler scheduler;
  FakeRemoteConfigProvider provider;
  std::unique_ptr<GameRemoteConfig> record;
  std::vector<bool> updates;
};

TEST_F(GameRemoteConfigTest, EveryRemoteKeyIsBoundInOrder) {
  const std::vector<std::string> keys = {"minimal_app_version",
                                         "ab_segment_name",
                                         "inter_intervaldelay",
                                         "inter_afterrewarddelay",
                                         "inter_startdelay",
                                         "ad_inter_activationTime",
                                         "ad_interstitial_placements",
                                         "ad_inter_enabled",
                                         "ad_rewarded_placements",
                                         "ad_rewarded_enabled",
                                         "offline_max_seconds",
                                         "offline_min_seconds",
                                         "offline_reward_multiplier",
                                         "gift_interval",
                                         "time_travel_reset_time",
                                         "reward_inseconds",
                                         "x5income_frequency",
                                         "x5income_firstsession",
                                         "x5income_startsession",
                                         "floors_unlock_cost",
                                         "fortune_reward",
                                         "fortune_dropchance",
                                         "fortune_timerfree",
                                         "fortune_timerreward",
                                         "rateus_firstshow",
                                         "rateus_frequency",
                                         "tap_parameters",
                                         "levelup_firstupgrade",
                                         "levelup_otherupgrade",
                                         "levelup_reward_multiplier",
                                         "new_levelup_reward_multiplier",
                                         "balance_id",
                                         "income_coeff",
                                         "income_coeff_new",
                                         "balance_new_parameters",
                                         "popup_crystalsprice",
                                         "quests_reward",
                                         "quests_reward_initial",
                                         "ads_quests_weights",
                                         "products_remote_data",
                                         "multipliers_duration",
                                         "shop_rewarded_income_reset_time",
                                         "model_percent_for_miner_tutorial",
                                         "time_travel_tutorial_delay",
                                         "max_block_placing_frequency",
                                         "block_placing_change_speed",
                                         "close_activation_time"};
  Start();
  std::vector<std::string> bound;
  for (const auto& meta : *record->PropertyMetas()) bound.push_back(meta.name);
  // Comparing the whole vectors checks count, spelling and order at once: a key that is added,
  // dropped, renamed or moved in the record fails here until the list above follows.
  EXPECT_EQ(bound, keys);
}

TEST_F(GameRemoteConfigTest, ShippedDefaultsServeEveryConsumer) {
  // Created before Start, so that errors logged while the asset is read and its documents are
  // first parsed are counted too.
  LogCapture log;
  const GameRemoteConfig& c = Start();
  EXPECT_EQ(log.Count(Level::Error), 0);
  EXPECT_EQ(updates, std::vector<bool>{false});

  EXPECT_TRUE(c.InterPlacements()->HasPlacement("")) << "the game's interstitials use the empty placement";
  for (const char* placement :
       {"time_travel_1", "time_travel_2", "time_travel_3", "profit_boost_x5", "offline_income", "parachute_gift",
        "upgrade_miner", "spin", "mine_x2", "starter_money", "level_up", "shop_incomex5"}) {
    EXPECT_TRUE(c.RewardedPlacements()->HasPlacement(placement)) << placement;
  }
  EXPECT_EQ(c.MonetizationRewardsRemoteData()->TimeTravelSeconds.size(), 3u) << "three time-travel stages";
  EXPECT_FALSE(c.FloorsUnlockCost()->value.empty());

  // Every wheel sector id has a chance and a value; multiplier rewards have a duration.
  std::set<std::string> rewardIds;
  for (const auto& r : c.WheelRewardList()->value) rewardIds.insert(r.Id);
  // An empty list has to stop the test here, since the loop after it would pass without checking
  // anything.
  ASSERT_FALSE(c.WheelChanceData()->value.empty());
  for (const auto& chance : c.WheelChanceData()->value) EXPECT_TRUE(rewardIds.contains(chance.Id)) << chance.Id;
  for (const char* multiplier : {"x2", "x3", "x5"})
    EXPECT_TRUE(c.MultipliersDuration()->Find(multiplier)) << multiplier;

  // Every income-multiplier product has its duration; the shop sells at most 11 products.
  const auto& products = *c.ProductsRemoteData();
  for (const auto& p : products.IncomeMultipliers) EXPECT_TRUE(c.MultipliersDuration()->Find(p.Id)) << p.Id;
  EXPECT_LE(products.Coins.size() + products.IncomeMultipliers.size(), 11u);

  // Remote texts are held to the same minimum lengths: the unusable documents further down include
  // a quests_reward with three entries and a quests_reward_initial with five.
  EXPECT_GE(c.QuestsReward()->value.size(), 4u);
  EXPECT_GE(c.QuestsRewardInitial()->value.size(), 6u);
  std::set<std::string> sources;
  for (const auto& [source, weight] : *c.AdsQuestsWeightsDictionary()) sources.insert(source);
  // Compared as a set, so the order of the sources and their weights don't matter, but a missing
  // or an extra source fails.
  EXPECT_EQ(sources, (std::set<std::string>{"TimeTravel", "FortuneWheel", "ParachuteGift", "X5"}));

  EXPECT_TRUE(c.currentBalanceId == "balance_new" || c.currentBalanceId == "balance_old");
  EXPECT_GT(c.TapData().startRequiredIdleProfit, 0.0f) << "a zero threshold would offer a free upgrade at once";
  EXPECT_GT(c.rateUsFrequency, 0);
  EXPECT_GT(c.blockPlacingMaxHoldCount, 0);
  // Read afresh because the record from Start has had its attempts set to 0 by LoadDefaults, which
  // would hide what the asset asks for.
  const auto asset = ReadAsset();
  EXPECT_GT(asset->requeryAttemptsCount, 0) << "the asset asks for fetch attempts";
  EXPECT_GT(asset->exponentialBackoffCoefficient, 0);
}

TEST_F(GameRemoteConfigTest, RemoteScalarsReplaceDefaultsOnlyWhereGiven) {
  // A second, untouched copy supplies the expected values of the keys that are not sent, so the
  // test repeats no numbers from the asset and keeps working when they are tuned.
  const auto defaults = LoadDefaults();
  Start();
  Update({{"gift_interval", 30.0f}, {"ad_inter_enabled", false}, {"minimal_app_version", std::string("2.0")}});
  EXPECT_EQ(record->giftInterval, 30.0f);
  EXPECT_FALSE(record->interEnabled);
  EXPECT_EQ(record->minimalAppVersion, "2.0");
  EXPECT_EQ(record->maxOfflineSecCount, defaults->maxOfflineSecCount);
  EXPECT_EQ(record->currentBalanceId, defaults->currentBalanceId);
  EXPECT_EQ(updates, (std::vector<bool>{false, true}));
}

// The value a keyed field holds now.
RemoteValue Current(const GameRemoteConfig& record, std::string_view key) {
  for (const auto& meta : *record.PropertyMetas()) {
    // The visit accepts a pointer to whichever type the field has and wraps the value in a
    // RemoteValue of that same type, so comparing two results compares type as well as value.
    if (meta.name == key) return std::visit([](auto* field) { return RemoteValue(*field); }, meta.info.field);
  }
  // A misspelt key marks the test as failed here; the string returned after it just satisfies the
  // return type.
  ADD_FAILURE() << "no key " << key;
  return RemoteValue(std::string());
}

// Every number outside what its readers can use is refused: logged, the field keeps its value, the
// other fields of the update still change; a value inside its range is taken.
TEST_F(GameRemoteConfigTest, ScalarsOutsideTheirRangeAreRefused) {
  // NaN compares false with every number and infinity lies above zero, so both would slip past a
  // plain "less than 0" check. Their cases require a range to refuse values that are not finite.
  const float nanF = std::numeric_limits<float>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* key;
    RemoteValue outside;
    RemoteValue inside;
  };
  // Each literal must have the exact type of its field: -1 for an int, -1.0 for a double, -1.0f
  // for a float. The fake provider gives nothing for another type, which is logged as an error as
  // well, so a wrong literal would look like a range refusal until its inside value also failed to
  // arrive. The lower bounds differ: levelup_firstupgrade refuses 0 and takes 1, while
  // rateus_frequency takes 0.
  const Case cases[] = {
      {"inter_intervaldelay", -1, 0},
      {"inter_afterrewarddelay", -1, 0},
      {"inter_startdelay", -1, 0},
      {"ad_inter_activationTime", -1, 0},
      {"offline_max_seconds", -10.0, 0.0},
      {"offline_max_seconds", inf, 86400.0},
      {"offline_min_seconds", -1.0, 0.0},
      {"offline_reward_multiplier", -2.0, 0.0},
      {"gift_interval", -1.0f, 0.0f},
      {"gift_interval", nanF, 30.0f},
      {"time_travel_reset_time", -1.0f, 0.0f},
      {"x5income_frequency", -1.0, 0.0},
      {"x5income_firstsession", -1.0, 0.0},
      {"x5income_startsession", -1.0, 0.0},
      {"fortune_timerfree", -1.0, 0.0},
      {"fortune_timerreward", -1.0, 0.0},
      {"rateus_firstshow", -1, 0},
      {"rateus_frequency", -1, 0},
      {"levelup_firstupgrade", 0, 1},
      {"levelup_otherupgrade", -3, 1},
      {"levelup_reward_multiplier", -1, 0},
      {"new_levelup_reward_multiplier", -1, 0},
      {"popup_crystalsprice", -5.0, 0.0},
      {"shop_rewarded_income_reset_time", -1.0, 0.0},
      {"model_percent_for_miner_tutorial", 1.5f, 1.0f},
      {"model_percent_for_miner_tutorial", -0.1f, 0.0f},
      {"time_travel_tutorial_delay", -1, 0},
      {"max_block_placing_frequency", 0, 1},
      {"block_placing_change_speed", -1.0f, 0.0f},
      {"close_activation_time", -0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    Start();
    // Taken after Start, because this need not be the asset's value: the provider still holds the
    // inside value of earlier cases. In the second offline_max_seconds case the field starts at
    // 0.0, left by the first case; infinity is refused, it stays 0.0, and then 86400.0 is taken.
    const RemoteValue before = Current(*record, c.key);
    LogCapture log;
    Update({{c.key, c.outside}, {"ab_segment_name", std::string("B")}});
    EXPECT_EQ(Current(*record, c.key), before) << c.key;
    EXPECT_EQ(log.Count(Level::Error), 1) << c.key;
    EXPECT_TRUE(log.Contains(c.key, Level::Error)) << c.key;
    EXPECT_EQ(record->abTestSegmentName, "B") << c.key << ": the other fields still update";
    // The update is still announced, as coming from the server, although one of its values was
    // refused.
    EXPECT_EQ(updates.back(), true) << c.key;
    Update({{c.key, c.inside}});
    EXPECT_EQ(Current(*record, c.key), c.inside) << c.key;
  }
}

TEST_F(GameRemoteConfigTest, ShippedDefaultsLieInTheirRanges) {
  Start();
  // The asset is held to the ranges stored in the metas, the same ones that incoming values are
  // checked against. A newly described number is therefore covered without a change to this test.
  for (const auto& meta : *record->PropertyMetas()) {
    std::visit(
        [&](auto* field) {
          using F = std::remove_pointer_t<decltype(field)>;
          // Strings must be left out at compile time, because the cast to double would not compile
          // for them. Bools would convert, but they are skipped too.
          if constexpr (!std::is_same_v<F, std::string> && !std::is_same_v<F, bool>) {
            EXPECT_TRUE(meta.info.range.Contains(static_cast<double>(*field)))
                << meta.name << " = " << *field << " is not " << meta.info.range.ToString();
          }
        },
        meta.info.field);
  }
}

// A document its consumers cannot use leaves the previous document in place, with its text; the other
// documents of the same update still change, and OnUpdated is still raised.
TEST_F(GameRemoteConfigTest, UnusableDocumentKeepsThePreviousOne) {
  struct Case {
    const char* key;
    const char* text;
  };
  // The brackets are balanced, so an unclosed array can't be the reason for the refusal. The case
  // table keeps just the pointer from c_str(), so this string has to outlive the table and stay
  // unchanged.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  // The cases cover broken syntax, wrong element types, too few entries, negative numbers and
  // numbers too large for their type: 99999999999 is above the 32-bit limit of 2147483647, 1e39 is
  // above the float maximum of about 3.4e38, and 1e400 is above the double maximum of about
  // 1.8e308. One bad entry refuses the whole document, as in the tap_parameters case whose first
  // entry is fine and whose second has -5.
  const Case cases[] = {
      {"ad_rewarded_placements", R"({"value": [1, 2]})"},
      {"ad_rewarded_placements", "{\"value\": [\"spin\""},
      {"reward_inseconds", "{broken"},
      {"reward_inseconds", R"({"timetravel": [], "levelup": 30})"},
      {"reward_inseconds", R"({"timetravel": [60, -5]})"},
      {"tap_parameters", R"({"value": []})"},
      {"tap_parameters",
       R"({"value": [{"BalanceId": "balance_new", "TapIncomeData": {"minerUpgradeFrequency": -1}}]})"},
      {"tap_parameters",
       R"({"value": [{"BalanceId": "balance_old", "TapIncomeData": {"startTapIncome": 1}},
                     {"BalanceId": "balance_new", "TapIncomeData": {"startRequiredIdleProfit": -5}}]})"},
      {"tap_parameters",
       R"({"value": [{"BalanceId": "balance_new", "TapIncomeData": {"minerBoostCostCoefficient": -30}}]})"},
      {"tap_parameters",
       R"({"value": [{"BalanceId": "balance_new", "TapIncomeData": {"tapIncomeCoefficient": 1e39}}]})"},
      {"quests_reward", R"({"value": [1, 2, 3]})"},
      {"quests_reward_initial", R"({"value": [1, 2, 3, 4, 5]})"},
      {"quests_reward", R"({"value": [1, 2, 3, 99999999999]})"},
      {"quests_reward", R"({"value": [10, 20, -30, 40]})"},
      {"quests_reward_initial", R"({"value": [1, 2, 3, 4, 5, -6]})"},
      {"income_coeff_new", R"({"value": [{"modelName": "House", "costCoefficient": -1}]})"},
      {"floors_unlock_cost", R"({"value": [0, -25, 60]})"},
      {"fortune_dropchance", R"({"value": [{"Id": "coins_small", "Weight": -1}]})"},
      {"ads_quests_weights", R"({"X5": -3})"},
      {"ads_quests_weights", R"([1, 2])"},
      {"income_coeff_new", R"({"value": [{"modelName": "House", "costCoefficient": 1e39}]})"},
      {"multipliers_duration", R"({"Values": [{"Id": "x5", "Duration": -60}]})"},
      {"products_remote_data", R"({"Coins": [{"Id": "coins_pack_1", "HoursCount": -1}]})"},
      {"floors_unlock_cost", "[10, 20]"},
      {"fortune_reward", R"({"value": [{"Id": "coins_small", "RewardValue": 1e400}]})"},
      {"balance_new_parameters", deep.c_str()},
      {"balance_new_parameters", R"({"value": [{"LevelId": 5}]})"},
  };
  for (const Case& c : cases) {
    // Start adds its own false to this list, so without clearing it the comparison with {false,
    // true} would fail from the second case on.
    updates.clear();
    Start();
    // Snapshot of every document before the update.
    const auto placements = record->RewardedPlacements();
    const auto monetization = record->MonetizationRewardsRemoteData();
    // Declared with plain auto, so this is a copy of the table and can't change with the record.
    // The other snapshots hold on to the documents themselves, which works because an update
    // replaces a document instead of editing it.
    const auto taps = record->TapData();
    const auto quests = record->QuestsReward();
    const auto questsInitial = record->QuestsRewardInitial();
    const auto chances = record->WheelChanceData();
    const auto weights = record->AdsQuestsWeightsDictionary();
    const auto coefficients = record->NewDetailCostCoefficientsContainer();
    const auto durations = record->MultipliersDuration();
    const auto products = record->ProductsRemoteData();
    const auto floors = record->FloorsUnlockCost();
    const auto rewards = record->WheelRewardList();
    const auto overrides = record->NewBalanceRemote();

    LogCapture log;
    Update({{c.key, std::string(c.text)}, {"ad_interstitial_placements", std::string(R"({"value": ["menu"]})")}});
    EXPECT_TRUE(log.Contains(c.key, Level::Error)) << c.key << ": " << c.text;
    // Exactly one error also shows that the usable document sent in the same update logged none.
    EXPECT_EQ(log.Count(Level::Error), 1) << c.key << ": " << c.text;
    EXPECT_EQ(updates, (std::vector<bool>{false, true})) << c.key;
    EXPECT_TRUE(record->InterPlacements()->HasPlacement("menu")) << "the other documents still update";

    // All documents are compared in every case, not just the one under test, so a refusal that
    // disturbs a neighbour is caught too.
    EXPECT_EQ(record->RewardedPlacements()->value, placements->value) << c.key;
    EXPECT_EQ(record->MonetizationRewardsRemoteData()->TimeTravelSeconds, monetization->TimeTravelSeconds) << c.key;
    EXPECT_EQ(record->TapData().minerUpgradeFrequency, taps.minerUpgradeFrequency) << c.key;
    EXPECT_EQ(record->QuestsReward()->value, quests->value) << c.key;
    EXPECT_EQ(record->QuestsRewardInitial()->value, questsInitial->value) << c.key;
    EXPECT_EQ(record->WheelChanceData()->value.size(), chances->value.size()) << c.key;
    EXPECT_EQ(*record->AdsQuestsWeightsDictionary(), *weights) << c.key;
    EXPECT_EQ(record->NewDetailCostCoefficientsContainer()->value.size(), coefficients->value.size()) << c.key;
    EXPECT_EQ(record->MultipliersDuration()->Values.size(), durations->Values.size()) << c.key;
    EXPECT_EQ(record->ProductsRemoteData()->Coins.size(), products->Coins.size()) << c.key;
    EXPECT_EQ(record->FloorsUnlockCost()->value, floors->value) << c.key;
    EXPECT_EQ(record->WheelRewardList()->value.size(), rewards->value.size()) << c.key;
    EXPECT_EQ(record->NewBalanceRemote()->value.size(), overrides->value.size()) << c.key;

    // The text went back too: once the key is gone, the next update parses the good text without error.
    provider.values.erase(c.key);
    // A separate capture is needed because the first one already holds the error of the refusal.
    // If the refused text had stayed in its field, this update would parse it again and log here.
    LogCapture again;
    record->UpdateFields(false);
    EXPECT_EQ(again.Count(Level::Error), 0) << c.key;
  }
}

// The values kept from an earlier run come with the first update: an unusable document among them
// leaves the asset's document in place, not an empty one.
TEST_F(GameRemoteConfigTest, AnUnusableDocumentInTheFirstUpdateLeavesTheAssetsDocument) {
  const auto defaults = ReadAsset();
  defaults->requeryAttemptsCount = 0;
  testsupport::FakeRemoteConfigProvider kept;
  kept.values.insert_or_assign("tap_parameters", std::string(R"({"value": []})"));
  kept.values.insert_or_assign("reward_inseconds", std::string("{broken"));
  LogCapture log;
  // Start is not used, because the bad texts must be in the provider before Construct runs the
  // first update. At that point no remote document has been accepted yet, so the asset's texts are
  // all there is to fall back on.
  defaults->Construct(kept);
  EXPECT_EQ(log.Count(Level::Error), 2);
  EXPECT_GT(defaults->TapData().startRequiredIdleProfit, 0.0f);
  EXPECT_EQ(defaults->MonetizationRewardsRemoteData()->TimeTravelSeconds.size(), 3u);
  kept.values.clear();
  LogCapture again;
  defaults->UpdateFields(true);
  EXPECT_EQ(again.Count(Level::Error), 0) << "the asset's texts went back into the fields";
}

// Only broken content leaves the miner without a table: TapData answers zeros and says so once.
TEST_F(GameRemoteConfigTest, TapDataWithoutAnEntryAnswersZerosAndLogsOnce) {
  auto broken = ReadAsset();
  // A second read into the loaded record puts an empty tap table text over the asset's own and
  // turns fetching off.
  ASSERT_TRUE(platform::json::ReadExact(R"({"tapIncomeData": "", "requeryAttemptsCount": 0})", *broken));
  broken->Construct(provider);
  // Opened after Construct, so it counts just what TapData itself logs: the loop makes six calls
  // and one error is expected.
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(broken->TapData().startTapIncome, 0.0f);
    EXPECT_EQ(broken->TapData().startRequiredIdleProfit, 0.0f);
  }
  EXPECT_EQ(log.Count(Level::Error), 1);
}

TEST_F(GameRemoteConfigTest, EmptyTextIsTheEmptyDocument) {
  Start();
  LogCapture log;
  // Blank text counts as a value, unlike an absent key: it replaces the asset's document with an
  // empty one, and neither "" nor spaces alone are reported as broken JSON.
  Update({{"balance_new_parameters", std::string("")}, {"ad_interstitial_placements", std::string("  ")}});
  EXPECT_EQ(log.Count(Level::Error), 0);
  EXPECT_TRUE(record->NewBalanceRemote()->value.empty());
  EXPECT_FALSE(record->InterPlacements()->HasPlacement("")) << "an empty list holds no name";
}

TEST_F(GameRemoteConfigTest, ReadersMatchNamesAsTheirDocumentsNeed) {
  Start();
  // The reader of reward_inseconds accepts these capitals, while the placement reader wants
  // "value" in lower case. A name that doesn't match is no error: the document is accepted without
  // it, so its list ends up empty and the earlier placements are gone.
  Update({{"reward_inseconds", std::string(R"({"TimeTravel": [10], "LevelUp": 42})")},
          {"ad_rewarded_placements", std::string(R"({"Value": ["spin"]})")}});
  EXPECT_EQ(record->MonetizationRewardsRemoteData()->TimeTravelSeconds, std::vector<double>{10});
  EXPECT_EQ(record->MonetizationRewardsRemoteData()->LevelupSeconds, 42);
  EXPECT_TRUE(record->RewardedPlacements()->value.empty()) << "the exact mapping does not see \"Value\"";
}

TEST_F(GameRemoteConfigTest, TapDataFollowsTheLiveBalance) {
  Start();
  Update({{"tap_parameters",
           std::string(R"({"value": [{"BalanceId": "balance_old", "TapIncomeData": {"startTapIncome": 1}},
                                     {"BalanceId": "balance_new", "TapIncomeData": {"startTapIncome": 2}}]})")},
          {"balance_id", std::string("balance_new")}});
  EXPECT_EQ(record->TapData().startTapIncome, 2.0f);
  // Just the id is sent; the text with both entries is still in the provider. TapData therefore
  // has to pick the entry by the current id, which moves the answer from 2 to 1.
  Update({{"balance_id", std::string("balance_old")}});
  EXPECT_EQ(record->TapData().startTapIncome, 1.0f);
  Update({{"balance_id", std::string("balance_future")}});
  EXPECT_EQ(record->TapData().startTapIncome, 1.0f) << "no match: the first entry";
}

TEST_F(GameRemoteConfigTest, EveryUpdateParsesEveryDocumentAfresh) {
  Start();
  // These are compared by identity below. Keeping the old documents alive matters, since a freed
  // one could have its address reused by its successor and the two would then look the same.
  const auto placements = record->InterPlacements();
  const auto overrides = record->NewBalanceRemote();
  const auto taps = record->MultipliersDuration();
  // No document text changes in this update, yet new documents are expected, so consumers can't
  // take a new pointer as a sign of new content.
  Update({{"balance_id", std::string("balance_old")}});
  EXPECT_NE(record->InterPlacements(), placements);
  EXPECT_NE(record->NewBalanceRemote(), overrides);
  EXPECT_NE(record->MultipliersDuration(), taps);
  EXPECT_EQ(updates, (std::vector<bool>{false, true}));
  // A consumer that kept a document keeps its version.
  Update({{"ad_interstitial_placements", std::string(R"({"value": ["new"]})")}});
  EXPECT_TRUE(placements->HasPlacement(""));
  EXPECT_FALSE(placements->HasPlacement("new"));
  EXPECT_TRUE(record->InterPlacements()->HasPlacement("new"));
}

}  // namespace
