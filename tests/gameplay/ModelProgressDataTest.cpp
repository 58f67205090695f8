/*
 * Checks the saved progress of one model: finding a block type's entry by id, adding up the detail
 * totals, and telling when a block type is finished. A model never started has no list at all,
 * which must behave like an empty one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gameplay/data/ModelProgressData.h"

using namespace game::gameplay;

TEST(ModelProgressData, FindsABlockTypeByItsExactId) {
  ModelProgressData model;
  EXPECT_EQ(model.GetBlockProgressData("roof"), nullptr);  // never started: no list
  EXPECT_EQ(model.allLevelBlocksCount(), 0);

  auto& blocks = model.allLevelBlockProgress.emplace();
  EXPECT_EQ(model.GetBlockProgressData("roof"), nullptr);
  for (const char* id : {"wall", "roof", "roof"}) blocks.emplace_back().SetId(id);
  blocks[0].SetBlockIndexes({30, 5});
  blocks[1].SetBlockIndexes({12, 0});

  // Two entries share this id, and the first one wins.
  EXPECT_EQ(model.GetBlockProgressData("roof"), &blocks[1]);
  EXPECT_EQ(model.GetBlockProgressData("Roof"), nullptr);
  EXPECT_EQ(model.GetBlockProgressData("door"), nullptr);
  EXPECT_EQ(model.allLevelBlocksCount(), 42);
}

// The sum stops at the limits of int instead of wrapping: three times the largest int still gives
// the largest int.
TEST(ModelProgressData, BlockCountOfAnEditedFileCannotOverflow) {
  ModelProgressData model;
  auto& blocks = model.allLevelBlockProgress.emplace();
  for (int i = 0; i < 3; ++i) blocks.emplace_back().SetBlockIndexes({std::numeric_limits<int>::max(), 0});
  EXPECT_EQ(model.allLevelBlocksCount(), std::numeric_limits<int>::max());
  for (auto& b : blocks) b.SetBlockIndexes({std::numeric_limits<int>::min(), 0});
  EXPECT_EQ(model.allLevelBlocksCount(), std::numeric_limits<int>::min());
}

// A block type with no details, 0 of 0, counts as finished.
TEST(BlockIndexes, IsFinishedOnceEveryDetailIsPlaced) {
  const struct {
    int all, current;
    bool finished;
  } cases[] = {{0, 0, true}, {10, 0, false}, {10, 9, false}, {10, 10, true}};
  for (const auto& c : cases)
    EXPECT_EQ((BlockIndexes{c.all, c.current}.IsFinished()), c.finished) << c.all << c.current;
}
