/*
 * Tests remote configuration at two levels: BackendRemoteConfig alone over a backend SDK, and
 * GameRemoteConfig inside a full project context. Values come from a JSON file or a local HTTP
 * server, are fetched and activated by the SDK, and are then read by key and type. Fetches finish
 * only while frames are run, so tests wait through RunFramesUntil. SDKs that use the same storage
 * folder can see values activated earlier, which one test relies on and another avoids.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "config/BackendRemoteConfig.h"
#include "config/GameRemoteConfig.h"
#include "config/RemoteConfigInstaller.h"
#include "platform/core/DataFolder.h"
#include "platform/di/Context.h"
#include "platform/engine/World.h"
#include "platform/json/Readers.h"
#include "platform/sdk/backend/BackendSdk.h"
#include "platform/tasks/Scheduler.h"
#include "services/backend/BackendService.h"
#include "services/backend/IntegrationInstaller.h"
#include "support/TestEnvironment.h"

using namespace std::chrono_literals;
using game::config::BackendRemoteConfig;
using game::config::GameRemoteConfig;
using game::config::RemoteValue;
using game::config::RemoteValueType;
using game::services::BackendService;
using platform::sdk::BackendFailureMode;
using platform::sdk::BackendSdk;
using platform::sdk::BackendSdkSettings;

namespace {

// Inherits the constructors and makes SetBackendInitialized public, so a test decides when the
// backend counts as ready.
class SettableBackendService : public BackendService {
 public:
  using BackendService::BackendService;
  using BackendService::SetBackendInitialized;
};

// Keeps the temporary folder and the scheduler alive for the whole test, longer than the SDKs and
// providers that test bodies create.
class BackendRemoteConfigTest : public ::testing::Test {
 protected:
  // An empty source means there is nothing to fetch from. The storage folder depends only on dir,
  // so two SDKs built in one test share it unless the test changes it.
  BackendSdkSettings Settings(std::string source = {}) {
    BackendSdkSettings s;
    s.source = std::move(source);
    s.readinessDelay = 1ms;
    s.fetchLatency = 100ms;
    s.storageFolder = dir.Path() / "backend";
    return s;
  }
  std::string WriteSource(const std::string& text) {
    const auto path = dir.Path() / "remote.json";
    EXPECT_TRUE(platform::core::WriteTextFile(path, text));
    return path.string();
  }
  // Runs frames, giving worker threads a moment between them, until `done` (bounded, so a broken build
  // cannot hang the run).
  bool RunFramesUntil(const std::function<bool()>& done) {
    // At most 5000 rounds with at least 1 ms of sleep each, so a condition that never holds gives
    // up after several seconds. Each round also advances the scheduler by 0.1 s, which lets timed
    // waits pass quickly.
    for (int i = 0; i < 5000 && !done(); ++i) {
      platform::tasks::RunFrame(0.1f);
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }
  // Bypasses the provider and talks to the SDK directly, so reading values can be tested without
  // the provider's own fetch.
  void FetchAndActivate(BackendSdk& sdk) {
    bool answered = false;
    sdk.Fetch(0s, [&](platform::sdk::FetchStatus) { answered = true; });
    ASSERT_TRUE(RunFramesUntil([&] { return answered; }));
    sdk.Activate();
  }

  testsupport::TempDir dir;
  platform::tasks::ScopedScheduler scheduler;
};

TEST_F(BackendRemoteConfigTest, ReadsActiveValuesAsEachFieldType) {
  BackendSdk sdk(Settings(WriteSource(R"({"text": "abc", "int": 42, "negative": -7, "big": 4294967296,
      "ratio": 2.5, "hugeFloat": 1e39, "hugeDouble": 1e300, "yes": "yes", "one": 1, "blank": ""})")));
  FetchAndActivate(sdk);
  SettableBackendService backend(sdk);
  BackendRemoteConfig provider(backend, sdk);

  struct Case {
    const char* key;
    RemoteValueType type;
    std::optional<RemoteValue> expected;
  };
  // A value that does not fit the requested type gives nothing rather than a rounded or cut one:
  // 2.5 is not an Int, 4294967296 is 2^32, and 1e39 is above the largest float, about 3.4e38. An
  // empty string is a valid false, unlike a missing key.
  const Case cases[] = {
      {"text", RemoteValueType::String, RemoteValue(std::string("abc"))},
      {"int", RemoteValueType::String, RemoteValue(std::string("42"))},
      {"int", RemoteValueType::Int, RemoteValue(42)},
      {"negative", RemoteValueType::Int, RemoteValue(-7)},
      {"big", RemoteValueType::Int, std::nullopt},  // does not fit 32 bits: not truncated
      {"big", RemoteValueType::Long, RemoteValue(std::int64_t{4294967296})},
      {"ratio", RemoteValueType::Int, std::nullopt},
      {"ratio", RemoteValueType::Float, RemoteValue(2.5f)},
      {"ratio", RemoteValueType::Double, RemoteValue(2.5)},
      {"hugeFloat", RemoteValueType::Float, std::nullopt},
      {"hugeFloat", RemoteValueType::Double, RemoteValue(1e39)},
      {"hugeDouble", RemoteValueType::Double, RemoteValue(1e300)},
      {"text", RemoteValueType::Double, std::nullopt},
      {"text", RemoteValueType::Bool, std::nullopt},
      {"yes", RemoteValueType::Bool, RemoteValue(true)},
      {"one", RemoteValueType::Bool, RemoteValue(true)},
      {"blank", RemoteValueType::Bool, RemoteValue(false)},
      {"missing", RemoteValueType::String, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(provider.GetValue(c.key, c.type), c.expected) << c.key << " as " << game::config::ToString(c.type);
  }
  EXPECT_TRUE(provider.HasKey("blank"));
  EXPECT_FALSE(provider.HasKey("missing"));
}

TEST_F(BackendRemoteConfigTest, FetchWaitsForTheBackendThenActivates) {
  BackendSdk sdk(Settings(WriteSource(R"({"balance_id": "balance_old"})")));
  SettableBackendService backend(sdk);
  BackendRemoteConfig provider(backend, sdk);
  const auto task = provider.FetchFromServerAsync();
  // Thirty frames of 0.1 s pass 3 s of scheduler time, far more than the 100 ms fetch latency, so
  // an early fetch would have shown itself.
  for (int i = 0; i < 30; ++i) platform::tasks::RunFrame(0.1f);
  EXPECT_FALSE(task.IsCompleted()) << "no fetch before the backend is ready";
  EXPECT_TRUE(sdk.RecordedCalls().empty());
  EXPECT_EQ(backend.OnInitialize.Count(), 1u) << "waiting for the readiness";

  backend.SetBackendInitialized(true);
  ASSERT_TRUE(RunFramesUntil([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.Result());
  EXPECT_TRUE(provider.HasKey("balance_id"));
  // The exact list shows that activation follows the fetch and that each happened once.
  EXPECT_EQ(sdk.RecordedCalls(), (std::vector<std::string>{"Fetch(0)", "Activate"}));
  EXPECT_EQ(backend.OnInitialize.Count(), 0u) << "the handler removed itself when the backend became ready";

  // A second fetch on a ready backend starts at once, and its handler does not stay registered.
  const auto again = provider.FetchFromServerAsync();
  EXPECT_EQ(backend.OnInitialize.Count(), 0u);
  ASSERT_TRUE(RunFramesUntil([&] { return again.IsCompleted(); }));
  // Two calls, Fetch and Activate, for each of the two fetches.
  EXPECT_EQ(sdk.RecordedCalls().size(), 4u);
}

// The result and the values are independent: a cancelled fetch returns true, yet the key is still
// absent because nothing new was activated.
TEST_F(BackendRemoteConfigTest, OnlyAnErrorCountsAsAFailedFetch) {
  struct Case {
    BackendFailureMode mode;
    bool result;
  };
  for (const Case& c : {Case{BackendFailureMode::None, true}, Case{BackendFailureMode::FetchError, false},
                        Case{BackendFailureMode::FetchCancelled, true}}) {
    auto settings = Settings(WriteSource(R"({"a": 1})"));
    // Each mode gets its own folder; otherwise the value activated in the None case could be found
    // by the failing cases after it.
    settings.storageFolder = dir.Path() / ("backend-" + std::to_string(static_cast<int>(c.mode)));
    BackendSdk sdk(settings);
    sdk.SetFailureMode(c.mode);
    SettableBackendService backend(sdk);
    backend.SetBackendInitialized(true);
    BackendRemoteConfig provider(backend, sdk);
    const auto task = provider.FetchFromServerAsync();
    ASSERT_TRUE(RunFramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), c.result) << static_cast<int>(c.mode);
    EXPECT_EQ(provider.HasKey("a"), c.mode == BackendFailureMode::None) << static_cast<int>(c.mode);
  }
}

// The project context as the game builds it, over an SDK the test configures.
class RemoteConfigContextTest : public BackendRemoteConfigTest {
 protected:
  // One start of the game. The SDK is declared before the context because the installer is given a
  // reference to it, so it must be destroyed after the context.
  struct Run {
    explicit Run(BackendSdkSettings settings) : sdk(std::move(settings)), context("Project") {
      context.AddInstaller(std::make_unique<game::services::IntegrationInstaller>(sdk));
      context.AddInstaller(std::make_unique<game::config::RemoteConfigInstaller>());
      context.Start();
      config = &context.GetContainer().Resolve<GameRemoteConfig>();
      // Subscribed after Start, so an update raised during Start itself would not be recorded in
      // updates.
      config->OnUpdated.Add([this](bool fromServer) { updates.push_back(fromServer); });
    }
    BackendSdk sdk;
    platform::di::Context context;
    GameRemoteConfig* config = nullptr;
    std::vector<bool> updates;
  };

  // Loads the shipped asset so that expectations follow its contents instead of repeating them.
  // UpdateFields must run before TapData is read from the copy.
  GameRemoteConfig Defaults() {
    GameRemoteConfig asset;
    const auto text = platform::core::ReadTextFile(testsupport::ContentDir() / "Common/GameRemoteSO.json");
    EXPECT_TRUE(text && platform::json::ReadExact(*text, asset));
    asset.UpdateFields(false);  // parses the documents
    return asset;
  }

  platform::engine::World world;
};

TEST_F(RemoteConfigContextTest, ServedValuesArriveWithOnUpdatedFromServer) {
  httplib::Server server;
  // Atomic because the handler counts on the server's thread while the test reads on its own.
  std::atomic<int> requests{0};
  server.Get("/remote.json", [&](const httplib::Request&, httplib::Response& res) {
    ++requests;
    res.set_content(R"({"balance_id": "balance_old", "gift_interval": "45", "ad_inter_enabled": false,
        "tap_parameters": {"value": [{"BalanceId": "balance_old", "TapIncomeData": {"startTapIncome": 7}}]}})",
                    "application/json");
  });
  // Binding happens before the thread starts, so the port is known for the URL and the socket
  // exists before the first request.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serverThread([&] { server.listen_after_bind(); });
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/remote.json";
  const GameRemoteConfig defaults = Defaults();

  {
    Run run(Settings(url));
    EXPECT_EQ(run.config->currentBalanceId, defaults.currentBalanceId) << "nothing stored yet";
    ASSERT_TRUE(RunFramesUntil([&] { return run.updates.size() == 1; }));
    EXPECT_EQ(run.updates, std::vector<bool>{true});
    EXPECT_EQ(run.config->currentBalanceId, "balance_old");
    // The server sends this number as the string "45", and it must still arrive as a float.
    EXPECT_EQ(run.config->giftInterval, 45.0f);
    EXPECT_FALSE(run.config->interEnabled);
    EXPECT_EQ(run.config->TapData().startTapIncome, 7.0f);
    EXPECT_EQ(run.config->maxOfflineSecCount, defaults.maxOfflineSecCount) << "keys the server lacks keep the asset's";
    EXPECT_EQ(requests.load(), 1);
  }
  // Stop has to come before join, since the thread stays in its listen loop until the server is
  // stopped.
  server.stop();
  serverThread.join();

  // The next run starts with the values activated before, ahead of any fetch (here: none can succeed).
  Run next(Settings());
  // This SDK has the same storage folder but no source and the server is gone, so the values can
  // only come from what the first run stored.
  EXPECT_EQ(next.config->currentBalanceId, "balance_old");
  EXPECT_EQ(next.config->giftInterval, 45.0f);
}

TEST_F(RemoteConfigContextTest, WithoutASourceTheGameRunsOnItsDefaults) {
  const GameRemoteConfig defaults = Defaults();
  Run run(Settings());
  // Counts the fetch attempts made so far by adding 1 for each matching recorded call.
  const auto fetches = [&] {
    int n = 0;
    for (const auto& call : run.sdk.RecordedCalls()) n += call == "Fetch(0)";
    return n;
  };
  ASSERT_TRUE(RunFramesUntil([&] { return fetches() == defaults.requeryAttemptsCount; }));
  // Another 5 s of scheduler time, giving one attempt too many the chance to appear before the
  // count is checked again.
  for (int i = 0; i < 50; ++i) platform::tasks::RunFrame(0.1f);
  EXPECT_EQ(fetches(), defaults.requeryAttemptsCount) << "every attempt failed, then silence";
  // Failed fetches must not announce an update, and the fields keep the asset's values.
  EXPECT_TRUE(run.updates.empty());
  EXPECT_EQ(run.config->currentBalanceId, defaults.currentBalanceId);
  EXPECT_EQ(run.config->TapData().startTapIncome, defaults.TapData().startTapIncome);
}

}  // namespace
