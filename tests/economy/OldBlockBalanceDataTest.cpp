/*
 * Checks that a block's cost is a x b^block rounded to a whole number, with 0 replaced by 1, and
 * that the income scales with the number of blocks.
 */
#include <gtest/gtest.h>

#include "economy/balance/OldBlockBalanceData.h"

using game::economy::OldBlockBalanceData;

namespace {

TEST(OldBlockBalanceData, CostIsRoundedHalfToEvenAndNeverZero) {
  struct Case {
    float a;
    float b;
    int block;
    double cost;
  };
  // Only a rounded 0 is replaced: -2.5 rounds to -2 and stays negative, while 0 x 3^5 becomes 1.
  const Case cases[] = {
      {0.5f, 1.0f, 0, 1.0},                                                    // 0.5 rounds to 0, which costs 1
      {2.5f, 1.0f, 0, 2.0},                                                    // halves go to the even neighbour
      {3.5f, 1.0f, 0, 4.0},   {10.0f, 2.0f, 3, 80.0}, {10.0f, 1.5f, 2, 22.0},  // 22.5 -> 22
      {5.0f, 1.1f, 7, 10.0},                                                   // 9.7435... -> 10
      {-2.5f, 1.0f, 0, -2.0}, {0.0f, 3.0f, 5, 1.0},
  };
  for (const Case& c : cases) {
    OldBlockBalanceData record(c.a, c.b, 1.0);
    std::string failure;
    EXPECT_EQ(record.GetCost(c.block, 1000, failure), c.cost) << c.a << " x " << c.b << "^" << c.block;
  }
}

TEST(OldBlockBalanceData, IncomeIsPerBlockOrTheCountWhenZero) {
  EXPECT_EQ(OldBlockBalanceData(1, 1, 2.5).GetIncome(4), 10.0);
  // An income of 0 per block counts as 1 per block, so 4 blocks earn 4.
  EXPECT_EQ(OldBlockBalanceData(1, 1, 0.0).GetIncome(4), 4.0);
  EXPECT_EQ(OldBlockBalanceData(1, 1, 3.0).GetIncome(0), 0.0);
}

}  // namespace
