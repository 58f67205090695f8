// The settings assets: their lookups, the stage helpers that keep indexes inside the arrays, the rule
// check of the settings installer, and the content files of the demo.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "QuestTestSupport.h"
#include "common_modules/quests/QuestInstallers.h"
#include "common_modules/quests/QuestSaveData.h"
#include "platform/json/Readers.h"

namespace queststest {
namespace {

// Two entries share TestType, so list order decides which one the single lookup answers with: Id
// 1, not Id 3. The list lookup keeps the same order.
TEST(AchievementsConfig, FirstOfAKindAndAllOfIt) {
  AchievementsConfig config;
  config.TasksData = {Task(1, EventType::TestType, {3}), Task(2, EventType::TestType1, {5}),
                      Task(3, EventType::TestType, {7})};
  EXPECT_EQ(config.GetAchievementByType(EventType::TestType).Id, 1);
  const auto all = config.GetAchievementsByType(EventType::TestType);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Id, 1);
  EXPECT_EQ(all[1]->Id, 3);

  // A kind without an achievement is an empty list for this lookup, while the single lookup below
  // throws, because it has nothing to return.
  EXPECT_TRUE(config.GetAchievementsByType(EventType::CompleteAchievement).empty());
  try {
    config.GetAchievementByType(EventType::CompleteAchievement);
    // Reached only if nothing was thrown; without it the test would pass silently in that case.
    FAIL() << "no achievement has the kind";
  } catch (const std::runtime_error& e) {
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(e.what(), "Not found achievement data from trigger : CompleteAchievement");
  }
}

TEST(DailyQuestsConfig, LookupsWalkTheCategoriesInOrder) {
  DailyQuestsConfig config;
  // Both tasks have the id 7 but differ in kind and description, so the results tell which one a
  // lookup found.
  TaskData early = Task(7, EventType::TestType, {1}, {}, "early");
  TaskData late = Task(7, EventType::TestType1, {2}, {}, "late");
  // Category takes the number of tasks to draw, then pairs of weight and task. Walked in order the
  // ids are 5, 7 (early), 7 (late), 8.
  config.Categories = {Category(1, {{1, Task(5, EventType::TestType1, {1})}, {1, early}}),
                       Category(1, {{1, late}, {1, Task(8, EventType::TestType1, {1})}})};

  EXPECT_EQ(config.GetTaskById(7).MetaData.Description, "early");
  // The inner catch checks the message and rethrows, so that EXPECT_THROW can still check the
  // type.
  EXPECT_THROW(
      {
        try {
          config.GetTaskById(99);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Not found data from daily task : 99");
          throw;
        }
      },
      std::runtime_error);

  // Starts with a list that is present but empty. Starting from nullopt, the check for "no list"
  // would hold even if the lookup never touched its output.
  std::optional<std::vector<const TaskData*>> tasks = std::vector<const TaskData*>{};
  EXPECT_FALSE(config.TryGetTasksByEventType(tasks, EventType::CompleteAchievement));
  EXPECT_FALSE(tasks.has_value()) << "none found leaves no list, not an empty one";

  // Fatal on failure, because the loop below dereferences the optional.
  ASSERT_TRUE(config.TryGetTasksByEventType(tasks, EventType::TestType1));
  std::vector<std::string> order;
  for (const TaskData* t : *tasks) order.push_back(std::to_string(t->Id) + ":" + t->MetaData.Description);
  // "early" is missing because its kind is TestType. The match in the first category comes before
  // the two of the second, and the descriptions are still the raw texts with {0}.
  EXPECT_EQ(order, (std::vector<std::string>{"5:Do it {0} times", "7:late", "8:Do it {0} times"}));
}

// Stages from saves and settings can be anything: the helpers clamp or refuse, never index outside.
TEST(TaskData, StageHelpersStayInsideTheArrays) {
  // Three targets but only two rewards, so stage 2 has the target 25 and nothing to pay.
  const TaskData ladder = Task(1, EventType::TestType, {3, 10, 25}, {{"coins", 5}, {"keys", 6}});
  // The reward is given explicitly, since Task would otherwise create one per target, which is
  // none here.
  const TaskData none = Task(2, EventType::TestType, {}, {{"coins", 1}});
  // Targets are clamped at both ends: stage -4 gives 3 and stage 1 << 30 gives 25. Only a task
  // without any stage has no target.
  const struct {
    const TaskData* task;
    int stage;
    std::optional<int> target;
    // The reward to pay is refused outside the array: stage -4 gives none, although a first reward
    // exists.
    std::optional<int> reward;       // RewardOf(stage)
    // The reward to show is clamped at the lower end only: stage -4 shows the 5 of stage 0, but a
    // stage past the last reward shows none.
    std::optional<int> shownReward;  // ShownRewardOf(stage)
  } cases[] = {
      {&ladder, 0, 3, 5, 5},
      {&ladder, 1, 10, 6, 6},
      {&ladder, 2, 25, std::nullopt, std::nullopt},  // fewer rewards than stages
      {&ladder, 3, 25, std::nullopt, std::nullopt},  // every stage claimed: the last target
      {&ladder, -4, 3, std::nullopt, 5},
      {&ladder, 1 << 30, 25, std::nullopt, std::nullopt},
      {&none, 0, std::nullopt, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("task " + std::to_string(c.task->Id) + " stage " + std::to_string(c.stage));
    EXPECT_EQ(c.task->TargetOf(c.stage), c.target);
    const RewardData* reward = c.task->RewardOf(c.stage);
    // A null pointer becomes nullopt, so "no reward" can be compared with the table like an
    // amount.
    EXPECT_EQ(reward ? std::optional<int>(reward->Amount) : std::nullopt, c.reward);
    const RewardData* shown = c.task->ShownRewardOf(c.stage);
    EXPECT_EQ(shown ? std::optional<int>(shown->Amount) : std::nullopt, c.shownReward);
  }
}

// Designer descriptions are filled as texts, never as a format of printf or fmt.
TEST(TaskData, DescriptionsFillOnlyTheTarget) {
  // Each {0} is replaced, as in "4 of 4"; other braces and percent signs stay as typed. Without a
  // target {0} itself stays, and stage 5 of a single-stage task uses that stage's target, 2.
  const struct {
    const char* description;
    std::vector<int> targets;
    int stage;
    const char* expected;
  } cases[] = {
      {"Tap {0} times", {3, 10}, 1, "Tap 10 times"},
      {"{0} of {0}", {4}, 0, "4 of 4"},
      {"100% {1} {x} %s %n {}", {4}, 0, "100% {1} {x} %s %n {}"},
      {"Tap {0} times", {}, 0, "Tap {0} times"},
      {"<b>{0}</b>", {2}, 5, "<b>2</b>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(Task(1, EventType::TestType, c.targets, {}, c.description).DescriptionFor(c.stage), c.expected);
  }
}

// Each broken setting is reported once, naming the task or category to fix.
TEST(QuestSettingsInstaller, ReportsEveryBreachByTask) {
  // Builds new settings on each call, so the change made by one case can't leak into the next.
  const auto valid = [] {
    std::pair<AchievementsConfig, DailyQuestsConfig> s;
    // One achievement per kind used here. The third can't be left out: without it the check
    // reports that no achievement counts CompleteAchievement.
    s.first.TasksData = {Task(1, EventType::TestType, {3}), Task(2, EventType::TestType1, {5}),
                         Task(3, EventType::CompleteAchievement, {1})};
    s.second.RefreshInterval = 60;
    // Draws one of two tasks, so a case can break the rule by raising Size to 3 or by making the
    // two ids equal.
    s.second.Categories = {
        Category(1, {{1, Task(10, EventType::TestType, {2})}, {2, Task(11, EventType::TestType, {2})}})};
    s.second.ExtraReward = {{"coins", 5}};
    return s;
  };
  // The starting point must have no breach of its own, otherwise the cases below could match a
  // message their change did not cause.
  ASSERT_TRUE(QuestSettingsInstaller::Breaches(valid().first, valid().second).empty());

  using Change = std::function<void(AchievementsConfig&, DailyQuestsConfig&)>;
  const struct {
    const char* name;
    Change change;
    // A part of the first message, not necessarily all of it.
    const char* expected;
  } cases[] = {
      {"no trigger", [](auto& a, auto&) { a.TasksData[0].TriggerData.reset(); }, "achievement 1 has no TriggerData"},
      {"no stage", [](auto& a, auto&) { a.TasksData[1].ConditionData.clear(); }, "achievement 2 has no stage"},
      {"short rewards", [](auto& a, auto&) { a.TasksData[1].ConditionData.push_back({9}); },
       "achievement 2 has 1 rewards for 2 stages"},
      {"target 0", [](auto& a, auto&) { a.TasksData[0].ConditionData[0].Value = 0; },
       "achievement 1 stage 0 has the target 0"},
      {"reward type", [](auto& a, auto&) { a.TasksData[2].RewardData[0].Type = "gems"; },
       "achievement 3 reward 0 has the type \"gems\""},
      {"duplicate id", [](auto& a, auto&) { a.TasksData[2].Id = 1; }, "achievement 1 is listed twice"},
      {"kind without achievement", [](auto& a, auto&) { a.TasksData.pop_back(); },
       "no achievement counts CompleteAchievement"},
      {"interval", [](auto&, auto& d) { d.RefreshInterval = 0; }, "RefreshInterval is 0 s"},
      {"no extra reward", [](auto&, auto& d) { d.ExtraReward.clear(); }, "ExtraReward is empty"},
      {"extra reward type", [](auto&, auto& d) { d.ExtraReward[0].Type = "ruby"; }, "extra reward 0 has the type"},
      {"weight 0", [](auto&, auto& d) { d.Categories[0].Items[0].Weight = 0; },
       "daily task 10 in category 0 has the weight 0"},
      {"too few tasks", [](auto&, auto& d) { d.Categories[0].Size = 3; },
       "category 0 draws 3 tasks but has 2 distinct tasks"},
      {"duplicates count once",
       [](auto&, auto& d) {
         // Both entries now have the id 10. Two entries would fill a draw of 2, but they count as
         // one distinct task.
         d.Categories[0].Items[1].TaskData.Id = 10;
         d.Categories[0].Size = 2;
       },
       "category 0 draws 2 tasks but has 1 distinct tasks"},
      {"task in two categories", [](auto&, auto& d) { d.Categories.push_back(d.Categories[0]); },
       "daily task 10 is listed in category 0 and in category 1"},
      {"daily task without stage", [](auto&, auto& d) { d.Categories[0].Items[1].TaskData.ConditionData.clear(); },
       "daily task 11 has no stage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [achievements, daily] = valid();
    c.change(achievements, daily);
    const std::vector<std::string> breaches = QuestSettingsInstaller::Breaches(achievements, daily);
    // Fatal on failure, because front() of an empty vector is undefined.
    ASSERT_FALSE(breaches.empty());
    // Only the first breach is compared, so a change may bring on further ones without failing its
    // case.
    EXPECT_NE(breaches.front().find(c.expected), std::string::npos) << breaches.front();
  }
}

// The demo's settings files load with the engine's mapping and keep every rule.
TEST(QuestSettingsInstaller, ContentSettingsLoadAndKeepTheRules) {
  // A file that can't be opened yields an empty text here rather than an error; the ReadExact
  // checks come after it.
  const auto read = [](const char* file) {
    std::ifstream in(testsupport::ContentDir() / "Settings" / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  AchievementsConfig achievements;
  DailyQuestsConfig daily;
  // Fatal on failure, since the checks below would otherwise judge settings that were not fully
  // read.
  ASSERT_TRUE(platform::json::ReadExact(read("AchievementsConfig.json"), achievements));
  ASSERT_TRUE(platform::json::ReadExact(read("DailyQuestsConfig.json"), daily));
  // Compared with an empty list instead of calling empty(), so that a failure prints the breaches.
  EXPECT_EQ(QuestSettingsInstaller::Breaches(achievements, daily), std::vector<std::string>{});
  // One day in seconds: 24 * 3600.
  EXPECT_EQ(daily.RefreshInterval, 86400);
  EXPECT_EQ(daily.Categories.size(), 2u);
  EXPECT_EQ(daily.ExtraReward.size(), 3u);
  // Stricter than the installer, which accepts a single stage: the demo's achievements have at
  // least two.
  for (const TaskData& task : achievements.TasksData) EXPECT_GE(task.StageCount(), 2) << "achievement " << task.Id;
}

// The list form of the daily quests reads its file shape, times past 2038 included.
TEST(QuestUserData, ReadsTheListFormOfTheDailyQuests) {
  QuestUserData data;
  ASSERT_TRUE(platform::json::ReadExact(
      R"({"IsGettingReward": true, "RefreshTime": 4102444800, "ActiveQuests": [{"Progress": 3, "GettingReward": false}],
          "ArchiveQuests": [], "ExtraRewardStep": 2})",
      data));
  EXPECT_TRUE(data.IsGettingReward);
  // Above 2147483647, the largest 32-bit signed value, so the field has to be wider than that.
  EXPECT_EQ(data.RefreshTime, 4102444800);
  // Fatal on failure, because the next line indexes the list.
  ASSERT_EQ(data.ActiveQuests.size(), 1u);
  EXPECT_EQ(data.ActiveQuests[0].Progress, 3);
  EXPECT_EQ(data.ExtraRewardStep, 2);
}

}  // namespace
}  // namespace queststest
