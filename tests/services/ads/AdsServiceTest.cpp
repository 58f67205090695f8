// The advertisement service: the interstitial's availability rules in their order, the rewarded flow
// through the simulated SDK and the mediation adapter, the availability poll, and what it reports.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "services/ads/AdsService.h"
#include "services/ads/AdsTestWorld.h"

namespace {

using adstest::FakeAdsAdapter;
using game::services::AdsService;
using platform::core::GetClock;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;

using V = std::vector<std::string>;

class AdsServiceTest : public adstest::AdsWorld {
 public:  // the table rows below change the fixture
  // Declared before the service so that it is destroyed after it; the service is built on this
  // adapter.
  FakeAdsAdapter adapter;
  std::unique_ptr<AdsService> service;

  // Builds a new service over the given adapter and starts it at the current clock time. A second
  // call replaces the previous service, so the table test gets a fresh start time and no
  // remembered shows in each row.
  AdsService& Make(game::services::IAdsAdapter& with) {
    service = std::make_unique<AdsService>(with, *remote, launch->Game());
    service->Initialize();
    return *service;
  }
};

// Every rule of InterstitialAvailable, in its order: each row changes one thing from a setting where
// all pass (minimums of 60 s, 30 s and 10 s; the service started 100 s ago, nothing shown yet).
TEST_F(AdsServiceTest, AnInterstitialIsAvailableOnlyWhenEveryRuleHolds) {
  struct Case {
    const char* name;
    // Runs after the service has started and the clock has moved 100 s on, so a row can alter the
    // values, the adapter, the clock or the service's own history.
    std::function<void(AdsServiceTest&)> change;
    bool expected;
  };
  const Case cases[] = {
      {"all rules hold", [](AdsServiceTest&) {}, true},
      {"switch off",
       [](AdsServiceTest& t) {
         t.Remote({{"ad_inter_enabled", false}});
       },
       false},
      {"\"\" not listed",
       [](AdsServiceTest& t) {
         t.Remote({{"ad_interstitial_placements", std::string(R"({"value": ["menu"]})")}});
       },
       false},
      {"an empty list",
       [](AdsServiceTest& t) {
         t.Remote({{"ad_interstitial_placements", std::string("")}});
       },
       false},
      {"since the last interstitial below its minimum",
       [](AdsServiceTest& t) {
         // The request followed by the raised close makes one complete show. Forget drops the
         // answer, because only the time it leaves behind matters here: 59.5 s later is still
         // short of the 60 s minimum.
         t.service->ShowInterstitialAwaitable("").Forget();
         t.adapter.InterstitialAdCloseEvent.Raise();
         GetClock().JumpWall(59.5);
       },
       false},
      {"since the last interstitial at its minimum",
       [](AdsServiceTest& t) {
         t.service->ShowInterstitialAwaitable("").Forget();
         t.adapter.InterstitialAdCloseEvent.Raise();
         GetClock().JumpWall(60);
       },
       true},
      {"since the last reward below its minimum",
       [](AdsServiceTest& t) {
         // Reward and close are raised in the order of an earned reward, which starts the separate
         // 30 s minimum. 29.9 s is refused and the next row's 30 s is allowed, so the comparison
         // includes the minimum itself.
         t.service->ShowRewardedAwaitable("spin").Forget();
         t.adapter.RewardedRewardedEvent.Raise();
         t.adapter.RewardedCloseEvent.Raise();
         GetClock().JumpWall(29.9);
       },
       false},
      {"since the last reward at its minimum",
       [](AdsServiceTest& t) {
         t.service->ShowRewardedAwaitable("spin").Forget();
         t.adapter.RewardedRewardedEvent.Raise();
         t.adapter.RewardedCloseEvent.Raise();
         GetClock().JumpWall(30);
       },
       true},
      {"since start below its minimum",
       [](AdsServiceTest& t) {
         // The service started 100 s ago, so a minimum of 101 refuses, while the next row's 100
         // allows.
         t.Remote({{"ad_inter_activationTime", 101}});
       },
       false},
      {"since start at its minimum",
       [](AdsServiceTest& t) {
         t.Remote({{"ad_inter_activationTime", 100}});
       },
       true},
      {"minimums of 0 right after a show",
       [](AdsServiceTest& t) {
         // With both minimums at 0 the elapsed time of 0 s is already enough, so an interstitial
         // may follow another at once.
         t.Remote({{"inter_intervaldelay", 0}, {"ad_inter_activationTime", 0}});
         t.service->ShowInterstitialAwaitable("").Forget();
         t.adapter.InterstitialAdCloseEvent.Raise();
       },
       true},
      {"adapter not ready", [](AdsServiceTest& t) { t.adapter.interstitialReady = false; }, false},
      {"offline", [](AdsServiceTest&) { platform::core::AppInfo::SetInternetReachable(false); }, false},
      {"the clock moved back before the start", [](AdsServiceTest&) { GetClock().JumpWall(-101); }, false},
      {"the clock moved back, then caught up",
       [](AdsServiceTest&) {
         // The first jump puts the clock 1 s before the start (100 - 101) and the second 110 s
         // after it, above the 10 s minimum. A clock that ran backwards must therefore not block
         // interstitials for good.
         GetClock().JumpWall(-101);
         GetClock().JumpWall(111);
       },
       true},
      {"a huge minimum since start",
       [](AdsServiceTest& t) {
         // This is the largest 32-bit int. The rule must compare it without overflow: a wrapped,
         // negative minimum would let the interstitial through.
         t.Remote({{"ad_inter_activationTime", 2147483647}});
       },
       false},
      {"a huge minimum after a show",
       [](AdsServiceTest& t) {
         t.Remote({{"inter_intervaldelay", 2147483647}});
         t.service->ShowInterstitialAwaitable("").Forget();
         t.adapter.InterstitialAdCloseEvent.Raise();
         // 1e9 s is still less than half of the 2147483647 s minimum, so the answer stays no even
         // after a very long wait.
         GetClock().JumpWall(1e9);
       },
       false},
  };
  for (const auto& c : cases) {
    // The provider keeps values from row to row, so every key that a row may override is written
    // again here. Without this the "switch off" row would refuse all the rows after it.
    Remote({{"ad_inter_enabled", true},
            {"ad_interstitial_placements", std::string(R"({"value": [""]})")},
            {"inter_intervaldelay", 60},
            {"inter_afterrewarddelay", 30},
            {"ad_inter_activationTime", 10}});
    // The adapter flag and the reachability also outlive a row, so both go back to their passing
    // state.
    adapter.interstitialReady = true;
    platform::core::AppInfo::SetInternetReachable(true);
    Make(adapter);
    // The clock itself is never set back between rows, but Make has just started a new service, so
    // only the 100 s from here count.
    GetClock().JumpWall(100);
    c.change(*this);
    EXPECT_EQ(service->InterstitialAvailable(""), c.expected) << c.name;
  }
}

TEST_F(AdsServiceTest, ReachabilityIsNotAskedWhileTheAdapterHasNoInterstitial) {
  Remote({{"ad_inter_activationTime", 0}});
  adapter.interstitialReady = false;
  AdsService& ads = Make(adapter);
  platform::core::AppInfo::SetInternetReachable(false);
  EXPECT_FALSE(ads.InterstitialAvailable(""));
  // One question shows that the earlier rules passed and the refusal came no sooner than the
  // adapter's answer.
  EXPECT_EQ(adapter.interstitialQuestions, 1);
  // Reachability itself cannot be watched; the refused show tracks nothing either way.
  EXPECT_FALSE(ads.ShowInterstitialAwaitable("").Result());
  EXPECT_TRUE(AdEvents().empty());
}

TEST_F(AdsServiceTest, AShownInterstitialReportsEveryStepAndAFailureLeavesTheTimeAlone) {
  // A start minimum of 0 makes the first show possible at once, while the 60 s interval makes a
  // recorded show visible as a refusal.
  Remote({{"ad_inter_activationTime", 0}, {"inter_intervaldelay", 60}});
  AdsService& ads = Make(adapter);
  V order;
  // Each handler notes how many calls the adapter had received when it ran. "AdsStarted:0"
  // therefore means before the show request and "AdsShowed:1" after it.
  ads.AdsStarted.Add([&] { order.push_back("AdsStarted:" + std::to_string(adapter.calls.size())); });
  ads.AdsShowed.Add([&] { order.push_back("AdsShowed:" + std::to_string(adapter.calls.size())); });

  auto failed = ads.ShowInterstitialAwaitable("");
  adapter.InterstitialAdFailEvent.Raise("No fill");
  // The frames let the waiting call resume after the raised event, before its result is read.
  env.Frames(0.1);
  EXPECT_FALSE(failed.Result());
  EXPECT_EQ(order, (V{"AdsStarted:0", "AdsShowed:1"})) << "started, shown, showed";
  // Had the failed show been recorded, the 60 s interval would refuse this question, because
  // almost no time has passed.
  EXPECT_TRUE(ads.InterstitialAvailable("")) << "a failure keeps the last time";
  EXPECT_EQ(adapter.calls, V{"ShowInterstitial"}) << "and loads nothing";

  auto shown = ads.ShowInterstitialAwaitable("");
  adapter.InterstitialAdCloseEvent.Raise();
  env.Frames(0.1);
  EXPECT_TRUE(shown.Result());
  // Only the completed show is followed by a load, so the list grows by two calls here and by one
  // after the failure.
  EXPECT_EQ(adapter.calls, (V{"ShowInterstitial", "ShowInterstitial", "LoadInterstitial"}));
  EXPECT_FALSE(ads.InterstitialAvailable("")) << "60 s after this one";
  // The start event goes out for both requests, but the show event only for the one that was
  // closed normally. The empty brackets are the placement "".
  EXPECT_EQ(AdEvents(), (V{"ad_interstitial_start[]", "ad_interstitial_fail[]:No fill", "ad_interstitial_start[]",
                           "ad_interstitial_show[]"}));
}

class RewardedThroughTheSdkTest : public AdsServiceTest {
 protected:
  // Empty until Start, because the SDK takes its settings when it is constructed.
  std::optional<adstest::SimulatedAds> ads;

  // The service is a member of the base class and would outlive ads, which belongs to this class
  // and is destroyed first. Resetting it here ends the service while the adapter it was built on
  // still exists.
  ~RewardedThroughTheSdkTest() override { service.reset(); }

  // Brings the SDK up before the service: consent, then Initialize, then 0.2 s of frames for the
  // start to finish. Tests that change remote values do so before or after this call, since remote
  // belongs to the base fixture.
  AdsService& Start() {
    platform::sdk::AdsSdkSettings settings;
    // A rewarded advertisement lasts 2 s and closes by itself, so 3 s of frames are enough to see
    // a whole show.
    settings.rewardedSeconds = 2;
    settings.autoClose = true;
    ads.emplace(settings);
    ads->adapter.ShareData(true);
    ads->adapter.Initialize();
    env.Frames(0.2);
    return Make(ads->adapter);
  }
};

TEST_F(RewardedThroughTheSdkTest, EachOutcomeGivesItsAnswerAndItsEvents) {
  struct Case {
    const char* name;
    std::optional<AdOutcome> outcome;  // none: the placement is refused
    const char* placement;
    bool answer;
    // How often the service must raise RewardRewarded. It is 0 for a reward that arrives after the
    // close, since the answer has been settled as false by then.
    int rewardEvents;
    V events;
  };
  const Case cases[] = {
      {"reward then close", AdOutcome::RewardThenClose(), "spin", true, 1,
       V{"ad_rewarded_tap[spin]", "ad_rewarded_start[spin]", "ad_rewarded_show[spin]"}},
      {"reward after close", AdOutcome::RewardAfterClose(), "spin", false, 0,
       V{"ad_rewarded_tap[spin]", "ad_rewarded_start[spin]"}},
      {"failure 508", AdOutcome::Fail(508, "Show failed"), "level_up", false, 0,
       V{"ad_rewarded_tap[level_up]", "ad_rewarded_fail[level_up]:508 : Show failed"}},
      {"placement not listed", std::nullopt, "not_a_placement", false, 0, V{"ad_rewarded_tap[not_a_placement]"}},
  };
  AdsService& service = Start();
  int rewards = 0;
  V order;
  service.RewardRewarded.Add([&] { ++rewards; });
  service.AdsStarted.Add([&] { order.push_back("AdsStarted:" + std::to_string(ads->sdk.Calls().size())); });
  service.AdsShowed.Add([&] { order.push_back("AdsShowed:" + std::to_string(ads->sdk.Calls().size())); });
  for (const auto& c : cases) {
    // One service and one SDK serve all rows, so the events, the counter and the order start empty
    // each time. ClearCalls also brings the SDK's call count back to 0, on which the expected
    // "AdsStarted:0" and "AdsShowed:1" depend.
    ClearAdEvents();
    rewards = 0;
    order.clear();
    ads->sdk.ClearCalls();
    if (c.outcome) ads->sdk.QueueOutcome(AdKind::RewardedVideo, *c.outcome);
    auto answer = service.ShowRewardedAwaitable(c.placement);
    env.Frames(3);
    // Stops the test if the call is still waiting, so that Result is read only from a finished
    // one.
    ASSERT_TRUE(answer.IsCompleted()) << c.name;
    EXPECT_EQ(answer.Result(), c.answer) << c.name;
    EXPECT_EQ(rewards, c.rewardEvents) << c.name;
    EXPECT_EQ(AdEvents(), c.events) << c.name;
    // The refused placement reaches no show, so there is no start and no order to compare for it.
    if (c.outcome) {
      EXPECT_EQ(order, (V{"AdsStarted:0", "AdsShowed:1"})) << c.name << ": started, the show, showed";
    }
  }
}

TEST_F(RewardedThroughTheSdkTest, AnEarnedRewardHoldsTheNextInterstitialBack) {
  // The start minimum is 0, so the reward's 30 s is what can refuse the interstitial below.
  Remote({{"ad_inter_activationTime", 0}, {"inter_afterrewarddelay", 30}});
  AdsService& service = Start();
  env.Frames(3.5);  // the first interstitial fills
  ASSERT_TRUE(service.InterstitialAvailable(""));
  auto answer = service.ShowRewardedAwaitable("spin");
  env.Frames(3);
  EXPECT_TRUE(answer.Result());
  EXPECT_FALSE(service.InterstitialAvailable("")) << "the reward's time is kept";
  // The jump alone covers the full 30 s, so it does not matter at which moment of the 3 s of
  // frames the reward came.
  GetClock().JumpWall(30);
  EXPECT_TRUE(service.InterstitialAvailable(""));
}

TEST_F(AdsServiceTest, TwoOverlappingRewardedCallsBothCompleteOnTheNextClose) {
  AdsService& ads = Make(adapter);
  auto first = ads.ShowRewardedAwaitable("spin");
  auto second = ads.ShowRewardedAwaitable("spin");
  // Both calls are waiting on the same adapter events, so a single reward and a single close must
  // finish the two of them with true.
  adapter.RewardedRewardedEvent.Raise();
  adapter.RewardedCloseEvent.Raise();
  env.Frames(0.1);
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
  adapter.RewardedCloseEvent.Raise();  // nobody listens any more
  // Overlapping calls are not merged: each one sent its own request to the adapter.
  EXPECT_EQ(adapter.calls, (V{"ShowRewarded", "ShowRewarded"}));
}

TEST_F(AdsServiceTest, ThePollAsksOnceASecondDropsTheExcessAndAsksTwiceOnAChange) {
  AdsService& ads = Make(adapter);
  V announced;
  ads.RewardButtonChangeState.Add([&](bool v) { announced.push_back(v ? "true" : "false"); });
  // Sets the frame time and ticks the service by hand, so every question counted comes from these
  // ticks alone.
  auto frames = [&](int n, float dt) {
    for (int i = 0; i < n; ++i) {
      GetClock().BeginFrame(dt);
      ads.Tick();
    }
  };
  // Nine frames add up to about 0.9 s, just short of the first poll.
  frames(9, 0.1f);
  EXPECT_EQ(adapter.rewardedQuestions, 0);
  frames(1, 0.1f);
  EXPECT_EQ(adapter.rewardedQuestions, 2) << "ten 0.1 s frames reach the first poll; a change asks twice";
  EXPECT_EQ(announced, V{"true"});

  adapter.rewardedQuestions = 0;
  // Carrying the excess over would give four polls in these 4.2 s (at 1.4, 2.1, 3.5 and 4.2 s), so
  // the count of 3 proves that it is dropped.
  frames(6, 0.7f);  // 0.7, 1.4 (poll, excess dropped), 0.7, 1.4 (poll), 0.7, 1.4 (poll)
  EXPECT_EQ(adapter.rewardedQuestions, 3) << "one question a second while nothing changes";

  adapter.rewardedAvailable = false;
  // The second frame reaches 1.4 s and polls once, which is enough to announce the change.
  frames(2, 0.7f);
  EXPECT_EQ(announced, (V{"true", "false"}));
}

TEST_F(AdsServiceTest, APollThatThrowsEndsThereAndTheNextRunsASecondLater) {
  AdsService& ads = Make(adapter);
  V announced;
  ads.RewardButtonChangeState.Add([&](bool v) { announced.push_back(v ? "true" : "false"); });
  adapter.throwOnRewarded = true;
  GetClock().BeginFrame(1.0f);
  // The timer must be reset before the adapter is asked. If the exception skipped the reset, the
  // half-second tick below would already poll and announce true.
  EXPECT_THROW(ads.Tick(), std::runtime_error) << "for the container's catch-and-log boundary";
  adapter.throwOnRewarded = false;
  GetClock().BeginFrame(0.5f);
  ads.Tick();
  EXPECT_TRUE(announced.empty());
  // The two halves make up the full second after the failed poll, so this tick asks again and
  // finds the reward available.
  GetClock().BeginFrame(0.5f);
  ads.Tick();
  EXPECT_EQ(announced, V{"true"});
}

// ---- the mediation adapter ----------------------------------------------------------------------------

class MediationAdsAdapterTest : public AdsServiceTest {};

TEST_F(MediationAdsAdapterTest, ASecondInitializeHooksEachCallbackOnceAndForwardsEachPauseOnce) {
  adstest::SimulatedAds simulated(platform::sdk::AdsSdkSettings{});
  // Hides the fixture's fake adapter of the same name; this test is about the mediation adapter
  // over the simulated SDK.
  auto& adapter = simulated.adapter;
  int rewarded = 0;
  V raised;
  adapter.RewardedRewardedEvent.Add([&] { ++rewarded; });
  adapter.InterstitialAdReadyEvent.Add([&] { raised.push_back("ready"); });
  adapter.Initialize();
  adapter.Initialize();

  // The SDK's callbacks are raised directly, with no advertisement shown. A handler hooked by both
  // Initialize calls would count 2 here.
  simulated.sdk.onRewardedVideoRewarded.Raise("DefaultRewardedVideo");
  simulated.sdk.onInterstitialReady.Raise();
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(raised, V{"ready"});

  // Removes the calls made by the start, leaving only the two pause calls for the comparison.
  simulated.sdk.ClearCalls();
  env.world.GetApplication().EnterBackground();
  env.world.GetApplication().ReturnToForeground();
  EXPECT_EQ(simulated.sdk.Calls(), (V{"OnApplicationPause(true)", "OnApplicationPause(false)"}));
}

TEST_F(MediationAdsAdapterTest, ConsentSetsTheFlagAndTheNegatedDoNotSellText) {
  struct Case {
    bool consent;
    const char* doNotSell;
  };
  // Each answer gets an SDK of its own, so nothing set by the first can satisfy the checks of the
  // second.
  for (const Case c : {Case{false, "True"}, Case{true, "False"}}) {
    adstest::SimulatedAds simulated(platform::sdk::AdsSdkSettings{});
    simulated.adapter.ShareData(c.consent);
    EXPECT_EQ(simulated.sdk.Consent(), c.consent);
    EXPECT_EQ(simulated.sdk.MetaData("do_not_sell"), c.doNotSell);
    EXPECT_FALSE(simulated.sdk.IsInitialized()) << "consent alone starts nothing";
  }
}

TEST_F(MediationAdsAdapterTest, InitializeStartsTheSdkInItsOrderAndLogsNoKey) {
  platform::log::LogCapture log;
  adstest::SimulatedAds simulated(platform::sdk::AdsSdkSettings{});
  simulated.adapter.Initialize();
  // The whole list is compared, so an extra call or a changed order fails as well. The first
  // interstitial is requested last, after Init.
  EXPECT_EQ(simulated.sdk.Calls(), (V{"Init(rewarded_video, banner, interstitial)", "ValidateIntegration",
                                      "ShouldTrackNetworkState(true)", "LoadInterstitial"}));
  EXPECT_TRUE(log.Contains("Ads mediation SDK initialised"));
  // These are the two keys that SimulatedAds passes to the adapter; neither may appear in any
  // captured message.
  EXPECT_FALSE(log.Contains("0000000a"));
  EXPECT_FALSE(log.Contains("0000000b"));
}

}  // namespace
