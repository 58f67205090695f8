/*
 * Checks the cost table and the income of a NewBlockBalanceData record. The first query with a
 * positive count builds a table of that many entries; later queries read the same table, with the
 * block clamped to their own count. The order of calls therefore matters: UpdateValues shapes the
 * costs only before that first query, while the income follows it at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "economy/balance/NewBlockBalanceData.h"

using game::economy::NewBlockBalanceData;

namespace {

// A missing cost is recorded as a failure but does not stop the test; the -1 returned then matches
// no cost expected here.
double Cost(NewBlockBalanceData& record, int block, int count) {
  std::string failure;
  const auto cost = record.GetCost(block, count, failure);
  EXPECT_TRUE(cost) << failure;
  return cost.value_or(-1);
}

// N = 10, a = 10, b = 2: group bounds 3, 5, 8, 10.
TEST(NewBlockBalanceData, FourGroupTableOfTheWorkedExample) {
  NewBlockBalanceData record(10, 2, 1);
  // Within a group the exponent grows by 1 per block. From the second group on, the term is added
  // to the floor of the previous group's last cost: block 5 costs 136.57, so block 6 costs 136 +
  // 10 x 2 = 156.
  const double expected[] = {10,
                             20,
                             40,
                             80,
                             80 + 10 * std::pow(2.0, 1.5),
                             80 + 10 * std::pow(2.0, 2.5),
                             156,
                             176,
                             216,
                             216 + 10 * std::pow(2.0, 1.5)};
  for (int k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(Cost(record, k, 10), expected[k]) << "block " << k;
  EXPECT_NEAR(Cost(record, 4, 10), 108.28, 0.01);
  EXPECT_NEAR(Cost(record, 9, 10), 244.28, 0.01);
  // Past the end: the last entry.
  EXPECT_DOUBLE_EQ(Cost(record, 10, 10), expected[9]);
  EXPECT_DOUBLE_EQ(Cost(record, 500, 10), expected[9]);
}

TEST(NewBlockBalanceData, TableIsBuiltOnceAndKept) {
  NewBlockBalanceData record(10, 2, 1);
  const double fourth = Cost(record, 4, 10);
  // A later query with another count reads the same table, clamped by its own count.
  EXPECT_DOUBLE_EQ(Cost(record, 4, 6), fourth);
  // Count 6 clamps block 8 to 5, the last block it allows.
  EXPECT_DOUBLE_EQ(Cost(record, 8, 6), Cost(record, 5, 10));
  // New parameters change the income at once but not the table.
  record.UpdateValues(1, 1, 7);
  EXPECT_DOUBLE_EQ(Cost(record, 4, 10), fourth);
  EXPECT_EQ(record.GetIncome(3), 21.0);
  EXPECT_EQ(record.AllCosts().size(), 10u);

  // Parameters set before the first query do shape the table.
  NewBlockBalanceData fresh(10, 2, 1);
  fresh.UpdateValues(1, 1, 1);
  EXPECT_DOUBLE_EQ(Cost(fresh, 4, 10), 2.0) << "floor(1) + 1 x 1^1.5 at the start of the second group";
}

TEST(NewBlockBalanceData, IndexOutsideTheTableFails) {
  struct Case {
    int block;
    int count;
  };
  NewBlockBalanceData built(10, 2, 1);
  Cost(built, 0, 10);
  // Block 12 passes the clamp of count 20, whose last block is 19, but the table holds only the 10
  // entries built above.
  for (const Case& c : {Case{12, 20}, Case{-1, 10}}) {
    std::string failure;
    EXPECT_FALSE(built.GetCost(c.block, c.count, failure)) << c.block << " of " << c.count;
    EXPECT_FALSE(failure.empty());
  }
  for (int count : {0, -5}) {
    NewBlockBalanceData empty(10, 2, 1);
    std::string failure;
    EXPECT_FALSE(empty.GetCost(0, count, failure)) << count;
    EXPECT_TRUE(empty.AllCosts().empty());
  }
  NewBlockBalanceData extreme(10, 2, 1);
  std::string failure;
  EXPECT_FALSE(extreme.GetCost(5, INT32_MIN, failure)) << "no overflow in the clamp";
}

TEST(NewBlockBalanceData, ZeroEntriesCostOne) {
  NewBlockBalanceData record(0, 2, 1);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Cost(record, k, 8), 1.0) << k;
}

TEST(NewBlockBalanceData, SmallCountsBuildWholeTables) {
  // Each count needs a fresh record, because a table keeps the size of its first build.
  for (int count : {1, 2, 3, 4, 5}) {
    NewBlockBalanceData record(3, 1.5, 1);
    double previous = 0;
    for (int k = 0; k < count; ++k) {
      const double cost = Cost(record, k, count);
      EXPECT_GE(cost, previous) << "count " << count << " block " << k;
      previous = cost;
    }
    EXPECT_EQ(record.AllCosts().size(), static_cast<std::size_t>(count));
  }
}

}  // namespace
