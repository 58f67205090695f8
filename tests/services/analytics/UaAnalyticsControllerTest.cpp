// The acquisition milestones across sessions (each a launch that keeps the files of the earlier ones):
// retention, session, model and advertisement counts, the day rule, the player's refusal, and saved
// records that hold what the game never writes.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/DataContainer.h"
#include "platform/core/Clock.h"
#include "services/ads/AdsTestWorld.h"
#include "services/analytics/UaAnalyticsController.h"
#include "services/analytics/UaAnalyticsData.h"

namespace {

using game::services::AdsService;
using game::services::UaAnalyticsController;
using game::services::UaAnalyticsData;
using platform::core::DateTime;
using platform::core::GetClock;
using V = std::vector<std::string>;

// Runs the controller against a simulated advertisement adapter and a launch that can be replaced
// within one test. Counts and dates pass between sessions only through the saved files, so tests
// play out days by moving the wall clock and calling Session again.
class UaAnalyticsControllerTest : public adstest::AdsWorld {
 public:
  adstest::FakeAdsAdapter adapter;
  std::unique_ptr<AdsService> service;
  std::unique_ptr<UaAnalyticsController> controller;

  // Ends the last session while the environment of the base class still exists, since saving needs
  // it.
  ~UaAnalyticsControllerTest() override { EndSession(); }

  // A new session: a launch on the files of the earlier ones, the controller made (its record
  // registered and loaded), the record edited as a saved file could have it, then initialised.
  UaAnalyticsData& Session(std::function<void(UaAnalyticsData&)> edit = {}, bool consent = true,
                           analyticstest::LaunchOptions options = {}) {
    // The earlier session has to be saved and gone before the new launch reads the same files.
    EndSession();
    launch = std::make_unique<analyticstest::Launch>(env, std::move(options));
    launch->Game().Init();
    launch->Service().ShareData(consent);
    service = std::make_unique<AdsService>(adapter, *remote, launch->Game());
    service->Initialize();
    auto& container = launch->Container().Resolve<game::common::DataContainer>();
    controller = std::make_unique<UaAnalyticsController>(container, *service, launch->Data(), launch->sdks.attribution,
                                                         launch->sdks.backend);
    // The record belongs to the launch's container. The reference handed back is therefore valid
    // only until the next Session or EndSession.
    UaAnalyticsData& data = container.GetData<UaAnalyticsData>();
    // The place matters: the constructor has loaded the record, and Initialize is about to count
    // the session and choose its milestones from it.
    if (edit) edit(data);
    controller->Initialize();
    return data;
  }
  void EndSession() {
    // Makes a second call, or one before any session, do nothing.
    if (!controller) return;
    // Teardown runs from user to used: the controller refers to the service and the launch, and
    // the service refers to the launch's analytics. A test may already have disposed the
    // controller, so Dispose must accept being called twice.
    controller->Dispose();
    controller.reset();
    service.reset();
    // Must come before the launch is destroyed, as the next session reads what is written here.
    launch->Save();
    launch.reset();
  }
  // The milestones the attribution SDK sent; the backend's analytics must have sent the same.
  V Milestones() const {
    const V sent = launch->sdks.attribution.Recorder().SentNames();
    // Compares order as well as names. A test that clears one recorder has to clear the other too.
    EXPECT_EQ(launch->sdks.backend.Recorder().SentNames(), sent) << "both SDKs hear every milestone";
    return sent;
  }
  // Moves the wall clock to `hour` o'clock local time on `day` of the month `months` ahead.
  static void GoTo(int months, int day, int hour) {
    const DateTime now = GetClock().Now();
    // Counted from zero so that division and remainder carry into the year. In December with
    // months = 1 this is 11 + 1 = 12, which gives the next year and month 0 + 1, January.
    int month = now.Month() - 1 + months;
    const DateTime target(now.Year() + month / 12, month % 12 + 1, day, hour, 0, 0, 0,
                          platform::core::DateTimeKind::Local);
    GetClock().JumpWall((target - now).TotalSeconds());
  }
};

TEST_F(UaAnalyticsControllerTest, TheFirstSessionSetsTheInstallTimeAndSendsItsMilestonesTwoSecondsLater) {
  // The 10th of next month is later than now on any date, and leaves room for the following days
  // within the same month.
  GoTo(1, 10, 9);
  const DateTime started = GetClock().Now();
  UaAnalyticsData& data = Session();
  EXPECT_TRUE(data.installTimeSetup);
  EXPECT_TRUE(data.InstallTime.Identical(started));
  EXPECT_EQ(data.SessionCount, 1);
  EXPECT_EQ(data.LastSessionDay, 10);
  env.Frames(1.9);
  EXPECT_TRUE(Milestones().empty());
  env.Frames(0.2);
  EXPECT_EQ(Milestones(), (V{"sessions_start_1", "day_1_session"})) << "no retention on the first session";
  EXPECT_TRUE(launch->sdks.attribution.Recorder().Sent().front().params.Empty()) << "no common parameters";

  EndSession();
  const UaAnalyticsData& reloaded = Session();
  EXPECT_TRUE(reloaded.InstallTime.Identical(started)) << "the local install time round-trips";
}

// The install is at 9:00 on the 10th. The second session comes exactly 24 h later and gets no
// retention, the third at 25 h gets it at once, and the fourth at 26 h finds it already recorded.
TEST_F(UaAnalyticsControllerTest, RetentionGoesOutOnceMoreThanADayAfterTheInstall) {
  GoTo(1, 10, 9);
  // No frames run here, so the delayed milestones of this session are not sent, yet the session
  // itself counts. The third launch is therefore the one that reports sessions_start_3.
  Session();
  GetClock().JumpWall(24 * 3600);  // exactly a day: not more
  Session();
  env.Frames(2.1);
  EXPECT_EQ(Milestones(), V{"day_1_session"});
  GetClock().JumpWall(3600);
  Session();
  EXPECT_EQ(Milestones(), V{"day_1_retention"}) << "at once, before the delayed ones";
  env.Frames(2.1);
  EXPECT_EQ(Milestones(), (V{"day_1_retention", "sessions_start_3"})) << "the day's milestone went out yesterday";
  GetClock().JumpWall(3600);
  UaAnalyticsData& data = Session();
  env.Frames(2.1);
  EXPECT_TRUE(Milestones().empty());
  EXPECT_TRUE(data.isFirstDatRetentionTracked);
}

TEST_F(UaAnalyticsControllerTest, SessionMilestonesGoOutForTheirCountsOnly) {
  struct Case {
    int session;
    V sent;
  };
  const Case cases[] = {
      {2, {}}, {3, {"sessions_start_3"}}, {4, {}}, {5, {"sessions_start_5"}}, {10, {"sessions_start_10"}}, {11, {}}};
  GoTo(1, 10, 9);
  for (const auto& c : cases) {
    Session([&](UaAnalyticsData& d) {
      // Initialize adds one, so the record is set one below the count under test.
      d.SessionCount = c.session - 1;
      d.LastSessionDay = 10;  // the same day: no day milestone
    });
    env.Frames(2.1);
    EXPECT_EQ(Milestones(), c.sent) << "session " << c.session;
  }
}

// Only the day number is compared with the last session's, not the month. A session on the 6th
// after one on the 6th of the previous month sends nothing, while the 7th does.
TEST_F(UaAnalyticsControllerTest, TheDayMilestoneFollowsTheDayOfTheMonth) {
  struct Case {
    const char* name;
    int months;  // ahead of the session before
    int day;
    int hour;
    bool sent;
  };
  const Case cases[] = {
      {"first session, on the 5th", 1, 5, 9, true},
      {"later that day", 0, 5, 18, false},
      {"the next day", 0, 6, 9, true},
      {"the 6th of the next month", 1, 6, 9, false},
      {"the 7th of that month", 0, 7, 9, true},
  };
  for (const auto& c : cases) {
    GoTo(c.months, c.day, c.hour);
    // Keeps other milestones out of the way: 20 becomes 21, which has none, and retention counts
    // as sent already. LastSessionDay is left alone because the saved value of the previous case
    // is what is being tested.
    UaAnalyticsData& data = Session([](UaAnalyticsData& d) {
      d.SessionCount = 20;
      d.isFirstDatRetentionTracked = true;
    });
    env.Frames(2.1);
    EXPECT_EQ(Milestones(), c.sent ? V{"day_1_session"} : V{}) << c.name;
    EXPECT_EQ(data.LastSessionDay, c.day) << c.name;
  }
}

TEST_F(UaAnalyticsControllerTest, FinishedModelsAndShownAdvertisementsSendTheirCounts) {
  GoTo(1, 10, 9);
  Session([](UaAnalyticsData& d) {
    d.SessionCount = 20;
    d.LastSessionDay = 10;
  });
  // Eight raises cover the milestones at 1, 3 and 7 and also show that 2, 4, 5, 6 and 8 send
  // nothing.
  for (int i = 0; i < 8; ++i) launch->Data().LevelFinished.Raise();
  EXPECT_EQ(Milestones(), (V{"level_1_finished", "level_3_finished", "level_7_finished"}));

  launch->sdks.attribution.Recorder().Clear();
  launch->sdks.backend.Recorder().Clear();
  for (int i = 0; i < 4; ++i) service->AdsShowed.Raise();
  EXPECT_TRUE(Milestones().empty());
  // Four shows came before, so this failed one is the fifth and triggers the milestone. Five more
  // then reach ten.
  auto failed = service->ShowRewardedAwaitable("spin");  // a show that fails still counts
  adapter.RewardedFailedEvent.Raise("508 : Show failed");
  EXPECT_EQ(Milestones(), V{"ad_performed_inter_5"});
  for (int i = 0; i < 5; ++i) service->AdsShowed.Raise();
  EXPECT_EQ(Milestones(), (V{"ad_performed_inter_5", "ad_performed_inter_10"}));
  // Lets the awaited show finish before its result is read.
  env.Frames(0.1);
  EXPECT_FALSE(failed.Result());
}

TEST_F(UaAnalyticsControllerTest, NothingGoesOutAfterTheRefusal) {
  GoTo(1, 10, 9);
  analyticstest::LaunchOptions options;
  options.backendWaitsForSwitch = true;  // as the program's SDK: it waits for the choice
  options.backend.readinessDelay = std::chrono::milliseconds(0);
  Session({}, /*consent=*/false, options);
  launch->Data().LevelFinished.Raise();
  // The backend must be ready before the check; an empty recorder would otherwise only mean that
  // it had not started.
  ASSERT_TRUE(launch->WaitForBackend());
  env.Frames(2.1);
  EXPECT_TRUE(launch->sdks.attribution.Recorder().Sent().empty());
  EXPECT_TRUE(launch->sdks.backend.Recorder().Sent().empty());
  // Shows that the events were discarded and are not being kept back for a later send.
  EXPECT_EQ(launch->sdks.backend.HeldCount(), 0u);
}

TEST_F(UaAnalyticsControllerTest, ASavedRecordWithOddValuesSendsNothingOdd) {
  GoTo(1, 10, 9);
  // Each value meets its own rule. -3 sessions becomes -2, and an advertisement count of -1 plus
  // one show reaches no milestone. An install time 30 days ahead gives a negative age, so no
  // retention. Day 99 differs from the 10th, so the day milestone is the one thing sent.
  UaAnalyticsData& data = Session([](UaAnalyticsData& d) {
    d.SessionCount = -3;
    d.AdsCount = -1;
    d.Level = INT_MAX;
    d.installTimeSetup = true;
    d.InstallTime = GetClock().Now().AddDays(30);  // a clock that was ahead
    d.LastSessionDay = 99;
  });
  launch->Data().LevelFinished.Raise();
  service->AdsShowed.Raise();
  env.Frames(2.1);
  EXPECT_EQ(Milestones(), V{"day_1_session"});
  EXPECT_EQ(data.Level, INT_MAX) << "a count does not wrap";
  EXPECT_EQ(data.SessionCount, -2);
  EXPECT_FALSE(data.isFirstDatRetentionTracked);
}

TEST_F(UaAnalyticsControllerTest, AMilestoneStillWaitingWhenTheSceneEndsIsDropped) {
  GoTo(1, 10, 9);
  Session();
  // Disposed directly rather than through EndSession, because the launch has to stay alive for its
  // recorders to be read and LevelFinished to be raised.
  controller->Dispose();
  env.Frames(2.1);
  EXPECT_TRUE(Milestones().empty());
  launch->Data().LevelFinished.Raise();
  EXPECT_TRUE(Milestones().empty()) << "no longer listening";
}

}  // namespace
