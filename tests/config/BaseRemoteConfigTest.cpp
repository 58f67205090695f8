#include <gtest/gtest.h>

#include <vector>

#include "config/BaseRemoteConfig.h"
#include "config/FakeRemoteConfigProvider.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/tasks/Scheduler.h"
#include "support/TestEnvironment.h"

using game::config::BaseRemoteConfig;
using game::config::RemoteFieldList;
using game::config::RemoteRange;
using game::config::RemoteValue;
using platform::core::AppInfo;
using testsupport::FakeRemoteConfigProvider;

namespace {

// A small record with one field of each type.
class TestRecord : public BaseRemoteConfig {
 public:
  std::string name = "asset";
  int count = 1;
  std::int64_t big = 2;
  float ratio = 0.5f;
  double delay = 3.0;
  bool enabled = false;
  int parsed = 0;
  std::vector<bool> updates;

  TestRecord() {
    OnUpdated.Add([this](bool fromServer) { updates.push_back(fromServer); });
  }

 protected:
  void DescribeRemoteFields(RemoteFieldList& f) override {
    f.Add("name", name);
    f.Add("count", count);
    f.Add("big", big);
    f.Add("ratio", ratio);
    f.Add("delay", delay, RemoteRange::AtLeast(0));
    f.Add("enabled", enabled);
  }
  void OnUpdatedCalled() override { ++parsed; }
};

class BaseRemoteConfigTest : public ::testing::Test {
 protected:
  void TearDown() override { AppInfo::SetInternetReachable(true); }

  // Runs frames of 0.25 s until game time `seconds`, switching the network on at `onlineAt`.
  void RunUntil(double seconds, double onlineAt = -1) {
    auto& clock = platform::core::GetClock();
    while (clock.TimeSinceStart() < seconds) {
      if (onlineAt >= 0 && clock.TimeSinceStart() >= onlineAt) AppInfo::SetInternetReachable(true);
      platform::tasks::RunFrame(0.25f);
    }
  }

  platform::tasks::ScopedScheduler scheduler;
  FakeRemoteConfigProvider provider;
};

TEST_F(BaseRemoteConfigTest, StartUpdateCopiesPresentKeysAndKeepsTheRest) {
  provider.values = {{"name", std::string("remote")}, {"count", 7}, {"enabled", true}};
  TestRecord record;
  record.Construct(provider);
  EXPECT_EQ(record.name, "remote");
  EXPECT_EQ(record.count, 7);
  EXPECT_TRUE(record.enabled);
  EXPECT_EQ(record.big, 2);
  EXPECT_EQ(record.delay, 3.0);
  EXPECT_EQ(record.updates, std::vector<bool>{false});
  EXPECT_EQ(record.parsed, 1);
  ASSERT_TRUE(record.PropertyMetas());
  EXPECT_EQ(record.PropertyMetas()->front().name, "name");

  record.Initialize();  // runs once
  EXPECT_EQ(record.updates.size(), 1u);
}

TEST_F(BaseRemoteConfigTest, BadValueIsLoggedAndSkippedAndTheOthersStillApply) {
  struct Case {
    const char* key;
    RemoteValue value;
  };
  const Case cases[] = {
      {"count", std::string("seven")},  // does not convert
      {"ratio", 2.0},                   // a double where a float is wanted: the provider did not convert it
      {"enabled", 1},
      {"delay", -1.0},  // a negative duration
  };
  for (const Case& c : cases) {
    FakeRemoteConfigProvider p;
    p.values = {{c.key, c.value}, {"name", std::string("remote")}, {"big", std::int64_t{1} << 40}};
    platform::log::LogCapture log;
    TestRecord record;
    record.Construct(p);
    EXPECT_EQ(log.Count(platform::log::Level::Error), 1) << c.key;
    EXPECT_TRUE(log.Contains(c.key, platform::log::Level::Error)) << c.key;
    EXPECT_EQ(record.count, 1) << c.key;
    EXPECT_EQ(record.ratio, 0.5f) << c.key;
    EXPECT_FALSE(record.enabled) << c.key;
    EXPECT_EQ(record.delay, 3.0) << c.key;
    EXPECT_EQ(record.name, "remote") << c.key;
    EXPECT_EQ(record.big, std::int64_t{1} << 40) << c.key;
    EXPECT_EQ(record.updates, std::vector<bool>{false}) << c.key;
  }
}

TEST_F(BaseRemoteConfigTest, SuccessfulFetchUpdatesFromTheServerOnce) {
  provider.fetchAnswers = {true};
  provider.serverValues = {{"count", 9}};
  TestRecord record;
  record.requeryAttemptsCount = 3;
  record.Construct(provider);
  RunUntil(10);
  EXPECT_EQ(record.count, 9);
  EXPECT_EQ(record.updates, (std::vector<bool>{false, true}));
  EXPECT_EQ(provider.fetchTimes.size(), 1u);
}

TEST_F(BaseRemoteConfigTest, NoAttemptsMeansNoFetch) {
  TestRecord record;
  record.requeryAttemptsCount = 0;
  record.Construct(provider);
  RunUntil(10);
  EXPECT_TRUE(provider.fetchTimes.empty());
  EXPECT_EQ(record.updates, std::vector<bool>{false});
}

TEST_F(BaseRemoteConfigTest, OnlineRetriesFollowAtOnceUntilTheAttemptsAreUsed) {
  TestRecord record;
  record.requeryAttemptsCount = 3;
  record.Construct(provider);
  RunUntil(30);
  EXPECT_EQ(provider.fetchTimes, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(record.updates, std::vector<bool>{false});
}

TEST_F(BaseRemoteConfigTest, OfflineWaitsGrowWithTheCoefficient) {
  struct Case {
    int coefficient;
    int attempts;
    double onlineAt;  // -1: never
    std::vector<double> fetchTimes;
  };
  const Case cases[] = {
      {2, 4, -1, {0}},      // waits 1, 2, 4, then out of attempts
      {2, 4, 2.5, {0, 3}},  // online during the second wait: attempt 3 at the next check, then out
      {2, 5, 6, {0, 7}},    // waits 1, 2, 4: the check at 7 s finds the network
      {1, 5, 2.5, {0, 3}},  // every wait is 1 s
      {3, 4, 3.5, {0, 4}},  // waits 1, 3
      {2, 3, 0.5, {0, 1}},  // online after the first wait: attempt 2
      {2, 2, 0.5, {0}},     // online after the first wait, but attempt 2 is one too many
      {2, 1, 0.5, {0}},     // no attempt left for a wait
  };
  for (const Case& c : cases) {
    platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
    FakeRemoteConfigProvider p;
    AppInfo::SetInternetReachable(false);
    {
      TestRecord record;
      record.requeryAttemptsCount = c.attempts;
      record.exponentialBackoffCoefficient = c.coefficient;
      record.Construct(p);
      RunUntil(60, c.onlineAt);
    }
    EXPECT_EQ(p.fetchTimes, c.fetchTimes)
        << "C=" << c.coefficient << " R=" << c.attempts << " online at " << c.onlineAt;
  }
}

TEST_F(BaseRemoteConfigTest, HugeWaitsStayInRange) {
  AppInfo::SetInternetReachable(false);
  TestRecord record;
  record.requeryAttemptsCount = 10;
  record.exponentialBackoffCoefficient = 1'000'000;
  record.Construct(provider);
  // Waits of 1 s, 1e6 s, 1e12 s, then beyond what milliseconds can count.
  for (double jump : {2.0, 1e6, 1e12, 1e18}) {
    platform::core::GetClock().Advance(jump);
    platform::tasks::RunFrame(0.25f);
  }
  AppInfo::SetInternetReachable(true);
  platform::core::GetClock().Advance(1e19);
  platform::tasks::RunFrame(0.25f);
  // Five waits counted attempts 1 to 5; online again, attempts 6 to 9 follow at once.
  EXPECT_EQ(provider.fetchTimes.size(), 5u) << testing::PrintToString(provider.fetchTimes);
}

TEST_F(BaseRemoteConfigTest, ChainEndsWithTheRecord) {
  AppInfo::SetInternetReachable(false);
  {
    TestRecord record;
    record.requeryAttemptsCount = 5;
    record.Construct(provider);
  }
  AppInfo::SetInternetReachable(true);
  RunUntil(20);
  EXPECT_EQ(provider.fetchTimes.size(), 1u);
}

}  // namespace
