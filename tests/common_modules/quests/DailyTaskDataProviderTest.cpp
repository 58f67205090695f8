// The weighted draw of a new daily period.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "QuestTestSupport.h"
#include "common_modules/quests/DailyTaskDataProvider.h"
#include "platform/core/Random.h"

namespace queststest {
namespace {

// Draws daily tasks from settings that each test builds, using a random source with a fixed seed.
// Draw creates a provider over the current settings, checks that every drawn quest starts fresh,
// and returns only the ids in drawn order. The tests then check how often each weight wins, how
// many distinct tasks each category gives, and which settings make the draw throw.
class DailyTaskDataProviderTest : public ::testing::Test {
 protected:
  // The fixed seed makes the measured shares the same on every run. The source is global, so
  // TearDown replaces it to keep this sequence out of later tests.
  void SetUp() override { platform::core::SetRandom(std::make_unique<platform::core::Random>(20261229)); }
  void TearDown() override { platform::core::SetRandom(std::make_unique<platform::core::Random>(1)); }

  std::vector<int> Draw() {
    std::vector<int> ids;
    for (const auto& [id, quest] : DailyTaskDataProvider(config).GetTasks({})) {
      EXPECT_EQ(quest.Progress, 0);
      EXPECT_FALSE(quest.GettingReward);
      ids.push_back(id);
    }
    return ids;
  }

  DailyQuestsConfig config;
};

TaskData T(int id) { return Task(id, EventType::TestType, {1}); }

// Weights 3 and 2: the first is drawn in 3 of 5 passes. With r from 1 (as a literal reading has it)
// it would be 1 in 2, and a first item of weight 1 would never be drawn.
TEST_F(DailyTaskDataProviderTest, SharesFollowTheWeights) {
  const struct {
    std::vector<int> weights;
    std::vector<double> shares;
  } cases[] = {
      {{3, 2}, {0.6, 0.4}},
      {{1, 3}, {0.25, 0.75}},
      {{1, 1, 2}, {0.25, 0.25, 0.5}},
  };
  // At a share of 0.5, the standard deviation over 100,000 draws is about 0.0016, so the tolerance
  // of 0.01 is more than six times the expected noise.
  constexpr int kDraws = 100'000;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.weights));
    std::vector<std::pair<int, TaskData>> items;
    // The index serves as the task id, so drawn[i] and shares[i] belong to the same weight.
    for (std::size_t i = 0; i < c.weights.size(); ++i) items.emplace_back(c.weights[i], T(static_cast<int>(i)));
    config.Categories = {Category(1, items)};
    std::map<int, int> drawn;
    // The category has Size 1, so each draw gives one id; at() throws if it gives none.
    for (int i = 0; i < kDraws; ++i) ++drawn[Draw().at(0)];
    for (std::size_t i = 0; i < c.shares.size(); ++i)
      EXPECT_NEAR(drawn[static_cast<int>(i)] / double(kDraws), c.shares[i], 0.01) << "item " << i;
  }
}

TEST_F(DailyTaskDataProviderTest, EveryCategoryGivesItsSizeOfDistinctTasksInOrder) {
  // Sizes 2, 0 and 1 give three ids: two different ones from 1 to 3, then 4. Task 9 must never
  // appear.
  config.Categories = {Category(2, {{3, T(1)}, {2, T(2)}, {5, T(3)}}), Category(0, {{1, T(9)}}),
                       Category(1, {{1, T(4)}})};
  for (int round = 0; round < 200; ++round) {
    const std::vector<int> ids = Draw();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_LE(ids[0], 3);
    EXPECT_LE(ids[1], 3);
    EXPECT_EQ(ids[2], 4) << "categories in order; Size 0 gives nothing";
  }
}

// A category that must give every task, its first of weight 1 included, ends.
TEST_F(DailyTaskDataProviderTest, AFirstItemOfWeightOneIsDrawnWhenTheCategoryNeedsIt) {
  // The weights add up to 81, so task 1 is usually left until last; the draw must still reach it
  // and finish.
  config.Categories = {Category(3, {{1, T(1)}, {40, T(2)}, {40, T(3)}})};
  for (int round = 0; round < 50; ++round) {
    const std::vector<int> ids = Draw();
    // Compared as sets because the order within a category is random.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{1, 2, 3}));
  }
  // Listed twice, a task is still drawn once.
  config.Categories = {Category(2, {{2, T(5)}, {2, T(5)}, {1, T(6)}})};
  // The two entries for task 5 count as one, so filling Size 2 takes task 6 as well.
  const std::vector<int> ids = Draw();
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{5, 6}));
}

TEST_F(DailyTaskDataProviderTest, TooFewDrawableTasksFailWithoutDrawing) {
  // Only distinct tasks with a positive weight count towards Size. In "duplicates" two entries
  // give one task for Size 2. In "a later category" the first category could be drawn, yet the
  // whole call fails.
  const struct {
    const char* name;
    std::vector<CategoryData> categories;
    const char* error;
  } cases[] = {
      {"size above the items", {Category(3, {{1, T(1)}, {1, T(2)}})}, "Not enough tasks in the category"},
      {"duplicates", {Category(2, {{1, T(1)}, {4, T(1)}})}, "Not enough tasks in the category"},
      {"weight 0", {Category(2, {{1, T(1)}, {0, T(2)}})}, "Not enough tasks in the category"},
      {"negative weight", {Category(1, {{-5, T(1)}})}, "Not enough tasks in the category"},
      {"a later category", {Category(1, {{1, T(1)}}), Category(1, {})}, "Not enough tasks in the category"},
      {"one task in two categories", {Category(1, {{1, T(1)}}), Category(1, {{1, T(1)}})}, "drawn by two categories"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    config.Categories = c.categories;
    try {
      (void)DailyTaskDataProvider(config).GetTasks({});
      ADD_FAILURE() << "the draw should fail";
    } catch (const std::runtime_error& e) {
      // Looks for a part of the message, so the text around it is free to change.
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace queststest
