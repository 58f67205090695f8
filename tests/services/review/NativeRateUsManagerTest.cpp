/*
 * Tests the rating request, which first asks the store for a token and then runs the review flow
 * with it. The store is simulated, with chosen errors and a chosen number of frames per step, and
 * its record shows which calls reached it. The manager's work is a task that moves on only while
 * the runtime runs frames, so the tests start it and then run frames until it ends. The log is
 * checked as well, since it tells the steps apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "services/review/NativeRateUsManager.h"

namespace {

using game::services::NativeRateUsManager;
using platform::sdk::ReviewErrorCode;
using platform::sdk::StoreReview;
using platform::tasks::Task;

class NativeRateUsManagerTest : public ::testing::Test {
 protected:
  // Runs frames until the task ends (at most 100).
  void Await(const Task<bool>& task) {
    // The limit turns a task that never ends into a failed test instead of a hang.
    for (int i = 0; i < 100 && !task.IsCompleted(); ++i) runtime.RunFrame();
    ASSERT_TRUE(task.IsCompleted());
  }
  // The "Rate-Us" lines logged, in order.
  std::vector<std::string> RateUsLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
      if (entry.text.starts_with("Rate-Us")) lines.push_back(entry.text);
    return lines;
  }

  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  platform::log::LogCapture log;
};

TEST_F(NativeRateUsManagerTest, LaunchReviewRequestsATokenThenRunsTheFlowAndLogsEachStepOnce) {
  struct Case {
    const char* what;
    ReviewErrorCode requestError, launchError;
    bool result;
    std::vector<std::string> lines;
  };
  const std::vector<std::string> requestOk{"Rate-Us requestFlowOperation", "Rate-Us requestFlowOperation done",
                                           "Rate-Us requestFlowOperation no error"};
  // Puts the three lines of a successful request in front of those of the flow, for the cases that
  // get that far.
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = requestOk;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {"both succeed", ReviewErrorCode::NoError, ReviewErrorCode::NoError, true,
       with({"Rate-Us launchFlowOperation", "Rate-Us launchFlowOperation done",
             "Rate-Us launchFlowOperation no error"})},
      {"the request fails",
       ReviewErrorCode::StoreUnavailable,
       ReviewErrorCode::NoError,
       false,
       {"Rate-Us requestFlowOperation", "Rate-Us requestFlowOperation done",
        "Rate-Us requestFlowOperation error StoreUnavailable"}},
      {"the flow fails", ReviewErrorCode::NoError, ReviewErrorCode::InternalError, false,
       with({"Rate-Us launchFlowOperation", "Rate-Us launchFlowOperation done",
             "Rate-Us requestFlowOperation error InternalError"})},
  };
  for (const Case& c : cases) {
    // The capture is shared by all cases, so the lines of the one before must go.
    log.Clear();
    // Both steps take several frames, so the task really has to wait for each of them.
    StoreReview store(
        {.requestFrames = 3, .requestError = c.requestError, .launchFrames = 4, .launchError = c.launchError});
    NativeRateUsManager manager(store);
    manager.Initialize();
    const Task<bool> launch = manager.LaunchReview();
    Await(launch);
    EXPECT_EQ(launch.Result(), c.result) << c.what;
    EXPECT_EQ(RateUsLines(), c.lines) << c.what;
    // A token is gone after its flow has run, whether that succeeded or failed, and a failed
    // request leaves none.
    EXPECT_FALSE(manager.PlayReviewInfo()) << c.what << ": no token is kept";
    const bool launched = std::any_of(store.Record().begin(), store.Record().end(),
                                      [](const std::string& r) { return r.starts_with("LaunchReviewFlow"); });
    EXPECT_EQ(launched, c.requestError == ReviewErrorCode::NoError) << c.what << ": a failed request starts no flow";
  }
}

TEST_F(NativeRateUsManagerTest, ARequestKeepsItsTokenAndEveryLaunchAsksForANewOne) {
  StoreReview store({.requestFrames = 1, .launchFrames = 1});
  NativeRateUsManager manager(store);
  manager.Initialize();
  const Task<bool> request = manager.Request();
  Await(request);
  EXPECT_TRUE(request.Result());
  ASSERT_TRUE(manager.PlayReviewInfo());
  EXPECT_EQ(manager.PlayReviewInfo()->token, 1u);
  // Request took token 1 and kept it, yet the two launches use 2 and 3, as the last record shows.
  for (int i = 0; i < 2; ++i) {
    const Task<bool> launch = manager.LaunchReview();
    Await(launch);
    EXPECT_TRUE(launch.Result());
  }
  EXPECT_EQ(store.Record().back(), "LaunchReviewFlow(3) -> NoError");
}

TEST_F(NativeRateUsManagerTest, AFlowStillRunningWhenTheManagerGoesEndsCanceled) {
  StoreReview store({.requestFrames = 0, .launchFrames = 1, .showCard = true});  // waits for the player
  auto manager = std::make_unique<NativeRateUsManager>(store);
  manager->Initialize();
  const Task<bool> launch = manager->LaunchReview();
  // Five frames are more than the zero and one the two steps need, so only the open card still
  // holds the task.
  for (int i = 0; i < 5; ++i) runtime.RunFrame();
  EXPECT_FALSE(launch.IsCompleted());
  // The manager goes before the card is dismissed, so the store finishes a flow whose owner no
  // longer exists. The task must then end canceled rather than give a result.
  manager.reset();
  store.DismissCard();
  for (int i = 0; i < 3; ++i) runtime.RunFrame();
  EXPECT_TRUE(launch.IsCanceled());
}

TEST_F(NativeRateUsManagerTest, BeforeInitializeThereIsNoReviewToAskFor) {
  StoreReview store;
  NativeRateUsManager manager(store);
  // Without Initialize the task still completes, with false and an error in the log, and the store
  // is not called.
  const Task<bool> launch = manager.LaunchReview();
  Await(launch);
  EXPECT_FALSE(launch.Result());
  EXPECT_TRUE(store.Record().empty());
  EXPECT_TRUE(log.Contains("not created", platform::log::Level::Error));
}

}  // namespace
