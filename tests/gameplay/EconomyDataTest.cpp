/*
 * Pins the bonus queue of EconomyData: new bonuses join at the back, lookups go by multiplier, and
 * expiry removes the front one. Removing from an empty queue, or asking it for a time, throws
 * std::logic_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "gameplay/data/EconomyData.h"

using game::gameplay::EconomyData;

TEST(EconomyData, OnlyTheFrontBonusOfTheQueueRuns) {
  EconomyData economy;
  int added = 0;
  economy.IncomeBonusAdded.Add([&] { ++added; });

  economy.AddNewBonusDataInOrder(5, 300);
  economy.AddNewBonusDataInOrder(2, 60);
  EXPECT_EQ(added, 2);
  // Held by reference, so the size check after the removal sees the live queue.
  const auto& queue = economy.allIncomeBonusData.IncomeBonusDataList;
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue.front().multiplier, 5);
  EXPECT_TRUE(economy.HasBonusDataInOrder(2));
  EXPECT_FALSE(economy.HasBonusDataInOrder(3));
  EXPECT_EQ(economy.GetBonusTimeInOrder(2), 60);

  economy.RemoveExpiredBonusData();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front().multiplier, 2);
  EXPECT_FALSE(economy.HasBonusDataInOrder(5));
}

TEST(EconomyData, TheFirstBonusOfAMultiplierGivesItsTime) {
  EconomyData economy;
  economy.AddNewBonusDataInOrder(5, 30);
  economy.AddNewBonusDataInOrder(2, 10);
  // Multiplier 5 is now queued with 30 and 99; the lookup stops at the earlier entry, so 30 is
  // expected.
  economy.AddNewBonusDataInOrder(5, 99);
  EXPECT_EQ(economy.GetBonusTimeInOrder(5), 30);
}

TEST(EconomyData, MisuseOfAnEmptyQueueIsAnError) {
  EconomyData economy;
  EXPECT_THROW(economy.RemoveExpiredBonusData(), std::logic_error);
  EXPECT_THROW(economy.GetBonusTimeInOrder(5), std::logic_error);
}
