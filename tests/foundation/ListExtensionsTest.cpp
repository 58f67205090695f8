/*
 * Checks queue operations laid over ordinary sequence containers. Enqueue inserts at index 0 and
 * Dequeue takes from the back, so elements leave in the order they came in.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/ListExtensions.h"

using game::foundation::ListExtensions;

TEST(ListExtensions, LastElementIsTheFrontOfTheQueue) {
  std::vector<std::string> list;
  ListExtensions::Enqueue(list, "a");
  ListExtensions::Enqueue(list, "b");
  ListExtensions::Enqueue(list, "c");
  EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(ListExtensions::Peek(list), "a");
  EXPECT_EQ(ListExtensions::Dequeue(list), "a");
  EXPECT_EQ(list, (std::vector<std::string>{"c", "b"}));
}

TEST(ListExtensions, QueuesOwnedObjectsWithoutMovingTheOthers) {
  // unique_ptr cannot be copied, so this compiles only if elements are moved in and out. A deque
  // keeps references to its elements valid when it grows at either end, which the slot address
  // check below relies on.
  std::deque<std::unique_ptr<int>> quests;
  ListExtensions::Enqueue(quests, std::make_unique<int>(1));
  int* const front = quests.back().get();
  std::unique_ptr<int>& frontSlot = ListExtensions::Peek(quests);
  for (int i = 2; i < 100; ++i) ListExtensions::Enqueue(quests, std::make_unique<int>(i));
  EXPECT_EQ(&frontSlot, &quests.back());
  std::unique_ptr<int> taken = ListExtensions::Dequeue(quests);
  EXPECT_EQ(taken.get(), front);
  // 2 was enqueued right after 1, so it is the next to leave.
  EXPECT_EQ(*ListExtensions::Peek(quests), 2);
}

TEST(ListExtensions, EmptyQueueHasNoFront) {
  std::vector<int> list;
  EXPECT_THROW(ListExtensions::Peek(list), std::out_of_range);
  EXPECT_THROW(ListExtensions::Dequeue(list), std::out_of_range);
}
