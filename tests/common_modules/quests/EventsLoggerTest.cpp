// Routing of events to achievements and daily tasks, and the counting of progress with its
// announcements (the moment a progress first reaches its target).
#include <gtest/gtest.h>

#include <limits>

#include "QuestTestSupport.h"
#include "common_modules/quests/AchievementDataProvider.h"
#include "common_modules/quests/DailyQuestsDataProvider.h"
#include "common_modules/quests/EventsLogger.h"
#include "common_modules/quests/ProgressCounters.h"
#include "common_modules/quests/QuestSaveData.h"

namespace queststest {
namespace {

using Request = RecordingNotifications::Request;
constexpr auto kA = NotificationType::Achievement;
constexpr auto kD = NotificationType::DailyQuest;

// Feeds events to one logger and reads the result from the saves and from a recorder of
// announcements. The logger chooses tasks by trigger kind, or by kind and parameter, and passes
// them to two counters, one for achievements and one for daily quests. Each counter updates the
// saved progress and asks for an announcement when a target is crossed. The settings are members,
// so a test can change them and the logger sees the change with the next event.
class EventsLoggerTest : public ::testing::Test {
 protected:
  EventsLoggerTest() {
    saves.container.RegisterSaveable(std::make_unique<AchievementsData>())
        .RegisterSaveable(std::make_unique<DailyQuestData>());
    // The order matters: tasks 1 and 2 share a kind to show that only the first counts, and some
    // tests erase entries by position.
    achievements.TasksData = {Task(1, EventType::TestType, {5, 10}), Task(2, EventType::TestType, {1}),
                              Task(3, EventType::TestType1, {4})};
    TaskData byParameter = Task(4, EventType::CompleteAchievement, {2});
    byParameter.TriggerData->Parameters = std::vector<int>{7, 8};
    achievements.TasksData.push_back(byParameter);
    achievements.TasksData.push_back(Task(5, EventType::CompleteAchievement, {2}));  // no Parameters

    TaskData dailyByParameter = Task(21, EventType::TestType1, {2});
    dailyByParameter.TriggerData->Parameters = std::vector<int>{7};
    daily.Categories = {Category(1, {{1, Task(11, EventType::TestType, {3})}, {1, Task(12, EventType::TestType, {6})}}),
                        Category(1, {{1, dailyByParameter}, {1, Task(22, EventType::CompleteAchievement, {1})}})};
    // Task 22 is configured but left out, so it stands for a quest outside the period.
    Active({11, 12, 21});
  }

  // Replaces the whole period with new quests at progress 0, in the order given.
  void Active(std::vector<int> ids) {
    auto& quests = saves.container.GetData<DailyQuestData>().ActiveQuests;
    quests.clear();
    for (int id : ids) quests.emplace_back(id, QuestData{});
  }
  // Gives null when nothing has been saved for the id, which lets a test tell "never counted" from
  // a value of 0.
  AchievementData* Achievement(int id) {
    AchievementData* record = nullptr;
    achievementData.TryGetAchievement(id, record);
    return record;
  }
  // -1 means the quest is not active, as opposed to active with no progress.
  int Daily(int id) {
    const QuestData* quest = DailyQuestData::Find(saves.container.GetData<DailyQuestData>().ActiveQuests, id);
    return quest ? quest->Progress : -1;
  }

  // Members are built from top to bottom: the scene must exist before the banner object is created
  // in it, and the counters before the logger that uses them.
  SceneWorld scene;
  Saves saves;
  AchievementsConfig achievements;
  DailyQuestsConfig daily;
  QuestNotificationView& view = platform::engine::GameObject::Create("Banner").AddComponent<QuestNotificationView>();
  RecordingNotifications notifications{view};
  AchievementDataProvider achievementData{saves.container};
  DailyQuestsDataProvider dailyData{saves.container, daily};
  AchievementProgressCounter achievementCounter{notifications, achievementData};
  DailyQuestProgressCounter dailyCounter{notifications, dailyData};
  EventsLogger logger{dailyCounter, achievementCounter, achievements, daily};
};

TEST_F(EventsLoggerTest, AnEventCountsTheFirstAchievementOfItsKindAndEveryDailyTaskOfIt) {
  logger.LogEvent(EventType::TestType);
  // Together with the plain event, which counts 1, this makes 1 + 2 = 3 for achievement 1 and for
  // both daily tasks of the kind.
  logger.LogEventWithValue(EventType::TestType, 2);
  EXPECT_EQ(Achievement(1)->Value, 3);
  EXPECT_EQ(Achievement(2), nullptr) << "only the first achievement of a kind counts";
  EXPECT_EQ(Daily(11), 3);
  EXPECT_EQ(Daily(12), 3);
  EXPECT_EQ(Daily(21), 0);
  // A record made by the first count starts from zero.
  EXPECT_EQ(Achievement(1)->OldValue, 0);
  EXPECT_EQ(Achievement(1)->Stage, 0);
}

TEST_F(EventsLoggerTest, AKindWithoutAchievementFailsBeforeCountingAnything) {
  // Removes tasks 1 and 2, the only achievements triggered by TestType, while the daily tasks of
  // that kind stay active.
  achievements.TasksData.erase(achievements.TasksData.begin(), achievements.TasksData.begin() + 2);
  try {
    logger.LogEvent(EventType::TestType);
    FAIL() << "a configuration error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Not found achievement data from trigger : TestType");
  }
  EXPECT_THROW(logger.LogEventWithValue(EventType::TestType, 4), std::runtime_error);
  // The achievement has to be looked up before any daily task is counted; otherwise the throw
  // would leave half of the event recorded.
  EXPECT_EQ(Daily(11), 0) << "the daily tasks of the kind are not counted either";
}

TEST_F(EventsLoggerTest, AParameterCountsWhatListsIt) {
  // The parameter only selects the task and is not the amount: task 4 lists 8 and gains 1. The 9
  // below is listed by no task and changes nothing.
  logger.LogEventWithParameter(EventType::CompleteAchievement, 8);
  logger.LogEventWithParameter(EventType::CompleteAchievement, 9);
  EXPECT_EQ(Achievement(4)->Value, 1);
  EXPECT_EQ(Achievement(5), nullptr) << "a trigger without parameters never answers to one";
  EXPECT_EQ(Daily(22), -1) << "not active (and lists no parameter)";

  // A kind without achievement is no error here: the daily tasks that list it still count.
  achievements.TasksData.erase(achievements.TasksData.begin() + 2);  // the TestType1 achievement
  logger.LogEventWithParameter(EventType::TestType1, 7);
  EXPECT_EQ(Daily(21), 1);
}

// Progress crossing its target announces the task; starting at or above it does not.
TEST_F(EventsLoggerTest, CrossingTheTargetAnnouncesOnce) {
  const TaskData& task = achievements.TasksData[0];  // stage 0 target 5
  // With Rewrite set, a value replaces the progress instead of being added to it.
  const TaskData rewriting = [] {
    TaskData t = Task(9, EventType::TestType, {5});
    t.TriggerData->Rewrite = true;
    return t;
  }();
  // An announcement needs progress below the target before the change and at or above it after. In
  // "negative value" 6 - 3 = 3 falls below 5 and 3 + 4 = 7 crosses it, giving one. In "rewrite
  // from below" 0 to 9 announces, but 9 to 9 does not.
  const struct {
    const char* name;
    const TaskData* task;
    int start;
    std::vector<int> values;
    std::vector<int> progress;  // after each value
    int announcements;
  } cases[] = {
      {"4 to 6", &task, 4, {2}, {6}, 1},
      {"5 to 6", &task, 5, {1}, {6}, 0},
      {"stepwise to 5 and on", &task, 0, {1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6}, 1},
      {"rewrite lowers, then crosses again", &rewriting, 7, {2, 5}, {2, 5}, 1},
      {"rewrite from below", &rewriting, 0, {9, 9}, {9, 9}, 1},
      {"negative value", &task, 6, {-3, 4}, {3, 7}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& map = saves.container.GetData<AchievementsData>().Achievements;
    map.clear();
    map[c.task->Id] = AchievementData{c.start, 0, 0};
    // Cleared for each case, so the count at the end covers only its own values.
    notifications.requests.clear();
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // Calls the counter directly, past the routing, which is why task 9 works without being in
      // the settings.
      achievementCounter.UpdateOnValue(*c.task, c.values[i]);
      EXPECT_EQ(map[c.task->Id].Value, c.progress[i]);
    }
    EXPECT_EQ(notifications.requests.size(), static_cast<std::size_t>(c.announcements));
  }
}

TEST_F(EventsLoggerTest, AchievementsAnnounceAgainstTheStageWorkedOnAndKeepCountingAfterTheLast) {
  // With no active quests, the recorded list can hold only achievement announcements.
  Active({});
  auto& map = saves.container.GetData<AchievementsData>().Achievements;
  map[1] = AchievementData{9, 0, 1};  // stage 1, target 10
  // 9 + 1 reaches 10, the target of stage 1. Measured against stage 0, with target 5, nothing
  // would be crossed.
  logger.LogEvent(EventType::TestType);
  map[1] = AchievementData{0, 0, 2};  // both stages claimed: counts against the last target
  logger.LogEventWithValue(EventType::TestType, 10);
  map[1].Stage = -3;  // from an edited file: clamped onto the ladder
  map[1].Value = 4;
  // Stage -3 is treated as stage 0 with target 5, so 4 + 1 crosses it.
  logger.LogEvent(EventType::TestType);
  // The last number in each request is the stage as saved, so the third shows -3 and not the
  // clamped 0.
  EXPECT_EQ(notifications.requests, (std::vector<Request>{{kA, 1, 1}, {kA, 1, 2}, {kA, 1, -3}}));
  EXPECT_EQ(map[1].Value, 5);
  EXPECT_EQ(map[1].Stage, -3) << "counting never moves the stage";
}

TEST_F(EventsLoggerTest, OnlyTheQuestsOfThePeriodCount) {
  Active({12});
  // A single 6 crosses both the achievement's target of 5 and quest 12's target of 6, which gives
  // the two requests checked at the end.
  logger.LogEventWithValue(EventType::TestType, 6);
  EXPECT_EQ(Daily(12), 6);
  EXPECT_EQ(DailyQuestData::Find(saves.container.GetData<DailyQuestData>().ActiveQuests, 11), nullptr)
      << "a configured task outside the period gets no record";
  saves.container.GetData<DailyQuestData>().ActiveQuests[0].second.GettingReward = true;
  logger.LogEvent(EventType::TestType);
  EXPECT_EQ(Daily(12), 7) << "a claimed quest keeps counting";
  // The second event adds no request because both were already past their targets. The achievement
  // is announced before the daily quest.
  EXPECT_EQ(notifications.requests, (std::vector<Request>{{kA, 1, 0}, {kD, 12, 0}}));
}

// Saved values come from files: a sum never overflows.
TEST_F(EventsLoggerTest, SumsSaturateAtTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  auto& map = saves.container.GetData<AchievementsData>().Achievements;
  map[1] = AchievementData{kMax - 1, 0, 0};
  // The plain sum would be 4 above the largest int, so the value stops at the limit.
  logger.LogEventWithValue(EventType::TestType, 5);
  EXPECT_EQ(map[1].Value, kMax);
  map[1].Value = kMin + 1;
  // The same at the lower end: the smallest int plus 1, minus 5, stops at the smallest int.
  logger.LogEventWithValue(EventType::TestType, -5);
  EXPECT_EQ(map[1].Value, kMin);
}

}  // namespace
}  // namespace queststest
