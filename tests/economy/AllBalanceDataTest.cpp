/*
 * Checks how a balance table turns a model, a block type and a balance id into a cost and an
 * income. Tables are built in code with the Block helper, parsed from JSON text, or loaded from
 * the shipped content. A lookup goes through the listed records first, then the default block
 * balance if one is set, and ends in a logged error with a neutral price. LogCapture lets the
 * tests tell such a neutral price from a real one.
 */
#include <gtest/gtest.h>

#include "economy/BalanceFixtures.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/NewBlockBalanceData.h"
#include "economy/balance/OldBlockBalanceData.h"
#include "platform/core/Log.h"
#include "support/TestEnvironment.h"

using game::economy::AllBalanceData;
using game::economy::LevelBalance;
using game::economy::LevelBlockBalance;
using game::economy::NewBlockBalanceData;
using game::economy::OldBlockBalanceData;
using platform::log::Level;
using platform::log::LogCapture;

namespace {

using testsupport::Block;

TEST(AllBalanceData, MissingPiecesCostOneAndEarnTheCount) {
  AllBalanceData table;
  LevelBalance& castle = table.Add(LevelBalance("Castle"));
  LevelBlockBalance wall("wall");
  wall.Add(std::make_unique<OldBlockBalanceData>(10.0f, 2.0f, 3.0));
  castle.Add(std::move(wall));

  // The old formula is a x b^index: 10 x 2^2 = 40. Income is the record's value times the block
  // count: 3 x 4 = 12.
  EXPECT_EQ(table.GetCost("Castle", "wall", "balance_old", 2, 10), 40.0);
  EXPECT_EQ(table.GetIncome("Castle", "wall", "balance_old", 4), 12.0);

  struct Case {
    const char* level;
    const char* block;
    const char* balance;
  };
  // One case for each part of the key that can miss, and "castle" to show that ids are matched
  // with their case.
  for (const Case& c : {Case{"Tree", "wall", "balance_old"}, Case{"Castle", "roof", "balance_old"},
                        Case{"Castle", "wall", "balance_new"}, Case{"castle", "wall", "balance_old"}}) {
    // A new capture per case, so a message from an earlier case cannot satisfy the checks.
    LogCapture log;
    EXPECT_EQ(table.GetCost(c.level, c.block, c.balance, 2, 10), 1.0);
    EXPECT_EQ(table.GetIncome(c.level, c.block, c.balance, 4), 4.0);
    const std::string where =
        std::string("LevelID: ") + c.level + ". BlockID: " + c.block + ". BalanceID: " + c.balance + ".";
    EXPECT_TRUE(log.Contains("Balance Cost Error! " + where, Level::Error)) << where;
    EXPECT_TRUE(log.Contains("Balance Income Error! " + where, Level::Error)) << where;
  }
  EXPECT_EQ(table.GetLevelBalance("Tree"), nullptr) << "without a default nothing is added";
}

TEST(AllBalanceData, RecordFailureIsLoggedAsACostError) {
  AllBalanceData table;
  table.Add(LevelBalance("Castle")).Add(Block("wall", 10, 2, 1));
  // This first price makes the new-formula record build its table, for 10 blocks. The next call
  // asks for block 15 of 20, but the table of 10 stays in use, so the record fails and the cost
  // falls back to 1. The record's own text, starting with "Index", ends the log line.
  EXPECT_EQ(table.GetCost("Castle", "wall", "balance_new", 3, 10), 80.0);
  LogCapture log;
  EXPECT_EQ(table.GetCost("Castle", "wall", "balance_new", 15, 20), 1.0) << "outside the table built for 10";
  EXPECT_TRUE(
      log.Contains("Balance Cost Error! LevelID: Castle. BlockID: wall. BalanceID: balance_new. Index", Level::Error));
}

TEST(AllBalanceData, DefaultServesEveryUnlistedBlockTypeWithItsOwnTable) {
  AllBalanceData table;
  table.SetDefaultBlockBalance(Block("", 10, 2, 2));
  table.Add(LevelBalance("Castle")).Add(Block("wall", 1, 1, 5));

  LogCapture log;
  // Two unlisted block types of different sizes: each keeps a table for its own count.
  const double small = table.GetCost("Tree", "leaves", "balance_new", 9, 10);
  // Same index and balance, but the last block of 10 (about 244.28) is not priced like the tenth
  // of 100.
  const double large = table.GetCost("Tree", "trunk", "balance_new", 9, 100);
  EXPECT_DOUBLE_EQ(small, 216 + 10 * std::pow(2.0, 1.5));
  EXPECT_NE(small, large);
  // Asked again after the larger type was priced: a table shared between the two types would show
  // here.
  EXPECT_DOUBLE_EQ(table.GetCost("Tree", "leaves", "balance_new", 9, 10), small);
  // A listed model's unlisted block type falls back as well; its listed ones keep their own balance.
  EXPECT_EQ(table.GetIncome("Castle", "tower", "balance_old", 3), 6.0);
  // The default's income of 2 gives 6 for three blocks above; the listed wall keeps its own 5, so
  // 15.
  EXPECT_EQ(table.GetIncome("Castle", "wall", "balance_old", 3), 15.0);
  EXPECT_EQ(log.Count(Level::Error), 0);
  // The copies are kept apart: the table still lists only what the designer listed.
  EXPECT_EQ(table.GetLevelBalance("Tree"), nullptr);
  EXPECT_EQ(table.GetLevelBalance("Castle")->LevelBlockBalances().size(), 1u);
  EXPECT_EQ(table.LevelBalances().size(), 1u);
  // A balance id the default lacks is still an error.
  EXPECT_EQ(table.GetCost("Tree", "leaves", "balance_future", 0, 10), 1.0);
  // The capture is still the one from the start of the test, so the check for zero errors has to
  // come before this deliberate one.
  EXPECT_TRUE(log.Contains("Balance Cost Error!", Level::Error));
}

TEST(AllBalanceData, ReadsTheContentForm) {
  std::string error;
  const auto table = AllBalanceData::FromJson(R"({
      "defaultBlockBalance": {"balanceDataList": [{"balanceId": "balance_new", "a": 2}]},
      "levelBalances": [{"levelId": "House", "levelBlockBalances": [
          {"blockId": "roof", "balanceDataList": [{"balanceId": "balance_old", "a": 3, "b": 2, "incomeValue": 4},
                                                  {"balanceId": "balance_new", "a": 5, "b": 1}]}]}]})",
                                              &error);
  ASSERT_TRUE(table) << error;
  // 3 x 2^2 = 12, and the income below is 4 x 2 = 8. Both records sit under one block type and are
  // told apart by balanceId.
  EXPECT_EQ(table->GetCost("House", "roof", "balance_old", 2, 10), 12.0);
  EXPECT_EQ(table->GetIncome("House", "roof", "balance_old", 2), 8.0);
  EXPECT_EQ(table->GetCost("House", "roof", "balance_new", 0, 10), 5.0);
  EXPECT_EQ(table->GetCost("Boat", "hull", "balance_new", 0, 10), 2.0) << "absent numbers are 1: 2 x 1^0";
}

TEST(AllBalanceData, RejectsTablesItCannotHold) {
  // In order: a balance id with no formula, a number beyond the range of the float that the old
  // formula stores (about 3.4e38), an object where a list belongs, and text that is not JSON.
  for (const char* text : {
           R"({"levelBalances": [{"levelId": "House", "levelBlockBalances": [{"blockId": "roof",
               "balanceDataList": [{"balanceId": "balance_future"}]}]}]})",
           R"({"defaultBlockBalance": {"balanceDataList": [{"balanceId": "balance_old", "a": 1e39}]}})",
           R"({"levelBalances": {"levelId": "House"}})",
           "{broken",
       }) {
    std::string error;
    EXPECT_FALSE(AllBalanceData::FromJson(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(AllBalanceData, ShippedTablePricesAnyModelAndBlockType) {
  const auto table = AllBalanceData::Load(testsupport::ContentDir() / AllBalanceData::kContentPath);
  ASSERT_TRUE(table);
  LogCapture log;
  for (const char* balance : {"balance_old", "balance_new"}) {
    for (int count : {1, 30, 300, 1500}) {
      double previous = 0;
      // Samples long types instead of pricing each block: the step is 1 for 30 blocks, 7 for 300
      // and 31 for 1500.
      for (int k = 0; k < count; k += 1 + count / 50) {
        // The count is part of the block id because a block type keeps the table of the first
        // count it was priced with. One shared id would run past the end of a shorter table.
        const double cost = table->GetCost("AnyModel", "block" + std::to_string(count), balance, k, count);
        // Costs may stay level but never fall from one sampled block to the next. A NaN fails this
        // comparison as well.
        EXPECT_GE(cost, previous) << balance << " " << k << "/" << count;
        EXPECT_TRUE(std::isfinite(cost)) << balance << " " << k << "/" << count;
        previous = cost;
      }
      EXPECT_GT(table->GetIncome("AnyModel", "block", balance, 1), 0.0);
    }
  }
  // Needed besides the checks above, because the fallback cost of 1 is finite and never falls, so
  // it would pass them.
  EXPECT_EQ(log.Count(Level::Error), 0);
}

}  // namespace
