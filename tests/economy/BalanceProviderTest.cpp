/*
 * Checks the prices and incomes that BalanceProvider gives when remote config changes the balance.
 * The remote values choose the live balance id, scale costs per model and override the parameters
 * of new-formula records. A Rig wires a fake remote source, the config record, a version comparer,
 * a balance table and the provider together, and its Update method plays a later fetch. Tests
 * watch the log as well as the numbers, since rejected overrides are reported there while pricing
 * goes on with the old parameters. Where a LogCapture is created matters: before the Rig it also
 * sees the overrides applied at start, after it only what follows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "config/FakeRemoteConfigProvider.h"
#include "config/GameRemoteConfig.h"
#include "config/ShippedRemoteDefaults.h"
#include "economy/BalanceFixtures.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/BalanceProvider.h"
#include "economy/balance/NewBlockBalanceData.h"
#include "economy/balance/OldBlockBalanceData.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Readers.h"
#include "platform/tasks/Scheduler.h"
#include "services/version/AppVersionComparerService.h"
#include "support/TestEnvironment.h"

using game::config::GameRemoteConfig;
using game::config::RemoteValue;
using game::economy::AllBalanceData;
using game::economy::BalanceProvider;
using game::economy::LevelBalance;
using game::economy::LevelBlockBalance;
using game::economy::NewBlockBalanceData;
using game::economy::OldBlockBalanceData;
using game::services::AppVersionComparerService;
using platform::log::Level;
using platform::log::LogCapture;

namespace {

using testsupport::Block;

using Values = std::initializer_list<std::pair<const char*, std::string>>;

// Castle/wall and House/roof, both formulas with a = 10, b = 2; incomes 3 and 1 (or the given table).
// The shipped remote defaults with the given remote values, an application of the given version, and
// the provider.
std::unique_ptr<AllBalanceData> SmallTable() {
  auto table = std::make_unique<AllBalanceData>();
  table->Add(LevelBalance("Castle")).Add(Block("wall", 10, 2, 3));
  table->Add(LevelBalance("House")).Add(Block("roof", 10, 2, 1));
  return table;
}

// One running setup of config and provider. Values given to the constructor are in force before
// the first price is asked; Update brings values that arrive later.
struct Rig {
  // The default argument builds a new table for each Rig. Overrides write into the table's
  // records, so a shared one would carry changes from one case to the next.
  explicit Rig(Values values, std::string version = "1.0.0", std::unique_ptr<AllBalanceData> balance = SmallTable())
      : table(std::move(balance)) {
    // The shipped defaults and the remote values are both in place before Construct runs, so the
    // given values count from the start.
    testsupport::LoadShippedRemoteDefaults(config);
    for (const auto& [key, value] : values) remote.values.insert_or_assign(key, RemoteValue(value));
    config.Construct(remote);
    versions = std::make_unique<AppVersionComparerService>(config, std::move(version));
    // Subscribed after Construct, so the counter covers later updates and not the initial load.
    config.OnUpdated.Add([this](bool) { ++updates; });
    provider = std::make_unique<BalanceProvider>(config, *table, *versions);
    provider->Initialize();
  }
  // Merges into the earlier remote values: keys that are not named keep what they had. The
  // provider hears of the change only through UpdateFields.
  void Update(Values values) {
    for (const auto& [key, value] : values) remote.values.insert_or_assign(key, RemoteValue(value));
    config.UpdateFields(true);
  }

  // Members are destroyed in reverse order, so the provider goes first and the config, table and
  // version comparer it was given outlive it. Keep it declared after them.
  std::unique_ptr<AllBalanceData> table;
  testsupport::FakeRemoteConfigProvider remote;
  GameRemoteConfig config;
  std::unique_ptr<AppVersionComparerService> versions;
  std::unique_ptr<BalanceProvider> provider;
  int updates = 0;
};

// Builds one entry of "balance_new_parameters" for a single block type, for the new formula only.
// Doubled braces are fmt's escape for a literal brace. Callers join entries with commas inside a
// "value" list.
std::string Override(const char* level, const char* block, double a, double b, double income) {
  return fmt::format(
      R"({{"LevelId": "{}", "BlockBalanceRemoteArray": [{{"BlockId": "{}", "BalanceId": "balance_new", "a": {}, "b": {}, "incomeValue": {}}}]}})",
      level, block, a, b, income);
}

class BalanceProviderTest : public ::testing::Test {
 protected:
  // Lives for the whole test body. Each Rig is a local of the test, so it is created after the
  // scheduler and destroyed before it.
  platform::tasks::ScopedScheduler scheduler;
};

TEST_F(BalanceProviderTest, CostTakesTheCoefficientOfTheLiveBalance) {
  const std::string old = R"({"value": [{"modelName": "Castle", "costCoefficient": 1.5}]})";
  // The extra "balanceId" field has no effect: the entry still applies to Castle under
  // balance_new.
  const std::string fresh = R"({"value": [{"balanceId": "x", "modelName": "Castle", "costCoefficient": 0.5}]})";
  struct Case {
    const char* balance;
    const char* level;
    const char* block;
    double finishIncome;
    double cost;
  };
  // Block 3 of 10 costs 80 under both formulas.
  const Case cases[] = {
      {"balance_old", "Castle", "wall", 1, 120},  // 80 x 1.5
      {"balance_old", "Castle", "wall", 2, 240},  // x finishIncome
      {"balance_old", "House", "roof", 1, 80},    // no entry: 1
      {"balance_new", "Castle", "wall", 1, 40},   // 80 x 0.5
      {"balance_new", "House", "roof", 3, 240},   // no entry: 1
  };
  for (const Case& c : cases) {
    // Both coefficient documents are set in each case, so only balance_id decides which one
    // counts.
    Rig rig({{"balance_id", c.balance}, {"income_coeff", old}, {"income_coeff_new", fresh}});
    EXPECT_DOUBLE_EQ(rig.provider->CalculateCost(c.level, c.block, 3, 10, c.finishIncome), c.cost)
        << c.balance << " " << c.level << " x" << c.finishIncome;
  }
}

TEST_F(BalanceProviderTest, CoefficientAppliesToEveryBlockOfTheModel) {
  Rig rig({{"balance_id", "balance_new"},
           {"income_coeff_new", R"({"value": [{"modelName": "Castle", "costCoefficient": 1.5}]})"}});
  // A second table with the same numbers, priced directly, gives the cost without a coefficient.
  // It has records of its own, so nothing the provider does reaches it.
  AllBalanceData plain;
  plain.Add(LevelBalance("Castle")).Add(Block("wall", 10, 2, 3));
  for (int k = 0; k < 10; ++k) {
    EXPECT_DOUBLE_EQ(rig.provider->CalculateCost("Castle", "wall", k, 10, 1.0),
                     1.5 * plain.GetCost("Castle", "wall", "balance_new", k, 10))
        << k;
  }
}

TEST_F(BalanceProviderTest, UnknownBalanceIdCostsTheFinishIncome) {
  Rig rig({{"balance_id", "balance_future"}});
  LogCapture log;
  // The table's fallback cost of 1 is still multiplied by finishIncome: 1 x 2.5.
  EXPECT_EQ(rig.provider->CalculateCost("Castle", "wall", 3, 10, 2.5), 2.5);
  EXPECT_EQ(rig.provider->CalculateIncome("Castle", "wall", 4, 2.0), 8.0) << "the block count x finishIncome";
  EXPECT_TRUE(log.Contains("Balance Cost Error!", Level::Error));
}

TEST_F(BalanceProviderTest, IncomeUsesNoCoefficient) {
  Rig rig({{"balance_id", "balance_old"},
           {"income_coeff", R"({"value": [{"modelName": "Castle", "costCoefficient": 4}]})"}});
  // Were the cost coefficient of 4 applied to income too, this would be 120.
  EXPECT_EQ(rig.provider->CalculateIncome("Castle", "wall", 5, 2.0), 30.0);  // 3 x 5 x 2
  EXPECT_EQ(rig.provider->CalculateIncome("Castle", "wall", 1, 1.0), 3.0);
}

// Only versions above 2.5 use the "House_new" entries for the model House, and 2.5.1 already
// counts as above. This holds for the cost coefficient and for the parameter overrides alike.
TEST_F(BalanceProviderTest, HouseTakesTheHouseNewEntriesAfterVersionTwoFive) {
  const std::string coefficients =
      R"({"value": [{"modelName": "House", "costCoefficient": 2}, {"modelName": "House_new", "costCoefficient": 3}]})";
  const std::string overrides =
      "{\"value\": [" + Override("House", "roof", 10, 2, 7) + ", " + Override("House_new", "roof", 10, 2, 9) + "]}";
  struct Case {
    const char* version;
    double coefficient;
    double incomePerBlock;
    bool houseNewMissing;  // "House_new" finds no model, which is logged
  };
  for (const Case& c :
       {Case{"2.4", 2, 7, true}, Case{"2.5", 2, 7, true}, Case{"2.6", 3, 9, false}, Case{"2.5.1", 3, 9, false}}) {
    // Created before the Rig because the overrides are applied, and the missing model logged,
    // while the Rig is being built.
    LogCapture log;
    Rig rig({{"balance_id", "balance_new"}, {"income_coeff_new", coefficients}, {"balance_new_parameters", overrides}},
            c.version);
    // Both overrides repeat the table's a = 10 and b = 2, so block 3 stays at 80 and only the
    // coefficient shows: 160 up to version 2.5, 240 above it.
    EXPECT_DOUBLE_EQ(rig.provider->CalculateCost("House", "roof", 3, 10, 1.0), 80 * c.coefficient) << c.version;
    EXPECT_EQ(rig.provider->CalculateIncome("House", "roof", 2, 1.0), 2 * c.incomePerBlock) << c.version;
    EXPECT_EQ(log.Contains("SyncBalance Error: Level Not Found! LevelId: House_new", Level::Error), c.houseNewMissing)
        << c.version;
  }
  // Newer than 2.5 without a "House_new" coefficient: 1.
  Rig rig({{"balance_id", "balance_new"},
           {"income_coeff_new", R"({"value": [{"modelName": "House", "costCoefficient": 2}]})"}},
          "2.6");
  // The plain "House" coefficient of 2 is not a fallback here; using it would give 160.
  EXPECT_DOUBLE_EQ(rig.provider->CalculateCost("House", "roof", 3, 10, 1.0), 80);
}

// An entry that names an unknown model, block type or record is logged and skipped, and the rest
// of the document still applies. This differs from a document with unusable numbers, which is
// refused whole.
TEST_F(BalanceProviderTest, OverridesSkipWhatTheyCannotFind) {
  LogCapture log;
  Rig rig({{"balance_id", "balance_new"}, {"balance_new_parameters", R"({"value": [
             {"LevelId": "Tree", "BlockBalanceRemoteArray": [{"BlockId": "leaves", "BalanceId": "balance_new", "incomeValue": 5}]},
             {"LevelId": "Castle", "BlockBalanceRemoteArray": [
                 {"BlockId": "gate", "BalanceId": "balance_new", "incomeValue": 5},
                 {"BlockId": "wall", "BalanceId": "balance_old", "a": 1, "b": 1, "incomeValue": 5},
                 {"BlockId": "wall", "BalanceId": "balance_future", "incomeValue": 5},
                 {"blockid": "wall", "balanceid": "balance_new", "A": 1, "B": 3, "IncomeValue": 6}]}]})"}});
  EXPECT_TRUE(log.Contains("SyncBalance Error: Level Not Found! LevelId: Tree", Level::Error));
  EXPECT_TRUE(log.Contains("SyncBalance Error: Block Not Found! LevelId: Castle. BlockId: gate. BalanceId: balance_new",
                           Level::Error));
  // The wall does have a balance_old record, but overrides reach only records of the new formula,
  // so it is reported like the unknown id below.
  EXPECT_TRUE(log.Contains(
      "SyncBalance Error: Balance Not Found! LevelId: Castle. BlockId: wall. BalanceId: balance_old", Level::Error));
  EXPECT_TRUE(log.Contains(
      "SyncBalance Error: Balance Not Found! LevelId: Castle. BlockId: wall. BalanceId: balance_future", Level::Error));
  // The one good entry (names in any case) applied to the new record only.
  EXPECT_EQ(rig.provider->CalculateIncome("Castle", "wall", 2, 1.0), 12.0);
  EXPECT_DOUBLE_EQ(rig.provider->CalculateCost("Castle", "wall", 1, 10, 1.0), 3.0);  // 1 x 3^1
  // Switches the live balance so the old record can be read: its income of 3 for two blocks is 6,
  // not the 10 that the rejected entry would give.
  rig.Update({{"balance_id", "balance_old"}});
  EXPECT_EQ(rig.provider->CalculateIncome("Castle", "wall", 2, 1.0), 6.0) << "the old record kept its income";
}

TEST_F(BalanceProviderTest, LateOverrideChangesIncomeAtOnceAndCostsOnlyWithoutATable) {
  Rig rig({{"balance_id", "balance_new"}});
  // Pricing the wall before the update is what builds its cost table; the later check depends on
  // this order.
  const double cost = rig.provider->CalculateCost("Castle", "wall", 4, 10, 1.0);
  EXPECT_EQ(rig.provider->CalculateIncome("Castle", "wall", 2, 1.0), 6.0);
  rig.Update({{"balance_new_parameters", "{\"value\": [" + Override("Castle", "wall", 100, 3, 10) + ", " +
                                             Override("House", "roof", 100, 3, 10) + "]}"}});
  // Income is read from the record at each call, so the new value counts at once: 10 x 2 = 20. The
  // cost below comes from the table already built with a = 10 and b = 2.
  EXPECT_EQ(rig.provider->CalculateIncome("Castle", "wall", 2, 1.0), 20.0);
  EXPECT_DOUBLE_EQ(rig.provider->CalculateCost("Castle", "wall", 4, 10, 1.0), cost);
  // House/roof had not been priced yet: its table is built with the new parameters.
  NewBlockBalanceData expected(100, 3, 10);
  std::string failure;
  // A record made directly with the override's numbers gives the expected price, so the test does
  // not repeat the formula.
  EXPECT_DOUBLE_EQ(rig.provider->CalculateCost("House", "roof", 4, 10, 1.0), *expected.GetCost(4, 10, failure));
}

TEST_F(BalanceProviderTest, EmptyOverrideDocumentAppliesNothing) {
  LogCapture log;
  Rig rig({{"balance_id", "balance_new"}, {"balance_new_parameters", ""}});
  EXPECT_EQ(log.Count(Level::Error), 0);
  // The record's own income still counts: 3 x 2 = 6.
  EXPECT_EQ(rig.provider->CalculateIncome("Castle", "wall", 2, 1.0), 6.0);
}

TEST_F(BalanceProviderTest, ProviderGoneBeforeTheRecordStopsListening) {
  Rig rig({{"balance_id", "balance_new"}});
  // The config outlives the provider here. If the provider did not unsubscribe when destroyed, the
  // update below would call into a dead object.
  rig.provider.reset();
  rig.Update({{"balance_new_parameters", "{\"value\": [" + Override("Castle", "wall", 1, 1, 10) + "]}"}});
  // Read from the table itself, since the provider is gone. An applied override would give 10.
  EXPECT_EQ(rig.table->GetIncome("Castle", "wall", "balance_new", 1), 3.0);
}

}  // namespace

// One entry with unusable numbers makes the whole document fail, so no block type is left with
// half of an update. Each case puts a good House/roof entry before the one under test to show
// this.
TEST_F(BalanceProviderTest, OverridesThatWouldMisPriceABlockAreRefusedWhole) {
  const std::string good = Override("House", "roof", 2, 1, 5);
  struct Case {
    const char* name;
    std::string entry;  // listed after a sound entry for House/roof
    bool refused;
  };
  const Case cases[] = {
      {"negative a", Override("Castle", "wall", -1, 2, 3), true},
      {"negative b", Override("Castle", "wall", 10, -2, 3), true},
      {"overflowing power", Override("Castle", "wall", 10, 1e6, 3), true},
      {"above the highest cost", Override("Castle", "wall", 1e250, 1, 3), true},
      {"negative income", Override("Castle", "wall", 10, 2, -1), true},
      {"steep but finite", Override("Castle", "wall", 10, 4, 3), false},
  };
  for (const Case& c : cases) {
    Rig rig({{"balance_id", "balance_new"}});
    // Created after the Rig, so only the update and the prices asked afterwards are counted.
    LogCapture log;
    rig.Update({{"balance_new_parameters", "{\"value\": [" + good + ", " + c.entry + "]}"}});
    EXPECT_EQ(rig.updates, 1) << c.name << ": the update is still announced";
    EXPECT_EQ(log.Count(Level::Error), c.refused ? 1 : 0) << c.name << ": logged once, when applied";
    // Refused whole: the sound entry is not applied either, and every record keeps its parameters.
    EXPECT_EQ(rig.provider->CalculateIncome("House", "roof", 2, 1.0), c.refused ? 2.0 : 10.0) << c.name;
    // Holds for refused and accepted cases: the wall has a finite price of at least 1 at each of
    // its ten indexes.
    for (int k = 0; k < 10; ++k) {
      const double cost = rig.provider->CalculateCost("Castle", "wall", k, 10, 1.0);
      EXPECT_TRUE(std::isfinite(cost) && cost >= 1.0) << c.name << " " << k;
    }
    // The same count as before the loop: the refusal is not reported again when prices are asked.
    EXPECT_EQ(log.Count(Level::Error), c.refused ? 1 : 0) << c.name << ": no log per price";
  }
}

TEST_F(BalanceProviderTest, AnOverrideIsCheckedForTheBlockCountTheTableStates) {
  // b = 1000 is sound for 10 blocks (the highest entry about 3e10) but overflows for long block types,
  // so it passes only where the table states the count.
  auto stated = SmallTable();
  auto block = Block("wall", 10, 2, 3);
  // The count must be stated before the Rig is built, because the override is checked against it
  // while the Rig starts.
  block.SetBlockCount(10);
  stated->Add(LevelBalance("Tower")).Add(std::move(block));
  const std::string steep = "{\"value\": [" + Override("Tower", "wall", 1, 1000, 3) + "]}";
  Rig counted({{"balance_id", "balance_new"}, {"balance_new_parameters", steep}}, "1.0.0", std::move(stated));
  // The override is in use: 1 x 1000^1. The table's own numbers would give 20.
  EXPECT_DOUBLE_EQ(counted.provider->CalculateCost("Tower", "wall", 1, 10, 1.0), 1000.0);

  LogCapture log;
  const std::string unstated = "{\"value\": [" + Override("Castle", "wall", 1, 1000, 3) + "]}";
  // The same a and b for a wall whose table entry states no count: the document is refused and 10
  // x 2^1 = 20 remains.
  Rig rig({{"balance_id", "balance_new"}, {"balance_new_parameters", unstated}});
  EXPECT_TRUE(log.Contains("\"balance_new_parameters\" cannot be used", Level::Error));
  EXPECT_DOUBLE_EQ(rig.provider->CalculateCost("Castle", "wall", 1, 10, 1.0), 20.0) << "the designer's a and b";
}

TEST_F(BalanceProviderTest, NegativeCostCoefficientIsRefusedByTheRecord) {
  LogCapture log;
  Rig rig({{"balance_id", "balance_new"},
           {"income_coeff_new", R"({"value": [{"modelName": "Castle", "costCoefficient": -2}]})"}});
  // The error appears while the Rig is built, before anything is priced. The same count at the end
  // shows that pricing adds none.
  EXPECT_EQ(log.Count(Level::Error), 1);
  EXPECT_TRUE(log.Contains("\"income_coeff_new\" cannot be used", Level::Error));
  // Applying the coefficient of -2 would make this cost -160.
  EXPECT_DOUBLE_EQ(rig.provider->CalculateCost("Castle", "wall", 3, 10, 1.0), 80.0) << "the asset's coefficients";
  EXPECT_EQ(log.Count(Level::Error), 1);
}

TEST_F(BalanceProviderTest, OverridesOfUnlistedModelsCreateNothingInTheShippedTable) {
  // The shipped table has a default block balance; it prices what the table does not list but never
  // turns an override's typo into a model.
  auto shipped = AllBalanceData::Load(testsupport::ContentDir() / AllBalanceData::kContentPath);
  ASSERT_TRUE(shipped);
  ASSERT_NE(shipped->DefaultBlockBalance(), nullptr);
  const std::size_t models = shipped->LevelBalances().size();
  // Reads through the pointer without a check, so the shipped table has to list House.
  const std::size_t houseBlocks = shipped->GetLevelBalance("House")->LevelBlockBalances().size();
  // Taken before the move. The Rig owns the table from then on and keeps it at the same address,
  // so the pointer is valid as long as the Rig is.
  AllBalanceData* table = shipped.get();
  // With version 2.5 the "House_new" entry is not used for House, so it is reported as a missing
  // model below.
  Rig rig({{"balance_id", "balance_new"}}, "2.5", std::move(shipped));
  // Both prices are taken before the update, as the reference for the comparison at the end.
  const double unlisted = rig.provider->CalculateCost("Hosue", "Walls", 3, 10, 1.0);
  const double unlistedBlock = rig.provider->CalculateCost("House", "Walls2", 3, 10, 1.0);

  LogCapture log;
  // Three targets the table does not list: two models, and one block type of a listed model.
  rig.Update({{"balance_new_parameters", "{\"value\": [" + Override("Hosue", "Walls", 99, 1, 99) + ", " +
                                             Override("House_new", "Walls", 99, 1, 99) + ", " +
                                             Override("House", "Walls2", 99, 1, 99) + "]}"}});
  EXPECT_TRUE(log.Contains("SyncBalance Error: Level Not Found! LevelId: Hosue", Level::Error));
  EXPECT_TRUE(log.Contains("SyncBalance Error: Level Not Found! LevelId: House_new", Level::Error));
  EXPECT_TRUE(log.Contains("SyncBalance Error: Block Not Found! LevelId: House. BlockId: Walls2", Level::Error));
  EXPECT_EQ(table->LevelBalances().size(), models);
  EXPECT_EQ(table->GetLevelBalance("Hosue"), nullptr);
  EXPECT_EQ(table->GetLevelBalance("House")->LevelBlockBalances().size(), houseBlocks);
  // The default still prices them, unchanged by the overrides.
  EXPECT_EQ(rig.provider->CalculateCost("Hosue", "Walls", 3, 10, 1.0), unlisted);
  EXPECT_EQ(rig.provider->CalculateCost("House", "Walls2", 3, 10, 1.0), unlistedBlock);
  // Another unlisted name gives the default's income for two blocks. Had the override's 99 been
  // applied, the left side would be 198.
  EXPECT_EQ(rig.provider->CalculateIncome("Hosue", "Walls", 2, 1.0), table->GetIncome("Tree2", "x", "balance_new", 2));
}
