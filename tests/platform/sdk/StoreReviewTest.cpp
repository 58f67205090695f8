#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/World.h"
#include "platform/sdk/review/ReviewCard.h"
#include "platform/sdk/review/StoreReview.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/EventSystem.h"
#include "support/TestEnvironment.h"

namespace {

using namespace platform::sdk;
using platform::log::Level;
using platform::log::LogCapture;

void Frames(int n) {
  for (int i = 0; i < n; ++i) platform::core::GetClock().BeginFrame(1.0f / 60.0f);
}

TEST(StoreReviewSettings, ABrokenFileOrMemberKeepsItsDefaultAndSaysWhere) {
  struct Case {
    const char* text;
    int requestFrames;
    ReviewErrorCode requestError;
    int launchFrames;
    int errors;
  };
  const Case cases[] = {
      {R"({"requestFrames": 5, "requestError": "NetworkError", "launchFrames": 0})", 5, ReviewErrorCode::NetworkError,
       0, 0},
      {"not json", 2, ReviewErrorCode::NoError, 3, 1},
      {"[1, 2]", 2, ReviewErrorCode::NoError, 3, 1},
      {R"({"requestFrames": -1, "launchFrames": 7})", 2, ReviewErrorCode::NoError, 7, 1},
      {R"({"requestFrames": 1.5, "launchFrames": 100001})", 2, ReviewErrorCode::NoError, 3, 2},
      {R"({"requestFrames": "4", "requestError": "Oops"})", 2, ReviewErrorCode::NoError, 3, 2},
      {R"({"requestError": 1})", 2, ReviewErrorCode::NoError, 3, 1},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const StoreReviewSettings s = StoreReviewSettings::FromText(c.text, "test.json");
    EXPECT_EQ(s.requestFrames, c.requestFrames) << c.text;
    EXPECT_EQ(s.requestError, c.requestError) << c.text;
    EXPECT_EQ(s.launchFrames, c.launchFrames) << c.text;
    EXPECT_EQ(log.Count(Level::Error), c.errors) << c.text;
    EXPECT_EQ(log.Contains("test.json", Level::Error), c.errors > 0) << c.text;
  }
  LogCapture log;
  testsupport::TempDir dir;
  const StoreReviewSettings missing = StoreReviewSettings::Load(dir.Path() / "none.json");
  EXPECT_EQ(missing.requestFrames, 2);
  EXPECT_TRUE(log.Contains("none.json", Level::Error));
  const StoreReviewSettings shipped =
      StoreReviewSettings::Load(testsupport::ContentDir() / StoreReviewSettings::kContentPath);
  EXPECT_EQ(log.Count(Level::Error), 1) << "the shipped settings read cleanly";
  EXPECT_FALSE(shipped.showCard) << "only the program turns the card on";
}

TEST(StoreReview, OperationsEndAfterTheirFramesWithTheConfiguredErrors) {
  StoreReview store({.requestFrames = 2, .launchFrames = 3});
  ReviewManager manager = store.CreateManager();

  ReviewInfoOperation request = manager.RequestReviewFlow();
  Frames(1);
  EXPECT_FALSE(request.IsDone());
  EXPECT_FALSE(request.Result()) << "no token before the answer";
  Frames(1);
  ASSERT_TRUE(request.IsDone());
  EXPECT_EQ(request.Error(), ReviewErrorCode::NoError);
  const ReviewInfo token = request.Result().value();

  ReviewOperation flow = manager.LaunchReviewFlow(token);
  Frames(2);
  EXPECT_FALSE(flow.IsDone());
  Frames(1);
  EXPECT_TRUE(flow.IsDone());
  EXPECT_EQ(flow.Error(), ReviewErrorCode::NoError);

  // A token is good for one launch; a made-up one for none.
  for (const ReviewInfo& bad : {token, ReviewInfo{77}}) {
    ReviewOperation again = manager.LaunchReviewFlow(bad);
    Frames(3);
    EXPECT_EQ(again.Error(), ReviewErrorCode::InvalidRequest) << bad.token;
  }

  store.Settings().requestError = ReviewErrorCode::StoreUnavailable;
  store.Settings().requestFrames = 0;
  ReviewInfoOperation failing = manager.RequestReviewFlow();
  EXPECT_TRUE(failing.IsDone());
  EXPECT_EQ(failing.Error(), ReviewErrorCode::StoreUnavailable);
  EXPECT_FALSE(failing.Result());
  EXPECT_EQ(store.Record(),
            (std::vector<std::string>{"CreateManager", "RequestReviewFlow -> NoError (token 1)",
                                      "LaunchReviewFlow(1) -> NoError",
                                      "LaunchReviewFlow(1) -> InvalidRequest (the token is unknown or used)",
                                      "LaunchReviewFlow(77) -> InvalidRequest (the token is unknown or used)",
                                      "RequestReviewFlow -> StoreUnavailable"}));
}

// The card on a world with the UI's event system, driven through the real pointer.
class StoreReviewCardTest : public ::testing::Test {
 protected:
  StoreReviewCardTest() { platform::tween::Install(runtime); }

  ReviewOperation Launch() {
    ReviewManager manager = store.CreateManager();
    ReviewInfoOperation request = manager.RequestReviewFlow();
    runtime.RunFrame();
    return manager.LaunchReviewFlow(request.Result().value());
  }
  void Tap(const std::string& path) { ASSERT_TRUE(ui.Tap(std::string(StoreReview::kCardName) + "/" + path)) << path; }

  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  platform::widgets::EventSystem events{&runtime};
  platform::widgets::Automation ui{runtime};
  StoreReview store{{.requestFrames = 0, .launchFrames = 1, .showCard = true}};
};

TEST_F(StoreReviewCardTest, TheFlowWaitsForThePlayerAndSubmitWaitsForAStar) {
  ReviewOperation flow = Launch();
  runtime.RunFor(0.5);
  ASSERT_TRUE(store.IsCardShown());
  EXPECT_FALSE(flow.IsDone()) << "the card stays until the player answers";

  Tap("Card/Submit");  // no star yet: nothing happens
  EXPECT_TRUE(store.IsCardShown());
  Tap("Card/Stars/Star4");
  Tap("Card/Submit");
  EXPECT_FALSE(store.IsCardShown());
  EXPECT_TRUE(flow.IsDone());
  EXPECT_EQ(flow.Error(), ReviewErrorCode::NoError);
  runtime.RunFrame();
  EXPECT_EQ(platform::widgets::Automation::Find(StoreReview::kCardName), nullptr) << "the card is gone";
  EXPECT_EQ(store.Record().back(), "Card: 4 stars");
}

TEST_F(StoreReviewCardTest, NotNowEndsTheFlowAlikeAndASecondLaunchShowsNoSecondCard) {
  ReviewOperation first = Launch();
  ReviewOperation second = Launch();
  runtime.RunFor(0.3);
  EXPECT_TRUE(second.IsDone());
  EXPECT_EQ(second.Error(), ReviewErrorCode::NoError);
  EXPECT_FALSE(first.IsDone());
  Tap("Card/NotNow");
  EXPECT_TRUE(first.IsDone());
  EXPECT_EQ(first.Error(), ReviewErrorCode::NoError) << "the game cannot tell a rating from a dismissal";
  EXPECT_EQ(store.Record().back(), "Card: not now");

  store.Settings().launchError = ReviewErrorCode::InternalError;  // the store fails: no card at all
  ReviewOperation failing = Launch();
  runtime.RunFrame();
  EXPECT_FALSE(store.IsCardShown());
  EXPECT_EQ(failing.Error(), ReviewErrorCode::InternalError);
}

}  // namespace
