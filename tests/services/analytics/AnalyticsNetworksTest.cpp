/*
 * Checks what five analytics networks send, hold back or drop, by reading the recorders of their
 * simulated SDKs. The backend and social networks share a pattern: an event tracked before the SDK
 * is ready waits in an EventBuffer and goes out, in order, when readiness comes, and early consent
 * waits likewise. Backend readiness is a flag set from a worker thread, while the social SDK
 * answers after a delay that the test's frames run through. The attribution, product and metrics
 * networks are checked for how they start, what they forward and how consent switches them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frame/MonoEventsBroadcaster.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AnalyticsTestWorld.h"
#include "services/analytics/AttributionAnalyticsNetwork.h"
#include "services/analytics/BackendAnalyticsNetwork.h"
#include "services/analytics/CommonParametersProvider.h"
#include "services/analytics/MetricsAnalyticsNetwork.h"
#include "services/analytics/ProductAnalyticsNetwork.h"
#include "services/analytics/SocialAnalyticsNetwork.h"

using game::services::AnalyticsService;
using game::services::BackendAnalyticsNetwork;
using game::services::EventBuffer;
using game::services::EventFlusher;
using platform::core::EnumValue;
using platform::core::ParamMap;
using platform::core::ParamNull;
using platform::core::ParamValue;
using platform::sdk::BackendParameter;

namespace {

// Opens the flag's setter, which only the dependency check's answer uses in the game.
class SettableBackendService : public game::services::BackendService {
 public:
  using BackendService::BackendService;
  using BackendService::SetBackendInitialized;
};

// Returns the recorded calls that start with the prefix, in their order and with repeats.
// Searching backwards from position 0 can match only at the start, which makes rfind a starts-with
// test.
std::vector<std::string> Calls(const platform::sdk::SdkRecorder& recorder, std::string_view prefix) {
  std::vector<std::string> out;
  for (const auto& call : recorder.Calls()) {
    if (call.rfind(prefix, 0) == 0) out.push_back(call);
  }
  return out;
}

class AnalyticsNetworksTest : public ::testing::Test {
 protected:
  // The launch is built from env and sdks refers into the launch, so the three must stay in this
  // order.
  analyticstest::AnalyticsEnv env;
  analyticstest::Launch launch{env};
  platform::sdk::AnalyticsSdks& sdks = launch.sdks;
};

// ---- backend ---------------------------------------------------------------------------------------------

class BackendNetworkTest : public AnalyticsNetworksTest {
 protected:
  // A separate SDK and service, with the launch's settings, leave the moment of readiness to the
  // test. The events still go to the launch's recorder through sdks.backend.
  platform::sdk::BackendSdk backendSdk{launch.backendSdk.Settings()};
  SettableBackendService service{backendSdk};
  EventBuffer buffer;
  EventFlusher flusher;
  // Declared last, so it is destroyed before the service, buffer and flusher it was given.
  BackendAnalyticsNetwork network{service, sdks.backend, buffer, flusher};

  // Readiness, answered from a worker thread as the SDK's check does.
  void BecomeReadyOnAWorker() {
    std::thread worker([this] { service.SetBackendInitialized(true); });
    // After the join, everything the setter did on the worker has finished, so a test can check
    // the results without waiting.
    worker.join();
  }
};

TEST(BackendAnalyticsNetwork, ParametersBecomeTypedBackendParametersOrAreLeftOut) {
  // Holds one value of each kind. Text and numbers pass, with int32 widened to int64 and float to
  // double; bool, enum and null have no backend form and are left out. 0.5 is exact in both
  // floating types, so plain equality works.
  const ParamMap params{{"text", std::string("1.2K")},
                        {"int32", std::int32_t{-7}},
                        {"int64", std::int64_t{1714557600250}},
                        {"float", 0.5f},
                        {"double", 2.25},
                        {"bool", true},
                        {"enum", EnumValue{2, "feedback"}},
                        {"null", ParamNull{}}};
  const std::vector<BackendParameter> expected = {{"text", std::string("1.2K")},
                                                  {"int32", std::int64_t{-7}},
                                                  {"int64", std::int64_t{1714557600250}},
                                                  {"float", 0.5},
                                                  {"double", 2.25}};
  EXPECT_EQ(BackendAnalyticsNetwork::ToBackendParameters(&params), expected);
  EXPECT_TRUE(BackendAnalyticsNetwork::ToBackendParameters(nullptr).empty());
}

TEST_F(BackendNetworkTest, AListedEventWaitsForReadinessAndGoesOutWithItsCommonParametersTyped) {
  auto& provider = launch.Container().Resolve<game::services::CommonParametersProvider>();
  // This pipeline has the network under test as its only one, while the provider comes from the
  // launch and so reads the same player data and wallet that are changed below.
  AnalyticsService pipeline({&network}, provider);
  network.Init();
  pipeline.ShareData(true);
  // These values must be set before Track, because the common parameters describe the state at
  // that moment. 1500 coins become the text "1.5K", and level 2 appears as both floor and
  // level_number.
  launch.Data().PlayerData().lastLevelId = "Mill";
  launch.Data().PlayerData().level = 2;
  launch.Wallet().TryUpdateWallet("coins", 1500);

  // Taken before the clock advances. A timestamp made at sending time would be later than this one
  // and fail the comparison below.
  const std::int64_t trackedAt = platform::core::GetClock().UtcNow().ToUnixMilliseconds();
  ParamMap params{{"attribution_id", std::string("device-1")}, {"is_rewarded", true}};
  pipeline.Track("bi_install", &params);
  pipeline.Track("game_settings_saved", nullptr);
  EXPECT_TRUE(sdks.backend.Recorder().Sent().empty());
  EXPECT_EQ(buffer.Count(), 1u) << "only the listed event is held";

  platform::core::GetClock().Advance(10);
  BecomeReadyOnAWorker();
  const auto sent = sdks.backend.Recorder().Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "bi_install");
  const ParamMap expected{{"attribution_id", std::string("device-1")},
                          {"event_timestamp", trackedAt},
                          {"coins", std::string("1.5K")},
                          {"gems", std::string("0")},
                          {"level_id", std::string("Mill")},
                          {"floor", std::int64_t{2}},
                          {"level_number", std::int64_t{2}}};
  EXPECT_EQ(sent[0].params, expected) << "bool left out; int32 widened; the timestamp of the tracking";
  EXPECT_EQ(buffer.Count(), 0u);

  // With the SDK ready a listed event skips the buffer, but the list still applies: the second
  // event is dropped just as it was before readiness.
  pipeline.Track("bi_install_aso", nullptr);
  pipeline.Track("game_settings_saved", nullptr);
  EXPECT_EQ(sdks.backend.Recorder().SentNames(), (std::vector<std::string>{"bi_install", "bi_install_aso"}));
}

TEST_F(BackendNetworkTest, ConsentBeforeReadinessIsAppliedOnceAtReadinessAndAfterItAtOnce) {
  // Both answers are kept and repeated in order at readiness, so the later one, false, is the
  // state that remains.
  network.ShareData(true);
  network.ShareData(false);
  EXPECT_TRUE(Calls(sdks.backend.Recorder(), "SetAnalyticsCollection").empty());
  BecomeReadyOnAWorker();
  EXPECT_EQ(Calls(sdks.backend.Recorder(), "SetAnalyticsCollection"),
            (std::vector<std::string>{"SetAnalyticsCollectionEnabled(true)", "SetAnalyticsCollectionEnabled(false)"}));
  EXPECT_FALSE(sdks.backend.AnalyticsCollectionEnabled());

  network.ShareData(true);
  // Two calls came from the held answers and the third from this one, made directly.
  EXPECT_EQ(Calls(sdks.backend.Recorder(), "SetAnalyticsCollection").size(), 3u);
  EXPECT_TRUE(sdks.backend.AnalyticsCollectionEnabled());

  // Collection is on again, so a listed event goes out at once.
  network.Track("bi_install", nullptr);
  EXPECT_EQ(sdks.backend.Recorder().SentNames(), std::vector<std::string>{"bi_install"});
}

TEST_F(BackendNetworkTest, AFlushOnTheWorkerWhileTheMainThreadTracksLosesAndRepeatsNothing) {
  network.Init();
  // Enough events for the flush and the tracking to overlap; each carries its own number, so a
  // lost or repeated one can be told apart.
  constexpr int kEvents = 3000;
  std::atomic<int> tracked{0};
  // Waits until 1000 events have been tracked, so the flush begins with a filled buffer while the
  // main thread may still be adding to it.
  std::thread worker([&] {
    while (tracked.load() < kEvents / 3) std::this_thread::yield();
    service.SetBackendInitialized(true);
  });
  for (int i = 0; i < kEvents; ++i) {
    ParamMap params{{"n", std::int32_t{i}}};
    network.Track("bi_install", &params);
    // Stored only after Track has returned, so the worker never counts an event that is still on
    // its way.
    tracked.store(i + 1);
  }
  // The buffer and the recorder are read only after the worker has ended, when no flush can still
  // be running.
  worker.join();

  EXPECT_EQ(buffer.Count(), 0u);
  const auto sent = sdks.backend.Recorder().Sent();
  ASSERT_EQ(sent.size(), static_cast<std::size_t>(kEvents));
  // Counts how often each number was sent. The order is not checked, since events sent directly
  // and flushed ones may mix.
  std::vector<int> seen(kEvents, 0);
  for (const auto& event : sent) {
    const auto* n = std::get_if<std::int64_t>(event.params.Find("n"));
    ASSERT_TRUE(n);
    // The range checks protect the index below.
    ASSERT_GE(*n, 0);
    ASSERT_LT(*n, kEvents);
    ++seen[static_cast<std::size_t>(*n)];
  }
  // A lost event leaves 0 at its place and a repeated one 2, so either lowers the number of ones.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kEvents) << "each event exactly once";
}

TEST_F(AnalyticsNetworksTest, ANetworkGoneBeforeReadinessIsNeverCalledByIt) {
  platform::sdk::BackendSdk backendSdk{launch.backendSdk.Settings()};
  SettableBackendService service{backendSdk};
  EventBuffer buffer;
  EventFlusher flusher;
  {
    // The network ends with this block while an event and a consent answer are still waiting. The
    // service, buffer and flusher live on, so the readiness raised afterwards must find nothing of
    // the network left to call.
    BackendAnalyticsNetwork network{service, sdks.backend, buffer, flusher};
    network.Init();
    network.ShareData(false);
    network.Track("bi_install", nullptr);
  }
  std::thread worker([&] { service.SetBackendInitialized(true); });
  worker.join();
  EXPECT_TRUE(sdks.backend.Recorder().Sent().empty());
  EXPECT_TRUE(Calls(sdks.backend.Recorder(), "SetAnalyticsCollection").empty());
}

// ---- social ----------------------------------------------------------------------------------------------

class SocialNetworkTest : public AnalyticsNetworksTest {
 protected:
  EventBuffer buffer;
  EventFlusher flusher;
  game::frame::MonoEventsBroadcaster& broadcaster =
      platform::engine::GameObject::Create("Broadcaster").AddComponent<game::frame::MonoEventsBroadcaster>();
  // Optional, so that it can be built after the SDK has been configured and destroyed in the
  // middle of a test.
  std::optional<game::services::SocialAnalyticsNetwork> network;

  // Configures the SDK before the network is built. Its answer takes 200 ms, so checks made right
  // after Init see it waiting and 0.3 s of frames are enough to get past it.
  void Make(bool initSucceeds) {
    sdks.social.SetInitSucceeds(initSucceeds);
    sdks.social.SetInitDelayMs(200);
    network.emplace(sdks.social, buffer, flusher, broadcaster);
  }
};

TEST_F(SocialNetworkTest, EventsWaitForTheSdkAndGoOutInOrderRightAfterItsStart) {
  Make(true);
  network->Init();
  network->Track("first", nullptr);
  ParamMap params{{"popup_name", std::string("gift")}};
  network->Track("second", &params);
  EXPECT_TRUE(sdks.social.Recorder().Sent().empty());
  env.Frames(0.3);
  EXPECT_EQ(sdks.social.Recorder().SentNames(), (std::vector<std::string>{"first", "second"}));
  // The second event is the one with parameters; they arrive unchanged after their time in the
  // buffer.
  EXPECT_EQ(sdks.social.Recorder().Sent()[1].params, params);
  const auto calls = sdks.social.Recorder().Calls();
  const auto activate = std::find(calls.begin(), calls.end(), "ActivateApp");
  const auto flushed = std::find(calls.begin(), calls.end(), "LogAppEvent(first, value=none)");
  // Without this check a missing activation could not be told apart from a late one, as find would
  // return the end.
  ASSERT_NE(activate, calls.end());
  EXPECT_LT(activate, flushed) << "the app is activated before the held events go";
  network->Track("third", nullptr);
  EXPECT_EQ(sdks.social.Recorder().SentNames().back(), "third");
}

TEST_F(SocialNetworkTest, AFailedStartIsLoggedAndRetriedOnReturnFromPause) {
  Make(false);
  platform::log::LogCapture capture;
  network->Init();
  network->Track("held", nullptr);
  env.Frames(0.3);
  EXPECT_TRUE(capture.Contains("social SDK", platform::log::Level::Error));
  // The failed start must not discard the held event, because the retry below is what delivers it.
  EXPECT_EQ(buffer.Count(), 1u);

  sdks.social.SetInitSucceeds(true);
  auto& application = env.world.GetApplication();
  // Going to the background also reports a pause change, but only the return may start the SDK
  // again. The frames in between leave more than the 200 ms a wrong retry would need to show
  // itself.
  application.EnterBackground();
  env.Frames(0.3);
  EXPECT_TRUE(sdks.social.Recorder().Sent().empty()) << "going to the background starts nothing";
  application.ReturnToForeground();
  env.Frames(0.3);
  EXPECT_EQ(sdks.social.Recorder().SentNames(), std::vector<std::string>{"held"});
  EXPECT_EQ(buffer.Count(), 0u);
}

TEST_F(SocialNetworkTest, ConsentReachesBothSwitchesBeforeAndAfterTheStart) {
  Make(true);
  network->Init();
  network->ShareData(false);
  // The switch is still at its default of on, though consent has been refused: the answer waits
  // for the SDK.
  EXPECT_TRUE(sdks.social.AutoLogAppEventsEnabled()) << "applied only once the SDK runs";
  env.Frames(0.3);
  EXPECT_FALSE(sdks.social.AutoLogAppEventsEnabled());
  EXPECT_FALSE(sdks.social.AdvertiserIdCollectionEnabled());

  network->ShareData(true);  // the SDK runs: at once
  EXPECT_TRUE(sdks.social.AutoLogAppEventsEnabled());
  EXPECT_TRUE(sdks.social.AdvertiserIdCollectionEnabled());
}

TEST_F(SocialNetworkTest, AnSdkAnswerAfterTheNetworkIsGoneIsIgnored) {
  Make(true);
  network->Init();
  network->Track("held", nullptr);
  // The SDK's answer is still 200 ms away, so the frames below deliver it after the network and
  // its held event's sender are gone.
  network.reset();
  EXPECT_NO_THROW(env.Frames(0.3));
  EXPECT_TRUE(sdks.social.Recorder().Sent().empty());
}

// ---- attribution, product, metrics -------------------------------------------------------------------------

TEST_F(AnalyticsNetworksTest, AttributionStartsWithItsSceneObjectAndForwardsNoneOfTheVocabulary) {
  auto& object = platform::engine::GameObject::Create("AttributionCallbacks");
  // The component has to exist before Init, which passes it to the SDK as the callback object.
  auto& callbacks = object.AddComponent<platform::sdk::AttributionCallbacks>();
  game::services::AttributionAnalyticsNetwork network(sdks.attribution,
                                                      launch.Container().Resolve<game::services::AnalyticsKeys>());
  network.Init();
  EXPECT_TRUE(sdks.attribution.InitializedWith("DeveloperKey0000000000"));
  EXPECT_EQ(sdks.attribution.AppId(), "com.morvell.builder");
  EXPECT_EQ(sdks.attribution.CallbackObject(), &callbacks);
  EXPECT_EQ(sdks.attribution.IsDebug(), platform::core::AppInfo::IsDebug());
  EXPECT_TRUE(sdks.attribution.IsStarted());

  // The SDK is running by now, so nothing is merely waiting: these names are dropped by the
  // network itself.
  for (const char* name : {"bi_install", "bi_install_aso", "offer_show_popup", "game_start_level", "ab_segment"}) {
    ParamMap params{{"k", std::string("v")}};
    network.Track(name, &params);
  }
  EXPECT_TRUE(sdks.attribution.Recorder().Sent().empty());

  // Refusal stops the SDK and consent lets it run again, so the stop is not final.
  network.ShareData(false);
  EXPECT_TRUE(sdks.attribution.IsStopped());
  network.ShareData(true);
  EXPECT_FALSE(sdks.attribution.IsStopped());
}

TEST_F(AnalyticsNetworksTest, ProductAndMetricsSendEveryEventUnchangedUnderTheirSwitch) {
  game::services::ProductAnalyticsNetwork product(sdks.product,
                                                  launch.Container().Resolve<game::services::AnalyticsKeys>());
  game::services::MetricsAnalyticsNetwork metrics(sdks.metrics);
  product.Init();
  metrics.Init();
  EXPECT_TRUE(sdks.product.InitializedWith("android-key")) << "the Android key is the one used";
  EXPECT_TRUE(sdks.product.LoggingEnabled());
  EXPECT_TRUE(sdks.product.AutomaticSessions());

  // Includes an enum and a bool, the kinds that the backend network leaves out; these two networks
  // must pass them on as they are.
  ParamMap params{{"setting_type", EnumValue{1, "sound"}}, {"status", std::string("on")}, {"x", true}};
  // Both networks go through the same steps by their common interface. The casts give the list a
  // single pointer type, which it cannot deduce from two different classes.
  for (game::services::IAnalyticsNetwork* network : {static_cast<game::services::IAnalyticsNetwork*>(&product),
                                                     static_cast<game::services::IAnalyticsNetwork*>(&metrics)}) {
    network->Track("game_settings_saved", &params);
    network->Track("shop_open", nullptr);
    network->ShareData(false);
    // Tracked after the refusal, so it must be missing from both recorders: only the first two
    // names are expected below.
    network->Track("after_refusal", nullptr);
  }
  for (const auto* recorder : {&sdks.product.Recorder(), &sdks.metrics.Recorder()}) {
    EXPECT_EQ(recorder->SentNames(), (std::vector<std::string>{"game_settings_saved", "shop_open"}));
    EXPECT_EQ(recorder->Sent()[0].params, params);
  }
  // Refusing consent also turns off what the SDKs send by themselves, not only the events tracked
  // through the networks.
  EXPECT_FALSE(sdks.product.AutomaticSessions());
  EXPECT_FALSE(sdks.metrics.StatisticsSending());
}

}  // namespace
