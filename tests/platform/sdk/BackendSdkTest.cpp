#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/AppInfo.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Http.h"
#include "platform/core/Log.h"
#include "platform/core/WorkInFlight.h"
#include "platform/sdk/backend/BackendSdk.h"
#include "platform/tasks/Scheduler.h"
#include "support/TestEnvironment.h"

using namespace std::chrono_literals;
using platform::core::AppInfo;
using platform::sdk::BackendFailureMode;
using platform::sdk::BackendSdk;
using platform::sdk::BackendSdkSettings;
using platform::sdk::ConfigValue;
using platform::sdk::DependencyStatus;
using platform::sdk::FetchStatus;

namespace {

TEST(ConfigValue, ReadsEachKindOrAnswersNothing) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> asLong;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
  };
  const Case cases[] = {
      {"42", 42, 42.0, std::nullopt},
      {"-7", -7, -7.0, std::nullopt},
      {"2.5", std::nullopt, 2.5, std::nullopt},
      {"1e3", std::nullopt, 1000.0, std::nullopt},
      {"1", 1, 1.0, true},
      {"0", 0, 0.0, false},
      {"TRUE", std::nullopt, std::nullopt, true},
      {"off", std::nullopt, std::nullopt, false},
      {"", std::nullopt, std::nullopt, false},
      {"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
      {"1e400", std::nullopt, std::nullopt, std::nullopt},
      {"NaN", std::nullopt, std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
      {"maybe", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const ConfigValue value{std::string(c.text)};
    EXPECT_EQ(value.StringValue(), c.text);
    EXPECT_EQ(value.LongValue(), c.asLong) << c.text;
    EXPECT_EQ(value.DoubleValue(), c.asDouble) << c.text;
    EXPECT_EQ(value.BooleanValue(), c.asBool) << c.text;
  }
}

TEST(ConfigValue, DocumentTakesEveryMemberAsText) {
  const auto values = platform::sdk::ParseConfigValues(
      R"({"s": "text", "i": 12, "d": 2.5, "b": true, "doc": {"value": [1, 2]}, "gone": 1, "gone": null, "dup": 1, "dup": 2})");
  ASSERT_TRUE(values);
  EXPECT_EQ(values->at("s"), "text");
  EXPECT_EQ(values->at("i"), "12");
  EXPECT_EQ(values->at("d"), "2.5");
  EXPECT_EQ(values->at("b"), "true");
  EXPECT_EQ(values->at("dup"), "2");
  EXPECT_FALSE(values->contains("gone"));
  // A document written inline reads back as the same document.
  const auto inner = platform::sdk::ParseConfigValues(R"({"k": )" + values->at("doc") + "}");
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->at("k"), values->at("doc"));
  // What is written reads back unchanged.
  EXPECT_EQ(platform::sdk::ParseConfigValues(platform::sdk::WriteConfigValues(*values)), values);
}

TEST(ConfigValue, DocumentThatIsNoObjectOfValuesIsAnError) {
  for (const char* text : {"", "[1, 2]", "\"text\"", "{\"a\": 1", "{\"a\": NaN}", "<html></html>"}) {
    std::string error;
    EXPECT_FALSE(platform::sdk::ParseConfigValues(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

class BackendSdkTest : public ::testing::Test {
 protected:
  void TearDown() override { AppInfo::SetInternetReachable(true); }

  BackendSdkSettings Settings(std::string source = {}) {
    BackendSdkSettings s;
    s.source = std::move(source);
    s.readinessDelay = 0ms;
    s.fetchLatency = 500ms;
    s.storageFolder = dir.Path() / "backend";
    return s;
  }
  std::filesystem::path WriteSource(const std::string& text) {
    const auto path = dir.Path() / "remote.json";
    EXPECT_TRUE(platform::core::WriteTextFile(path, text));
    return path;
  }
  // Runs frames of 0.25 s until the fetch answered (at most `frames`).
  std::optional<FetchStatus> FetchAndWait(BackendSdk& sdk, std::chrono::seconds cacheAge = 0s, int frames = 40) {
    std::optional<FetchStatus> answer;
    sdk.Fetch(cacheAge, [&](FetchStatus s) { answer = s; });
    for (int i = 0; i < frames && !answer; ++i) platform::tasks::RunFrame(0.25f);
    return answer;
  }

  testsupport::TempDir dir;
  platform::tasks::ScopedScheduler scheduler;
  // Frames wait for the file read on its worker, as a headless run's do.
  platform::core::ScopedWorkMode settled{platform::core::WorkInFlight::Mode::Settled};
};

// The check answers from its worker thread; where answers of real work are settled (headless runs)
// the answer waits for the main thread's settle instead, and a delay on the game clock passes only
// with frames.
TEST_F(BackendSdkTest, DependencyCheckAnswersOnAWorkerThreadOrAtTheSettle) {
  using Mode = platform::core::WorkInFlight::Mode;
  struct Case {
    Mode mode;
    bool onGameClock;
  };
  for (const Case c : {Case{Mode::Free, false}, Case{Mode::Settled, false}, Case{Mode::Settled, true}}) {
    platform::core::ScopedWorkMode mode(c.mode);
    auto settings = Settings();
    settings.readinessStatus = DependencyStatus::UnavailableMissing;
    settings.readinessDelay = 200ms;
    settings.readinessDelayOnGameClock = c.onGameClock;
    BackendSdk sdk(settings);
    std::atomic<bool> done{false};
    std::thread::id answeredOn;
    DependencyStatus answered = DependencyStatus::Available;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
      answered = status;
      answeredOn = std::this_thread::get_id();
      done = true;
    });
    const std::string tag = c.mode == Mode::Free ? "free" : (c.onGameClock ? "settled, game clock" : "settled");
    if (c.mode == Mode::Free) {
      for (int i = 0; i < 5000 && !done; ++i) std::this_thread::sleep_for(1ms);
      ASSERT_TRUE(done) << tag;
      EXPECT_NE(answeredOn, std::this_thread::get_id()) << tag;
    } else {
      // Real time passes without an answer; then frames settle it.
      std::this_thread::sleep_for(300ms);
      EXPECT_FALSE(done) << tag;
      platform::tasks::RunFrame(0.1f);
      EXPECT_EQ(done.load(), !c.onGameClock) << tag << ": after one frame";
      for (int i = 0; i < 3 && !done; ++i) platform::tasks::RunFrame(0.1f);
      ASSERT_TRUE(done) << tag;
      EXPECT_EQ(answeredOn, std::this_thread::get_id()) << tag;
    }
    EXPECT_EQ(answered, DependencyStatus::UnavailableMissing) << tag;
  }
}

TEST_F(BackendSdkTest, DestroyingTheSdkDropsAnUnansweredCheck) {
  auto settings = Settings();
  settings.readinessDelay = 1h;
  std::atomic<bool> called{false};
  {
    BackendSdk sdk(settings);
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { called = true; });
  }
  EXPECT_FALSE(called);
}

TEST_F(BackendSdkTest, FetchedValuesBecomeActiveOnlyWhenActivated) {
  BackendSdk sdk(Settings(WriteSource(R"({"balance_id": "balance_old", "gift_interval": 30})").string()));
  std::optional<FetchStatus> answer;
  sdk.Fetch(0s, [&](FetchStatus s) { answer = s; });
  platform::tasks::RunFrame(0.25f);
  EXPECT_FALSE(answer) << "answered before its latency";
  for (int i = 0; i < 4 && !answer; ++i) platform::tasks::RunFrame(0.25f);
  ASSERT_EQ(answer, FetchStatus::Success);
  EXPECT_TRUE(sdk.ActiveKeys().empty());
  EXPECT_TRUE(sdk.Activate());
  EXPECT_FALSE(sdk.Activate()) << "nothing new to activate";
  EXPECT_EQ(sdk.ActiveKeys(), (std::vector<std::string>{"balance_id", "gift_interval"}));
  EXPECT_EQ(sdk.GetValue("gift_interval")->LongValue(), 30);
  EXPECT_FALSE(sdk.GetValue("missing"));
}

TEST_F(BackendSdkTest, ActivatedValuesAreThereInTheNextRun) {
  const auto source = WriteSource(R"({"balance_id": "balance_old"})").string();
  {
    BackendSdk sdk(Settings(source));
    ASSERT_EQ(FetchAndWait(sdk), FetchStatus::Success);
    sdk.Activate();
  }
  {
    BackendSdk sdk(Settings());  // no source this time
    EXPECT_EQ(sdk.GetValue("balance_id")->StringValue(), "balance_old");
    EXPECT_EQ(FetchAndWait(sdk), FetchStatus::Failure);
    EXPECT_FALSE(sdk.Activate());
    EXPECT_TRUE(sdk.HasActiveKey("balance_id")) << "a failed fetch leaves the active values";
  }
}

TEST_F(BackendSdkTest, UnreadableStoreIsMovedAsideAndTheSdkStartsEmpty) {
  const auto store = dir.Path() / "backend" / BackendSdk::kStoreFileName;
  ASSERT_TRUE(platform::core::WriteTextFile(store, "{\"truncated"));
  platform::log::LogCapture log;
  BackendSdk sdk(Settings());
  EXPECT_TRUE(sdk.ActiveKeys().empty());
  EXPECT_TRUE(log.Contains("cannot be read", platform::log::Level::Error));
  EXPECT_FALSE(platform::core::Exists(store));
  bool movedAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "backend"))
    movedAside |= entry.path().filename().string().starts_with("remote_config.json.corrupt-");
  EXPECT_TRUE(movedAside);
}

TEST_F(BackendSdkTest, FetchFailuresLeaveTheFetchedValuesAlone) {
  struct Case {
    const char* name;
    std::string source;
    bool reachable;
    BackendFailureMode mode;
    FetchStatus expected;
  };
  const std::string good = WriteSource(R"({"a": 1})").string();
  const Case cases[] = {
      {"offline", good, false, BackendFailureMode::None, FetchStatus::Failure},
      {"failure mode", good, true, BackendFailureMode::FetchError, FetchStatus::Failure},
      {"cancel mode", good, true, BackendFailureMode::FetchCancelled, FetchStatus::Cancelled},
      {"no source", "", true, BackendFailureMode::None, FetchStatus::Failure},
      {"missing file", (dir.Path() / "none.json").string(), true, BackendFailureMode::None, FetchStatus::Failure},
  };
  for (const Case& c : cases) {
    BackendSdk sdk(Settings(c.source));
    sdk.SetFailureMode(c.mode);
    AppInfo::SetInternetReachable(c.reachable);
    EXPECT_EQ(FetchAndWait(sdk), c.expected) << c.name;
    EXPECT_FALSE(sdk.Activate()) << c.name;
    AppInfo::SetInternetReachable(true);
  }
}

TEST_F(BackendSdkTest, SourceThatIsNoValueDocumentFailsWithAnError) {
  BackendSdk sdk(Settings(WriteSource("[1, 2, 3]").string()));
  platform::log::LogCapture log;
  EXPECT_EQ(FetchAndWait(sdk), FetchStatus::Failure);
  EXPECT_TRUE(log.Contains("is not a document of values", platform::log::Level::Error));
}

TEST_F(BackendSdkTest, UrlSourceGoesThroughTheHttpClient) {
  const std::string url = "https://config.example/remote.json";
  auto http = std::make_shared<platform::core::FakeHttpClient>();
  BackendSdk sdk(Settings(url), http);

  http->SetAnswer(url, platform::core::HttpResult::Answer(503, "busy"));
  EXPECT_EQ(FetchAndWait(sdk), FetchStatus::Failure);

  http->SetAnswer(url, platform::core::HttpResult::Answer(200, R"({"balance_id": "balance_new"})"));
  EXPECT_EQ(FetchAndWait(sdk), FetchStatus::Success);
  sdk.Activate();
  EXPECT_EQ(sdk.GetValue("balance_id")->StringValue(), "balance_new");
  EXPECT_EQ(http->Requests().size(), 2u);

  // Inside its cache age a fetch is answered from the last one, without a request.
  EXPECT_EQ(FetchAndWait(sdk, 60s), FetchStatus::Success);
  EXPECT_EQ(http->Requests().size(), 2u);
  EXPECT_EQ(FetchAndWait(sdk, 0s), FetchStatus::Success);
  EXPECT_EQ(http->Requests().size(), 3u);
}

TEST_F(BackendSdkTest, FetchRequestedOnAWorkerAnswersOnTheMainThread) {
  BackendSdk sdk(Settings(WriteSource("{}").string()));
  std::optional<std::thread::id> answeredOn;
  std::thread worker([&] { sdk.Fetch(0s, [&](FetchStatus) { answeredOn = std::this_thread::get_id(); }); });
  worker.join();
  for (int i = 0; i < 10 && !answeredOn; ++i) platform::tasks::RunFrame(0.25f);
  ASSERT_TRUE(answeredOn);
  EXPECT_EQ(*answeredOn, std::this_thread::get_id());
}

TEST_F(BackendSdkTest, RecordsEveryCall) {
  BackendSdk sdk(Settings());
  sdk.LogEvent("level_start", {{"level", std::int64_t{3}}, {"name", std::string("House")}});
  FetchAndWait(sdk);
  sdk.Activate();
  EXPECT_EQ(sdk.RecordedCalls(), (std::vector<std::string>{"LogEvent(level_start)", "Fetch(0)", "Activate"}));
  ASSERT_EQ(sdk.LoggedEvents().size(), 1u);
  EXPECT_EQ(sdk.LoggedEvents()[0].parameters[0].value,
            (decltype(platform::sdk::BackendParameter::value){std::int64_t{3}}));
}

}  // namespace
