/*
 * Checks that prices are read by a case-sensitive key and that a failed read keeps the earlier
 * values.
 */
#include <gtest/gtest.h>

#include "gameplay/data/FloorsUnlockCost.h"
#include "platform/json/Readers.h"

using game::gameplay::FloorsUnlockCost;

TEST(FloorsUnlockCost, ReadsThePricesByTheirExactName) {
  FloorsUnlockCost cost;
  ASSERT_TRUE(platform::json::ReadExact(R"({"value": [0, 25, 40.5], "Value": [1], "extra": true})", cost));
  EXPECT_EQ(cost.value, (std::vector<double>{0, 25, 40.5}));

  FloorsUnlockCost keep;
  keep.value = {7};
  // One string among the prices fails the whole read.
  EXPECT_FALSE(platform::json::ReadExact(R"({"value": ["a"]})", keep));
  EXPECT_EQ(keep.value, (std::vector<double>{7}));
}
