// The banner queue: one banner at a time, in request order, once per task and kind, and a failing
// banner never stops the ones after it.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "QuestTestSupport.h"
#include "platform/core/Log.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace queststest {
namespace {

// A banner that plays until the test ends it (or fails at once for the tasks listed in `failing`).
class ScriptedBanner : public QuestNotificationView {
 public:
  struct Shown {
    NotificationType type;
    int id;
    int stage;
  };
  platform::tasks::Task<> Show(NotificationType type, const TaskData& data, int stage) override {
    shown.push_back({type, data.Id, stage});
    if (failing.contains(data.Id))
      return platform::tasks::FromException(std::make_exception_ptr(std::runtime_error("clip missing")));
    playing.emplace_back();
    return playing.back().GetTask();
  }
  // Ends the banner on screen and lets the queue go on.
  void Finish(platform::tasks::Scheduler& scheduler) {
    playing.front().SetResult();
    playing.erase(playing.begin());
    scheduler.Step();
  }

  std::vector<Shown> shown;
  std::vector<platform::tasks::TaskCompletionSource<>> playing;
  std::set<int> failing;
};

class ShowNotificationCommandTest : public ::testing::Test {
 protected:
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& s : banner.shown) ids.push_back(s.id);
    return ids;
  }
  platform::tasks::Scheduler& Scheduler() { return platform::tasks::CurrentScheduler(); }

  SceneWorld scene;
  ScriptedBanner& banner = platform::engine::GameObject::Create("Banner").AddComponent<ScriptedBanner>();
  ShowNotificationCommand command{banner};
  TaskData a = Task(1, EventType::TestType, {1});
  TaskData b = Task(2, EventType::TestType, {1});
  TaskData c = Task(3, EventType::TestType, {1});
};

TEST_F(ShowNotificationCommandTest, BannersOfOneFramePlayInOrderOneAtATime) {
  command.ShowNotification(NotificationType::Achievement, a, 0);
  command.ShowNotification(NotificationType::DailyQuest, b, 0);
  command.ShowNotification(NotificationType::Achievement, c, 2);
  EXPECT_EQ(ShownIds(), (std::vector<int>{1})) << "the first plays at once, the others wait";
  EXPECT_TRUE(command.IsPlaying());
  banner.Finish(Scheduler());
  EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2}));
  EXPECT_EQ(banner.shown[1].type, NotificationType::DailyQuest);
  banner.Finish(Scheduler());
  EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(banner.shown[2].stage, 2);
  banner.Finish(Scheduler());
  EXPECT_FALSE(command.IsPlaying());
  EXPECT_EQ(command.QueuedCount(), 0u);
}

TEST_F(ShowNotificationCommandTest, ATaskIsAnnouncedOncePerKindWhileTheCommandLives) {
  command.ShowNotification(NotificationType::Achievement, a, 0);
  banner.Finish(Scheduler());
  command.ShowNotification(NotificationType::Achievement, a, 1);  // a later stage of the same achievement
  command.ShowNotification(NotificationType::DailyQuest, a, 0);   // a daily task with the same id
  banner.Finish(Scheduler());
  command.ShowNotification(NotificationType::DailyQuest, a, 0);
  EXPECT_EQ(banner.shown.size(), 2u);
  EXPECT_EQ(banner.shown[1].type, NotificationType::DailyQuest);
  EXPECT_FALSE(command.IsPlaying());
}

TEST_F(ShowNotificationCommandTest, AFailingBannerIsLoggedAndTheNextPlays) {
  banner.failing = {1};
  platform::log::LogCapture log;
  command.ShowNotification(NotificationType::Achievement, a, 0);
  EXPECT_TRUE(log.Contains("clip missing", platform::log::Level::Error));
  EXPECT_FALSE(command.IsPlaying()) << "a loop that ended on a failure lets the next request start one";
  command.ShowNotification(NotificationType::Achievement, b, 0);
  command.ShowNotification(NotificationType::Achievement, c, 0);
  EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2}));
  banner.Finish(Scheduler());
  EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 3}));

  // A failure in the middle of a queue: the rest still plays.
  banner.failing = {5};
  TaskData d = Task(4, EventType::TestType, {1});
  TaskData e = Task(5, EventType::TestType, {1});
  TaskData f = Task(6, EventType::TestType, {1});
  command.ShowNotification(NotificationType::DailyQuest, d, 0);
  command.ShowNotification(NotificationType::DailyQuest, e, 0);
  command.ShowNotification(NotificationType::DailyQuest, f, 0);
  banner.Finish(Scheduler());  // ends c
  banner.Finish(Scheduler());  // ends d; e fails at once, f plays
  EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  banner.Finish(Scheduler());
  EXPECT_FALSE(command.IsPlaying());
}

}  // namespace
}  // namespace queststest
